/*
 * Holds several containers of message structs behind one recursive mutex and offers them through
 * update, select and remove calls. Selects return by value, so a caller changes its own copy and
 * hands it back through an update. Two such calls are not one step: another thread can write in
 * between, and the later update then works from an older copy. The private methods marked
 * ZQ_REQUIRES run with the lock already held, while the static helpers see only what is passed to
 * them.
 */
#pragma once

#include "rtcshared_export.h"

#include "messages/RAudioDeviceInfos_t.h"
#include "messages/RDenoiseModeList_t.h"
#include "messages/RDevices_t.h"
#include "messages/RNetCameraPresetposition_t.h"
#include "messages/RNetScreen_t.h"
#include "messages/RVideoOptions_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <list>
#include <map>
#include <string>
#include <vector>

namespace Zq::RRtc {

// The local media devices and their settings, the network screens and the
// preset positions of network cameras. Every operation runs whole under the
// table's lock and hands out copies.
class RTCSHARED_EXPORT RDeviceTable
{
public:
    using Slots = std::vector<slothjson::RNetCameraPresetpositionOptions_t>;

    RDeviceTable();
    ~RDeviceTable();
    RDeviceTable(const RDeviceTable &) = delete;
    RDeviceTable &operator=(const RDeviceTable &) = delete;

    int addVideoDevice(const slothjson::RDevice_t &device);
    int updateVideoDevices(const slothjson::RDevices_t &devices);
    int updateAudioDevices(const slothjson::RDevices_t &devices);
    // The argument type picks the overload: this one takes the element type of m_audioInfos, the
    // one above that of m_audios. The two selects below return the same two types.
    int updateAudioDevices(const slothjson::RAudioDeviceInfos_t &infos);
    int updateDevice(const slothjson::RDevice_t &device);
    int removeDevice(int type, int srcId);
    // A lone int is a level here, not a source id: removeDevice(3) picks this overload,
    // removeDevice(type, 3) the one above.
    int removeDevice(int level);
    // Not const, unlike selectAudioDevices, so it cannot be called through a const table.
    slothjson::RDevices_t selectVideoDevices();
    slothjson::RDevices_t selectAudioDevices() const;
    slothjson::RAudioDeviceInfos_t selectAudioDevicesInfo() const;
    slothjson::RDevices_t selectConferenceVideoDevices() const;
    slothjson::RDevice_t selectVideoDevice(const std::string &uniqueName) const;
    slothjson::RDevice_t selectVideoDevice(int srcId) const;
    slothjson::RDevice_t selectLevelVideoDevice(int level) const;
    std::list<int> selectVideoSrcIds() const;
    std::list<int> selectAudioSrcIds() const;
    std::list<int> selectOpenVideoSrcIds() const;
    std::list<int> selectCloseVideoSrcIds() const;
    int updateVideosStates(int state, const std::list<int> &ids);
    int updateAudiosStates(int state, const std::list<int> &ids);
    int updateVideosState(int state, int srcId);

    int selectDenoiseMode() const;
    int updateDenoiseMode(int mode);
    slothjson::RDenoiseModeList_t selectDenoiseModeList() const;
    int updateDenoivseModeList(const slothjson::RDenoiseModeList_t &list);
    int selectCamerasModel() const;
    int updateCamerasModel(int model);
    int selectCamerasMirr() const;
    void updateCamerasMirr(int mirror);
    int selectVideoDevicePri() const;
    void updateVideoDevicePri(int pri);
    slothjson::RVideoOptions_t selectVideoOption() const;
    void updateVideoOption(const slothjson::RVideoOptions_t &options);
    std::map<std::string, slothjson::RVideoOptions_t> extrVideoinofs() const;
    // The form by name is not const, the form by srcId is; holders of a const table have the
    // latter or the whole map from extrVideoinofs.
    slothjson::RVideoOptions_t extrVideoinof(const std::string &uniqueName);
    slothjson::RVideoOptions_t extrVideoinof(const int &srcId) const;
    void updateExtrVideoinfo(const std::string &uniqueName,
                             const slothjson::RVideoOptions_t &options);
    void clear();

    void updateNetScreen(int id, const slothjson::RNetScreen_t &screen);
    slothjson::RNetScreen_t getNetScreen(int id) const;
    slothjson::RNetScreen_t getNetScreenByMode(int modeId) const;
    bool changeModeId(int id, int modeId);
    void deNetScreen(int id);
    void updateDisNetScreen(int id, bool working);
    std::list<slothjson::RNetScreen_t> allNetScreen() const;
    std::list<slothjson::RNetScreen_t> disWorkNetScreen() const;

    // The positions come by value, so the caller's list stays as it was whatever is done to them
    // here.
    void updatePresetpositionsByHWUniqname(const std::string &hwName, Slots positions);
    slothjson::RNetCameraPresetposition_t
    selectPresetpositionsByHWUniqname(const std::string &hwName);
    slothjson::RNetCameraPresetpositionOptions_t
    selectPresetpositionByHWUniqnameId(const std::string &hwName, int presetId) const;
    void updatePresetpositionByHWUniqnameId(const std::string &hwName, int presetId,
                                            slothjson::RNetCameraPresetpositionOptions_t slot);
    void removePresetpositionByHWUniqnameId(const std::string &hwName, int presetId);
    void removePresetpositionsByHWUniqname(const std::string &hwName);

private:
    void clearLocked() ZQ_REQUIRES(m_lock);
    void initVideoOption() ZQ_REQUIRES(m_lock);
    // The pointer leads into m_presets. It must not outlive the lock, and adding to or erasing
    // from the vector can leave it dangling, so look it up again after such a change.
    slothjson::RNetCameraPresetposition_t *presetOf(const std::string &hwName) ZQ_REQUIRES(m_lock);
    void updatePresetsLocked(const std::string &hwName, const Slots &positions) ZQ_REQUIRES(m_lock);
    // The static helpers take no lock. When a guarded member is passed by reference, the caller
    // has to hold m_lock for the whole call.
    static void fillSlots(Slots &positions);
    static std::list<int> idsOf(const slothjson::RDevices_t &devices, int state);
    static void setStates(slothjson::RDevices_t &devices, int state, const std::list<int> &ids);

    // Mutable so that the const selects can lock too. Declared before the data, it is constructed
    // first and destroyed last.
    mutable Zq::RRecursiveMutex m_lock;
    slothjson::RDevices_t m_videos ZQ_GUARDED_BY(m_lock);
    slothjson::RDevices_t m_audios ZQ_GUARDED_BY(m_lock);
    slothjson::RAudioDeviceInfos_t m_audioInfos ZQ_GUARDED_BY(m_lock);
    slothjson::RDenoiseModeList_t m_denoise ZQ_GUARDED_BY(m_lock);
    std::map<std::string, slothjson::RVideoOptions_t> m_extVideo ZQ_GUARDED_BY(m_lock);
    // Each map holds at most one screen per key and iterates in ascending key order. Nothing in
    // the types keeps a key from being in both maps.
    std::map<int, slothjson::RNetScreen_t> m_netScreens ZQ_GUARDED_BY(m_lock);
    std::map<int, slothjson::RNetScreen_t> m_disNetScreens ZQ_GUARDED_BY(m_lock);
    // The three settings start with fixed values, so a select before the first update never reads
    // an uninitialised int.
    int m_videoDevicePri ZQ_GUARDED_BY(m_lock) = -1;
    int m_camerasMirr ZQ_GUARDED_BY(m_lock) = 1;
    int m_camerasModel ZQ_GUARDED_BY(m_lock) = 1;
    // A vector does not keep camera names unique by itself, as a map would; code that adds an
    // entry has to look for an existing one first.
    std::vector<slothjson::RNetCameraPresetposition_t> m_presets ZQ_GUARDED_BY(m_lock);
    slothjson::RVideoOptions_t m_videoOption ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RRtc

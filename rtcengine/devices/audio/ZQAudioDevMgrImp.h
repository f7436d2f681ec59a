#pragma once

// The audio-device manager over the media bridge of the work centre. It runs
// on the caller's thread; the device lists and current names are also
// refreshed when the media SDK reports a plugged device, so they are kept
// under one lock.

#include "platform/corelib/RMutex.h"
#include "rtcengine/devices/audio/ZQAudioDeviceMgr.h"
#include "rtcengine/workcentre/DevicePlugSeams.h"

#include <atomic>
#include <string>

namespace VimoroRtc {

class ShareWorkCenter;

class FEROLIN_EXPORT ZQAudioDevMgrImp : public ZQAudioDeviceMgr, public ZQAudioPlugSink
{
public:
    // Lists both kinds of device and applies the SDK's defaults. A null work
    // centre gives a manager that refuses everything as not initialised.
    explicit ZQAudioDevMgrImp(ShareWorkCenter *workCenter);
    ~ZQAudioDevMgrImp() override;

    int setObserver(ZQAudioDeviceCallback *observer) override;
    ZQAudioDeviceCallback *observer() override;
    int getDevList(std::list<ZQAudioDevInfo> &list, ZQAudioDeviceType type) override;
    int setRecordDevice(const char *name) override;
    int reapplyRecordDevice() override;
    int hasRecordDevice() override;
    int getRecordDevice(char *name) override;
    int setPlayoutDevice(const char *name) override;
    int reapplyPlayoutDevice() override;
    int hasPlayoutDevice() override;
    int getPlayoutDevice(char *name) override;
    int setRecordDeviceVolume(uint32_t volume) override;
    int getRecordDeviceVolume(int32_t *volume) override;
    int setPlayoutDeviceVolume(uint32_t volume) override;
    int getPlayoutDeviceVolume(int32_t *volume) override;
    int reserved15(int32_t value) override;
    int getRecordingLevel(int32_t value) override;
    int reserved17(int32_t value) override;
    int startPlayoutDeviceTest(const char *device, const char *file) override;
    int stopPlayoutDeviceTest() override;
    int startRecordDeviceTest(const char *device) override;
    int stopRecordDeviceTest() override;
    int getTestPlayoutLevel(int32_t *level) override;
    int getTestRecordingLevel(int32_t *level) override;

    // For the device plug handling: lists the type anew, keeps the new list
    // and gives the name of the device that was removed (removed set) or
    // added; empty when no device was removed or added.
    void RefreshDevList(std::string &name, ZQAudioDeviceType type, bool removed);
    // Stores the name as the current device of the type; true when it changed.
    bool UpdateDefaultDevName(ZQAudioDeviceType type, const std::string &name);
    static bool IsInDevList(const std::string &name, const std::list<ZQAudioDevInfo> &list);

    std::string currentRecordDevice() const;
    std::string currentPlayoutDevice() const;
    std::list<ZQAudioDevInfo> devices(ZQAudioDeviceType type) const;

    // The work centre's audio plug seam, installed while the manager lives.
    std::string AudioDeviceListDifference(int kind, bool added) override;
    bool AudioDefaultDeviceChanged(const std::string &name, int kind) override;
    void onAudioDeviceStateChanged(const std::string &name, int kind, int state) override;
    void onAudioDefaultDeviceChanged(const std::string &name, int kind) override;
    void onAudioDeviceVolumeChanged(const std::string &name, int kind) override;

private:
    int getCurrentDevice(char *name, bool playout);
    int getVolume(int32_t *volume, bool playout);
    int setVolume(uint32_t volume, bool playout);

    std::atomic<ZQAudioDeviceCallback *> observer_{nullptr};
    ShareWorkCenter *const m_pWorkcenter;

    mutable Zq::RMutex m_;
    std::string curRecordDevice_ ZQ_GUARDED_BY(m_);
    std::string curPlayoutDevice_ ZQ_GUARDED_BY(m_);
    std::list<ZQAudioDevInfo> recordDevices_ ZQ_GUARDED_BY(m_);
    std::list<ZQAudioDevInfo> playoutDevices_ ZQ_GUARDED_BY(m_);
    std::atomic<bool> playoutTestRunning_{false};
    std::atomic<bool> recordTestRunning_{false};
};

} // namespace VimoroRtc

#pragma once

#include "messages/RAudioDeviceInfos_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/components/RRtcComponent.h"

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <string>

namespace Zq {
namespace RRtc {

class RRtcAudioCache;
class RRtcAudioDevices;

// The local microphones and speakers of the facade's path: the bus topics
// "v2:razuvoda:devices:audios" and its test topic, applied to the engine's
// devices, kept in the plug-in manager's device table and remembered in the
// audio settings. Requests come on the bus threads, device events on the
// engine's: each operation that reads, changes and writes the table back
// holds m_serial throughout; the table itself is read and written under
// m_tableLock only (so a copy of it never sees half an update).
class RTCSHARED_EXPORT RRtcAudioComponent : public RRtcComponent
{
public:
    // The table lives in the plug-in manager's record (not owned).
    explicit RRtcAudioComponent(slothjson::RAudioDeviceInfos_t *devices);
    ~RRtcAudioComponent() override;

    int componetType() const override;
    std::string getSignName() const override;
    // Chooses the devices from the settings and the engine's lists.
    virtual void init();
    // Whether microphones / speakers are listed.
    virtual bool IsHaveAudioDevices();
    virtual bool IsHavePlayAudioDevices();

    virtual slothjson::RMessageResponse_t get(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t update(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t remove(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t audioTest(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t getTestRecordingLevel(slothjson::RMessage_t *request);
    // The whole table (not routed).
    virtual slothjson::RMessageResponse_t audioDevices(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t followSystemFlag(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t setFollowSystemFlag(slothjson::RMessage_t *request);

    // Direct calls of the facade.
    int getAudioNsStatus() const;
    // True when the engine took the mode; only then is it remembered.
    bool setAudioNsStatus(int mode);
    // The speaker test's level; 0 without an engine, -1 when it has none.
    int getPlayOutTestLevel();

    // For the device events.
    std::string getFileDefaultInputAudioDevice() const;
    std::string getFileDefaultOutputAudioDevice() const;
    bool isFollowSystemFlag() const { return m_followSystem.load(); }
    bool IsLocalSaveSpeakerVolume() const { return m_localSaveSpeakerVolume.load(); }
    std::string unSupportedInputAudioDevice() const;
    std::string unSupportedOutputAudioDevice() const;
    // Removes from the names the first entry equal to each piece of the
    // text (pieces joined by "!@#123098").
    static void removeUnSupportedInputAudioDevice(std::list<std::string> &names,
                                                  const std::string &unsupported);
    static slothjson::RAudioDevices_t getAudioDevice(const std::list<std::string> &names);
    // The engine's microphones / speakers without the unsupported ones.
    std::list<std::string> recordNames();
    std::list<std::string> playoutNames();

    // A copy of the table.
    slothjson::RAudioDeviceInfos_t table() const;
    // Writes the devices and the volume (never the noise state).
    void setTable(const slothjson::RAudioDeviceInfos_t &t);
    // Runs a read-change-write of the table serialised with every other.
    void withTable(const std::function<void(slothjson::RAudioDeviceInfos_t &)> &change);
    // The operations that must not interleave with another's table change.
    RRecursiveMutex &serial() const { return m_serial; }
    RRtcAudioCache *cache() const { return m_cache.get(); }

    // The engine's devices; null without an engine port.
    static RRtcAudioDevices *devices();

private:
    slothjson::RMessageResponse_t changeDevice(slothjson::RMessage_t *request, bool playout);
    slothjson::RMessageResponse_t changeInputVolume(slothjson::RMessage_t *request);
    slothjson::RMessageResponse_t changeOutputVolume(slothjson::RMessage_t *request);
    slothjson::RMessageResponse_t setDefault(slothjson::RMessage_t *request, bool playout);

    std::unique_ptr<RRtcAudioCache> m_cache;
    mutable RRecursiveMutex m_serial;
    mutable RMutex m_tableLock;
    slothjson::RAudioDeviceInfos_t *const m_devices ZQ_PT_GUARDED_BY(m_tableLock);
    std::atomic<bool> m_localSaveSpeakerVolume{true};
    std::atomic<bool> m_followSystem{true};
    mutable RMutex m_textLock;
    std::string m_unsupportedIn ZQ_GUARDED_BY(m_textLock);
    std::string m_unsupportedOut ZQ_GUARDED_BY(m_textLock);
};

} // namespace RRtc
} // namespace Zq

#pragma once

#include "corvend_export.h"
#include "messages/RAudioDeviceInfos_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <atomic>
#include <list>
#include <string>

namespace Zq {
namespace RRtc {

class RRtcAudioDevices;
class RRazUvodaCache;

// The local microphone and speaker of the main program's "action:device:"
// topics: the engine's devices and volumes, the device table of the
// conference state cache, the audio module of the configuration and the own
// terminal's audio state kept consistent. Made by the master control
// (through the meeting library's engine port); requests come on the bus
// threads, device notices from the engine's: every operation that reads,
// changes and writes back the table or the terminal state runs under
// m_serial.
class CORVEND_EXPORT RRtcAudioManagerBusiness : public RRtcBusiness, public RRtcAudioManagerSeam
{
public:
    // `devices`: the engine's devices to use (not owned); null takes the
    // engine port's on every call.
    explicit RRtcAudioManagerBusiness(const RRtcBusinessConfig &config,
                                      RRtcAudioDevices *devices = nullptr);
    ~RRtcAudioManagerBusiness() override;

    std::string sign() override;

    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t getAudioState(slothjson::RMessage_t *msg) override;
    void updateCurrentAudioState() override;
    void joinConferenceInitAudioState() override;
    void pushAudioStateToUi() override;

    // The get handlers.
    slothjson::RMessageResponse_t audioDevices(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t audioDeviceNamesInput(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t currentAudioDeviceInput(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t currentAudioDeviceOutput(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t currentAudioDeviceInputVolume(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t currentAudioDeviceOutputVolume(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t getDenoiseList(slothjson::RMessage_t *msg);
    // The update handlers.
    slothjson::RMessageResponse_t micTest(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t speakTest(slothjson::RMessage_t *msg, bool liveWatched);
    slothjson::RMessageResponse_t changeCurrentAudioDeviceInput(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t changeCurrentAudioDeviceOutput(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t changeCurrentAudioDeviceInputVolume(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t changeCurrentAudioDeviceOutputVolume(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t update_audiochanged(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t changeDenoiseMode(slothjson::RMessage_t *msg);

    std::string unSupportedInputAudioDevice() const;
    std::string unSupportedOutputAudioDevice() const;
    bool localSaveOutputDeviceLevel() const { return m_localSaveOutputDeviceLevel.load(); }
    // True unless the text names the whole record (as JSON) as unsupported.
    static bool filterUnSupportedInputAudioDevice(const slothjson::RAudioDevices_t &devices,
                                                  const std::string &unsupported);
    // "name:mode, name:mode, ..." into modes, in order; other pieces skipped.
    static std::list<std::pair<std::string, int>> parseDenoiseModes(const std::string &text);

protected:
    // The engine's noise suppression during a meeting; 0 when it took the mode.
    virtual int setEngineDenoise(int mode);
    // The engine's devices; null without them.
    RRtcAudioDevices *devices() const;

private:
    void init();
    void readDenoiseConfig();
    // The microphones; `listedOk` tells whether the engine listed them.
    std::list<std::string> recordNames(bool *listedOk = nullptr);
    std::list<std::string> playoutNames();
    bool inConference();
    void persist(const char *key, const std::string &value);
    void setOwnAudioState(int state);
    int ownAudioState();
    int muteOwn(bool mute);
    static bool joinAsksMute(RRazUvodaCache &c);
    // Whether this terminal has a microphone, for the conference.
    int reportMicrophone(bool present);

    RRtcAudioDevices *const m_devices;
    mutable RRecursiveMutex m_serial;
    std::atomic<bool> m_localSaveOutputDeviceLevel{true};
    mutable RMutex m_textLock;
    std::string m_unSupportedInputAudioDevice ZQ_GUARDED_BY(m_textLock);
    std::string m_unSupportedOutputAudioDevice ZQ_GUARDED_BY(m_textLock);
};

} // namespace RRtc
} // namespace Zq

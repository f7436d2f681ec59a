/*
 * Turns the engine's audio events into changes of the audio component's device table, the own
 * terminal's record and asynchronous messages. A device state change first settles the device in
 * use inside withTable, then for a microphone updates the record and the conference, and last
 * sends the notice. A change of the default device does only the table and notice steps, while
 * volume and quality events just send a message.
 */
#include "rtcbusiness/shared/components/RRtcAudioCallback.h"

#include "messages/RAudioReqParam_t.h"
#include "messages/RDevState_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RTerminalInfo_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/components/RRtcAudioComponent.h"
#include "rtcbusiness/shared/components/RRtcAudioDevices.h"
#include "rtcbusiness/shared/components/RRtcAudioSettings.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcTermCallback.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Zq {
namespace RRtc {

namespace {

// The engine's device kinds and states.
constexpr int kMicrophone = 1;
constexpr int kSpeaker = 2;
// The one state told apart below: for a microphone, any other value is handled as a removal.
constexpr int kAdded = 0;

// The engine's names are C strings of at most its device-name length.
std::string bounded(const char *text)
{
    // Reads at most 128 bytes, so a name that fills the buffer without a terminator is cut there,
    // and null gives an empty string.
    return text ? std::string(text, strnlen(text, 128)) : std::string();
}

bool listed(const std::list<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

template <typename T> std::string json(const T &value)
{
    std::string out;
    slothjson::dump_to_string(value, out);
    return out;
}

// The local user id of the public cache; 0 when it is none.
unsigned localUserId()
{
    RRtcPublicCache *pub = RRtcPluginMgr::instance()->getPublicCache();
    if (!pub)
        return 0;
    const std::string id = pub->getUserId();
    char *end = nullptr;
    const unsigned long v = std::strtoul(id.c_str(), &end, 10);
    // The whole string has to be a number. For "42a" strtoul yields 42 but leaves end on the
    // letter, so the result is 0, which the callers take as no user.
    return (!id.empty() && end && *end == '\0') ? static_cast<unsigned>(v) : 0;
}

// The conference hears whether this terminal has a microphone: the other
// terminals' participant lists show it.
void reportMicrophone(bool present)
{
    RRtcMasterControl *ctrl = RRtcPluginMgr::instance()->masterCtrl();
    RRtcConferenceEngine *engine =
        RRtcEnginePort::conferenceEngineOr(ctrl ? ctrl->conferenceEngine() : nullptr);
    const int result = engine->setDeviceState(3, present ? 2 : 1, present ? "Exist" : "unExist");
    rtraceLog(2, "[RRtcAudioCallback::onAudioDeviceStateChanged]: setDeviceState:{0}, result:{1}",
              present, result);
}

} // namespace

// The names still listed matter as much as the reported state. Removing one of two microphones
// only drops its entry from the record, while removing the last one marks the terminal as having
// none.
void RRtcAudioCallback::onAudioDeviceStateChanged(const char *deviceId,
                                                  VimoroRtc::ZQAudioDeviceType type,
                                                  VimoroRtc::ZQAudioDeviceState state)
{
    const std::string id = bounded(deviceId);
    rtraceLog(2,
              "[RRtcAudioCallback::onAudioDeviceStateChanged]: type: {0}, deviceState:{1}, "
              "deviceID:{2}",
              static_cast<int>(type), static_cast<int>(state), id);
    RRtcAudioComponent *audio = RRtcPluginMgr::instance()->getAudioComponet();
    RRtcAudioDevices *engine = RRtcAudioComponent::devices();
    if (!audio || !audio->cache() || !engine)
        return;
    // Needed because playout below is a two-way flag: a third type would otherwise be handled as a
    // microphone.
    if (static_cast<int>(type) != kMicrophone && static_cast<int>(type) != kSpeaker) {
        rtraceLog(3, "[RRtcAudioCallback::onAudioDeviceStateChanged]:failed!!!, type error!");
        return;
    }
    const bool playout = static_cast<int>(type) == kSpeaker;
    // The table changes under the component's serialisation; the terminal
    // record after it, without (the terminal component takes its own locks).
    std::list<std::string> names;
    slothjson::RAudioDeviceInfos_t table;
    audio->withTable([&](slothjson::RAudioDeviceInfos_t &t) {
        // Asked afresh inside the table step and kept outside the lambda, because the record step
        // below decides by the same list.
        names = playout ? audio->playoutNames() : audio->recordNames();
        std::string current = (playout ? t.outputDevices : t.inputDevices).currentDevice;
        auto set = [&](const std::string &name) {
            return playout ? engine->setPlayoutDevice(name) : engine->setRecordDevice(name);
        };
        if (names.empty()) {
            // With no device left, both the table and the engine get an empty name.
            current.clear();
            set(std::string());
        } else {
            const std::string configured = playout ? audio->getFileDefaultOutputAudioDevice()
                                                   : audio->getFileDefaultInputAudioDevice();
            if (audio->isFollowSystemFlag() && !playout)
                rtraceLog(2,
                          "[RRtcAudioCallback::onAudioDeviceStateChanged]: "
                          "currentAudioCaptureDevice: {0}",
                          current);
            // Example with names A and B while not following the system: a configured B is set
            // even if A is in use. If the configured camera-side choice is absent and the current
            // device is C, which is gone, the last branch takes A. A listed but refused configured
            // device leaves current unchanged, with no further attempt.
            if (!audio->isFollowSystemFlag() && listed(names, configured)) {
                if (set(configured) == 0)
                    current = configured;
            } else if (listed(names, current)) {
                set(current);
            } else if (set(names.front()) == 0) {
                // The table names the new device only after the engine returned 0 for it, so a
                // refusal does not show up as a change.
                current = names.front();
            }
        }
        slothjson::RAudioDevices_t list = RRtcAudioComponent::getAudioDevice(names);
        // The list is rebuilt from the names, so the device in use has to be filled in again
        // before it replaces the old entry.
        list.currentDevice = current;
        if (playout) {
            t.outputDevices = list;
            // Read after the device was set above. When the component reports a locally saved
            // volume, the table keeps the level it has.
            if (!audio->IsLocalSaveSpeakerVolume())
                t.volumeLevel = engine->getPlayoutVolume();
        } else {
            t.inputDevices = list;
        }
        // A copy for the log line at the end, which is written after the table step is over.
        table = t;
    });

    if (!playout) {
        // The local terminal's record: its microphones and audio state.
        const unsigned userId = localUserId();
        RRtcTermComponent *term = RRtcPluginMgr::instance()->getTermComponet();
        RRtcPublicCache *pub = RRtcPluginMgr::instance()->getPublicCache();
        slothjson::RTerminalInfo_t info;
        // When the record cannot be read, info is edited below but not stored, while the mute and
        // the reports to the conference can still happen.
        const bool known = term && userId > 0 && term->getTermInfo(info, userId);
        bool muteNow = false;
        bool noMicrophone = false;
        if (static_cast<int>(state) == kAdded) {
            slothjson::RTermDevInfo_t dev;
            dev.id = id;
            dev.name = id;
            info.audioDev.push_back(dev);
            // Tested before the mute branch, so a microphone added in this mode leaves muteNow
            // false and the conference is told there is none.
            if (pub && pub->getMeetingIsDisAudioDev()) {
                // Entered with the audio detached: the others still see none.
                info.audiostate = 0;
                reportMicrophone(false);
            } else if (info.audiostate == 0 && !names.empty()) {
                // A microphone that appears starts muted: the user turns it on.
                info.audiostate = 2;
                // Reached only from audio state 0. A second microphone added while the state is 1
                // or 2 leaves the state alone and mutes nothing.
                muteNow = true;
            }
        } else if (!names.empty()) {
            // remove_if moves the entries to keep to the front and erase cuts off the rest. The
            // audio state stays, since another microphone is still listed.
            info.audioDev.erase(
                std::remove_if(info.audioDev.begin(), info.audioDev.end(),
                               [&](const slothjson::RTermDevInfo_t &d) { return d.id == id; }),
                info.audioDev.end());
        } else {
            info.audiostate = 0;
            info.audioDev.clear();
            noMicrophone = true;
        }
        // The whole record goes back first, and the audio state calls below work after it.
        if (known)
            term->setTermInfo(info, userId);
        if (muteNow && term) {
            // Muted in the record and the conference state alike, also when
            // the engine's audio is not running yet.
            if (known)
                term->updateAudioState(userId, 2);
            term->muteAudio();
        }
        // Sent after the mute, so the conference learns of the microphone once the terminal has
        // been muted.
        if (muteNow)
            reportMicrophone(true);
        if (noMicrophone) {
            if (term && userId > 0)
                term->updateAudioState(userId, 0);
            // The engine's audio is muted only while the activity is 2, but the conference is told
            // about the missing microphone either way.
            if (RRtcAudioSettings::instance()->confActivity() == 2)
                if (RRtcRoomEngine *room = RRtcEnginePort::roomEngine())
                    room->muteAudio();
            reportMicrophone(false);
        }
    }

    // Sent for speakers as well as microphones. It names the device the event was about, which
    // need not be the one now in use.
    slothjson::RDevState_t notice;
    notice.devname = id;
    notice.devtype = static_cast<int>(type);
    notice.state = static_cast<int>(state);
    RRtcTermCallback::sendAsynRspMessage(RTopic::kAudiosChange, json(notice), getSignName());
    rtraceLog(2,
              "[RRtcAudioCallback::onAudioDeviceStateChanged end] : "
              "audioChangedInfo_t:{0}________________",
              json(table));
}

// Unlike the state handler, this one looks neither at the configured device nor at the
// follow-system flag, and it leaves the terminal record alone.
void RRtcAudioCallback::onAudioDefaultDeviceChanged(const char *deviceName,
                                                    VimoroRtc::ZQAudioDeviceType type)
{
    rtraceLog(2, "[RRtcAudioCallback::onAudioDefaultDeviceChanged]");
    const std::string name = bounded(deviceName);
    RRtcAudioComponent *audio = RRtcPluginMgr::instance()->getAudioComponet();
    RRtcAudioDevices *engine = RRtcAudioComponent::devices();
    if (!audio || !audio->cache() || !engine)
        return;
    // Any type other than these two would pass for a microphone in the flag below, so it ends here
    // without a notice.
    if (static_cast<int>(type) != kMicrophone && static_cast<int>(type) != kSpeaker) {
        rtraceLog(3, "[RRtcAudioCallback::onAudioDefaultDeviceChanged]:failed!!!, type error!");
        return;
    }
    const bool playout = static_cast<int>(type) == kSpeaker;
    slothjson::RAudioDeviceInfos_t table;
    audio->withTable([&](slothjson::RAudioDeviceInfos_t &t) {
        const std::list<std::string> names = playout ? audio->playoutNames() : audio->recordNames();
        // Example with names A and B and a new default B: if A is in use, current becomes B once
        // the engine accepts it. If C was in use and is gone, A is taken because it is first, and
        // the new default is not considered.
        std::string current = (playout ? t.outputDevices : t.inputDevices).currentDevice;
        auto set = [&](const std::string &n) {
            return playout ? engine->setPlayoutDevice(n) : engine->setRecordDevice(n);
        };
        if (names.empty()) {
            current.clear();
            set(std::string());
        } else if (listed(names, current)) {
            // The new default is followed only while the device in use is
            // still there; otherwise the first remaining one is taken.
            if (listed(names, name) && set(name) == 0)
                current = name;
        } else if (set(names.front()) == 0) {
            // Changed only when the engine accepted the device; after a refusal the table keeps
            // the old name.
            current = names.front();
        }
        slothjson::RAudioDevices_t list = RRtcAudioComponent::getAudioDevice(names);
        list.currentDevice = current;
        if (playout) {
            t.outputDevices = list;
            // As in the state handler, the engine's level is taken after the switch, and only when
            // no volume is saved locally.
            if (!audio->IsLocalSaveSpeakerVolume())
                t.volumeLevel = engine->getPlayoutVolume();
        } else {
            t.inputDevices = list;
        }
        table = t;
    });
    // No state is set, as the event has none; the name and type are what it reports. The message
    // goes out after the table step has ended.
    slothjson::RDevState_t notice;
    notice.devname = name;
    notice.devtype = static_cast<int>(type);
    RRtcTermCallback::sendAsynRspMessage(RTopic::kAudiosDefaultChange, json(notice), getSignName());
    rtraceLog(2,
              "[RRtcAudioCallback::onAudioDefaultDeviceChanged end] : "
              "audioChangedInfo_t:{0}________________",
              json(table));
}

// Passes the event on without touching the device table, so it needs neither the audio component
// nor its cache. Other device types are dropped without a log line.
void RRtcAudioCallback::onAudioDeviceVolumeChanged(const char *deviceName,
                                                   VimoroRtc::ZQAudioDeviceType type,
                                                   int32_t volume)
{
    if (static_cast<int>(type) != kMicrophone && static_cast<int>(type) != kSpeaker)
        return;
    slothjson::RAudioReqParam_t notice;
    notice.devname = bounded(deviceName);
    notice.devtype = static_cast<int>(type);
    notice.volume = volume;
    rtraceLog(2, "RRtcAudioCallback::onAudioDeviceVolumeChanged {0} {1} {2}", notice.devname,
              notice.devtype, volume);
    RRtcTermCallback::sendAsynRspMessage(RTopic::kAudiosVolumeChange, json(notice), getSignName());
}

// Of the statistics only the quality level is sent on, as a single integer.
void RRtcAudioCallback::onLocalAudioQualityStats(const VimoroRtc::AudioQualityObserver &stats)
{
    slothjson::RSingleValue_int_t v;
    v.value = stats.quality_level;
    RRtcTermCallback::sendAsynRspMessage(RTopic::kAudiosQualityChange, json(v), getSignName());
}

} // namespace RRtc
} // namespace Zq

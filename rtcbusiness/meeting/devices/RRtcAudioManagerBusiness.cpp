/*
 * Serves the bus requests for microphones, speakers, volumes, sound tests and noise suppression,
 * and keeps the engine, the cached audio record and the stored settings in step. get and update
 * pick a handler by the message's endpoint. Device and volume requests go to the engine first and
 * are stored and passed on once it accepts. Construction picks the starting devices, a device
 * notice picks replacements, and joining a conference decides whether the own microphone starts
 * muted. Sequences that read, change and write back the cached audio record hold m_serial, so that
 * two of them cannot overwrite each other's result.
 */
#include "rtcbusiness/meeting/devices/RRtcAudioManagerBusiness.h"

#include "messages/RCurrentAudioDevice_t.h"
#include "messages/RDenoiseModeList_t.h"
#include "messages/RDenoiseMode_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RMessageKeyValueType_t.h"
#include "messages/RSingleValue_int_t.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RStringUtil.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcAudioComponent.h"
#include "rtcbusiness/shared/components/RRtcAudioDevices.h"
#include "rtcbusiness/shared/components/RRtcAudioSettings.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;
using S = RRtcAudioSettings;

namespace {

template <typename T> std::string json(const T &value)
{
    std::string out;
    slothjson::dump_to_string(value, out);
    return out;
}

// The step names the engine operation that failed, which lets the requester tell failures with the
// same code apart.
slothjson::RMessageResponse_t engineError(const slothjson::RMessage_t &request,
                                          const std::string &step)
{
    return RMessageTool::make_error_response(request, RMessage::eRtcEngine, 1, step, std::string());
}

slothjson::RMessageResponse_t code(const slothjson::RMessage_t &request, unsigned c,
                                   const std::string &data = std::string())
{
    return RMessageTool::make_code_response(request, c, data);
}

bool listed(const std::list<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The device a start keeps: the configured one when listed, else the
// engine's when listed, else the first; empty without devices.
std::string choice(const std::list<std::string> &names, const std::string &configured,
                   const std::string &engine)
{
    if (names.empty())
        return std::string();
    if (!configured.empty() && listed(names, configured))
        return configured;
    // With A and B listed and an unplugged C configured, an engine on B keeps B. An engine that
    // names no device leads to A, the first.
    return listed(names, engine) ? engine : names.front();
}

// The leading decimal integer of a text (blanks and a sign first); false
// when it has none or it is out of range.
bool leadingInt(const std::string &text, int &out)
{
    const char *p = text.c_str();
    while (*p == ' ' || *p == '\t')
        ++p;
    const char *digits = (*p == '+' || *p == '-') ? p + 1 : p;
    // strtol answers 0 for a text without digits, which would look like a real 0, so a digit is
    // demanded first. On failure the output stays untouched, and callers rely on that: they preset
    // it to -1 or 0.
    if (*digits < '0' || *digits > '9')
        return false;
    // strtol reports overflow through errno but does not clear it on success, so an old error
    // would be taken for a new one. The INT limits catch values that fit a wider long. Text after
    // the number is ignored: "3x" gives 3.
    errno = 0;
    const long v = std::strtol(p, nullptr, 10);
    if (errno != 0 || v < INT_MIN || v > INT_MAX)
        return false;
    out = static_cast<int>(v);
    return true;
}

// Cuts at any one of the separator characters and drops empty pieces, so the comma and blank in
// "a:1, b:2" together make one cut.
std::list<std::string> splitRuns(const std::string &text, const std::string &separators)
{
    std::list<std::string> out;
    std::string piece;
    for (char ch : text) {
        if (separators.find(ch) != std::string::npos) {
            if (!piece.empty())
                out.push_back(piece);
            piece.clear();
        } else {
            piece += ch;
        }
    }
    // The last piece has no separator behind it and is still pending here.
    if (!piece.empty())
        out.push_back(piece);
    return out;
}

} // namespace

// The devices are optional and not owned: a caller that passes them must keep them alive as long
// as this object. With null, the installed engine port's devices are used.
RRtcAudioManagerBusiness::RRtcAudioManagerBusiness(const RRtcBusinessConfig &config,
                                                   RRtcAudioDevices *devices)
    : RRtcBusiness(config)
    , m_devices(devices)
{
    init();
    readDenoiseConfig();
}

RRtcAudioManagerBusiness::~RRtcAudioManagerBusiness() = default;

std::string RRtcAudioManagerBusiness::sign()
{
    return "RRtcAudioManagerBusiness";
}

RRtcAudioDevices *RRtcAudioManagerBusiness::devices() const
{
    if (m_devices)
        return m_devices;
    // Looked up at each call instead of being kept, so a port installed after construction is
    // found. The result may be null and callers must test it.
    RRtcEnginePort *port = RRtcEnginePort::installed();
    return port ? port->audioDevices() : nullptr;
}

int RRtcAudioManagerBusiness::setEngineDenoise(int mode)
{
    RRtcEnginePort *port = RRtcEnginePort::installed();
    return port ? port->setAudioNsStatus(mode) : -1;
}

std::string RRtcAudioManagerBusiness::unSupportedInputAudioDevice() const
{
    // A copy leaves the lock, since init rewrites the text and a reference could change under the
    // reader.
    RMutexLocker hold(m_textLock);
    return m_unSupportedInputAudioDevice;
}

std::string RRtcAudioManagerBusiness::unSupportedOutputAudioDevice() const
{
    RMutexLocker hold(m_textLock);
    return m_unSupportedOutputAudioDevice;
}

// The flag tells "the engine listed no microphones" from "no engine answered", which an empty list
// alone cannot. init uses it to decide whether volumes may be stored.
std::list<std::string> RRtcAudioManagerBusiness::recordNames(bool *listedOk)
{
    std::list<std::string> names;
    RRtcAudioDevices *d = devices();
    const int r = d ? d->getRecordDevNames(names) : -1;
    if (listedOk)
        *listedOk = r == 0;
    RRtcAudioComponent::removeUnSupportedInputAudioDevice(names, unSupportedInputAudioDevice());
    return names;
}

std::list<std::string> RRtcAudioManagerBusiness::playoutNames()
{
    std::list<std::string> names;
    if (RRtcAudioDevices *d = devices())
        d->getPlayoutDevNames(names);
    // The same name filter serves the speakers, given the speakers' own unsupported text.
    RRtcAudioComponent::removeUnSupportedInputAudioDevice(names, unSupportedOutputAudioDevice());
    return names;
}

bool RRtcAudioManagerBusiness::inConference()
{
    RRazUvodaCache *c = cache();
    return c && c->selectConfActivity() == 2;
}

void RRtcAudioManagerBusiness::persist(const char *key, const std::string &value)
{
    S::writeKey(masterCtrl(), key, value);
}

// The states used here are 0 for no microphone, 1 for muted and 2 for open. Without a cache the
// answer is 0.
int RRtcAudioManagerBusiness::ownAudioState()
{
    RRazUvodaCache *c = cache();
    return c ? c->termState(c->selectConfTermIdByType(Zq::eTerminalType_Own)).audioState() : 0;
}

void RRtcAudioManagerBusiness::setOwnAudioState(int state)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    const uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    c->modifyTermState(own, [state](Zq::RRazUvodaItemState &s) {
        s.setAudioState(Zq::RRazUvodaItemState::audioStateOf(state));
        return true;
    });
}

// Asks the engine and leaves the cached state alone; recording it is up to the caller. Any answer
// but 0 is a failure, and a missing engine or cache gives -1.
int RRtcAudioManagerBusiness::muteOwn(bool mute)
{
    RRtcMasterControl *ctrl = masterCtrl();
    RRazUvodaCache *c = cache();
    RRtcConferenceEngine *engine = ctrl ? ctrl->conferenceEngine() : nullptr;
    if (!engine || !c)
        return -1;
    return engine->MuteAudio(c->selectConfTermIdByType(Zq::eTerminalType_Own), mute);
}

int RRtcAudioManagerBusiness::reportMicrophone(bool present)
{
    RRtcMasterControl *ctrl = masterCtrl();
    RRtcConferenceEngine *engine = ctrl ? ctrl->conferenceEngine() : nullptr;
    return engine ? engine->setDeviceState(3, present ? 2 : 1, present ? "Exist" : "unExist") : -1;
}

void RRtcAudioManagerBusiness::init()
{
    RRecursiveMutexLocker serial(m_serial);
    RRtcMasterControl *ctrl = masterCtrl();
    const std::string configuredIn = S::readKey(ctrl, S::kCaptureDevice, nullptr);
    const std::string configuredOut = S::readKey(ctrl, S::kOutputDevice, nullptr);
    // Just the exact text "true" turns this on. The speaker volume is then taken from the settings
    // and given to the engine; otherwise the engine's own volume is followed.
    m_localSaveOutputDeviceLevel.store(S::readKey(ctrl, S::kLocalSaveLevel, nullptr) == "true");
    {
        // Must be filled before the device names are read below, because recordNames and
        // playoutNames filter by these texts.
        RMutexLocker hold(m_textLock);
        m_unSupportedInputAudioDevice = S::readKey(ctrl, S::kUnsupportedIn, nullptr);
        m_unSupportedOutputAudioDevice = S::readKey(ctrl, S::kUnsupportedOut, nullptr);
    }
    // A stored volume is used as stored, also 0; none stored: 255.
    auto level = [&](const char *key) {
        bool found = false;
        int v = 0;
        const std::string text = S::readKey(ctrl, key, &found);
        char *end = nullptr;
        errno = 0;
        const long l = std::strtol(text.c_str(), &end, 10);
        // The whole text has to be a number from 0 to 255. "80" gives 80, while "80%", "300", "-1"
        // and an empty text give the default.
        if (found && !text.empty() && end && *end == '\0' && errno == 0 && l >= 0 && l <= 255)
            v = static_cast<int>(l);
        else
            v = S::kDefaultLevel;
        return v;
    };
    RRtcAudioDevices *engine = devices();
    // Stays at the default when the volume is not kept locally and there is no engine to ask.
    int speakerVolume = S::kDefaultLevel;
    if (m_localSaveOutputDeviceLevel.load())
        speakerVolume = level(S::kOutputLevel);
    else if (engine)
        speakerVolume = engine->getPlayoutVolume();
    const int micVolume = level(S::kCaptureLevel);

    bool engineListed = false;
    const std::list<std::string> mics = recordNames(&engineListed);
    const std::list<std::string> speakers = playoutNames();
    const std::string mic = choice(mics, configuredIn, engine ? engine->recordDevice() : "");
    const std::string speaker =
        choice(speakers, configuredOut, engine ? engine->playoutDevice() : "");
    // False without an engine, without a microphone or when the engine refuses; the configured
    // choice is then left alone further down.
    const bool micSet = engine && !mic.empty() && engine->setRecordDevice(mic) == 0;
    const bool speakerSet = engine && !speaker.empty() && engine->setPlayoutDevice(speaker) == 0;
    if (engine && m_localSaveOutputDeviceLevel.load())
        engine->setPlayoutVolume(speakerVolume);

    slothjson::RAudioDeviceInfos_t t;
    // Starting from the cached record keeps the fields that are not set here.
    if (RRazUvodaCache *c = cache())
        t = c->selectAudioDevicesInfo();
    t.inputDevices = RRtcAudioComponent::getAudioDevice(mics);
    // Has to follow the line above, which replaces the whole device part including its current
    // device. The same holds for the speakers.
    t.inputDevices.currentDevice = mic;
    t.outputDevices = RRtcAudioComponent::getAudioDevice(speakers);
    t.outputDevices.currentDevice = speaker;
    t.volumeLevel = speakerVolume;
    if (RRazUvodaCache *c = cache())
        c->updateAudioDevices(t);

    // Only choices the engine took are remembered: a start without an
    // engine or without devices keeps the configured devices.
    if (micSet)
        persist(S::kCaptureDevice, mic);
    if (speakerSet)
        persist(S::kOutputDevice, speaker);
    // Without an engine answer the volumes may be mere defaults, and storing them would overwrite
    // what the user had set.
    if (engineListed) {
        persist(S::kOutputLevel, std::to_string(speakerVolume));
        persist(S::kCaptureLevel, std::to_string(micVolume));
    }
}

// Takes pairs of name and number parted by blanks or commas. "off:0, high:3 bad x:y" gives off
// with 0 and high with 3; "bad" has no number part and "x:y" no digits, so both are dropped
// without an error.
std::list<std::pair<std::string, int>>
RRtcAudioManagerBusiness::parseDenoiseModes(const std::string &text)
{
    std::list<std::pair<std::string, int>> out;
    for (const std::string &piece : splitRuns(text, " ,")) {
        const std::list<std::string> parts = splitRuns(piece, ":");
        int mode = 0;
        if (parts.size() == 2 && leadingInt(parts.back(), mode))
            out.emplace_back(parts.front(), mode);
    }
    return out;
}

void RRtcAudioManagerBusiness::readDenoiseConfig()
{
    RRtcMasterControl *ctrl = masterCtrl();
    slothjson::RDenoiseModeList_t list;
    int selected = 0;
    // A missing or unreadable mode counts as 0. This fills the cache and makes no engine call.
    list.selected = leadingInt(S::readKey(ctrl, S::kDenoiseMode, nullptr), selected) ? selected : 0;
    for (const auto &m : parseDenoiseModes(S::readKey(ctrl, S::kDenoiseList, nullptr))) {
        slothjson::RDenoiseMode_t mode;
        mode.name = m.first;
        mode.mode = m.second;
        list.list.push_back(mode);
    }
    if (RRazUvodaCache *c = cache())
        c->updateDenoiseModeList(list);
}

// True means the record may be cached. Each piece of the unsupported text is compared with the
// JSON of the whole device record, so the device list and the current device must match too; a
// piece holding just a device name does not match.
bool RRtcAudioManagerBusiness::filterUnSupportedInputAudioDevice(
    const slothjson::RAudioDevices_t &devices, const std::string &unsupported)
{
    if (unsupported.empty())
        return true;
    const std::string text = json(devices);
    for (const std::string &piece : RStringUtil::split(unsupported, std::string("!@#123098")))
        if (piece == text)
            return false;
    return true;
}

// ---- get ------------------------------------------------------------------

slothjson::RMessageResponse_t RRtcAudioManagerBusiness::get(slothjson::RMessage_t *msg)
{
    // Without a message there is no header to answer to, so an empty request stands in for it.
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    const std::string &e = msg->header.endpoint;
    if (e == RTopic::kActionDeviceAudios)
        return audioDevices(msg);
    // Both endpoints get the same full record with microphones and speakers; the requester picks
    // its part.
    if (e == RTopic::kActionDeviceAudiosin || e == RTopic::kActionDeviceAudiosout)
        return audioDeviceNamesInput(msg);
    if (e == RTopic::kActionDeviceAudiosinId)
        return currentAudioDeviceInput(msg);
    if (e == RTopic::kActionDeviceAudiosoutId)
        return currentAudioDeviceOutput(msg);
    if (e == RTopic::kActionDeviceAudiosinIdVolume)
        return currentAudioDeviceInputVolume(msg);
    if (e == RTopic::kActionDeviceAudiosoutIdVolume)
        return currentAudioDeviceOutputVolume(msg);
    if (e == RTopic::kActionDeviceMictest || e == RTopic::kActionDeviceSpeaktest)
        return code(*msg, RMessage::eNonSupport);
    if (e == RTopic::kActionDeviceAudiosinDenoiseGetlist)
        return getDenoiseList(msg);
    return code(*msg, RMessage::eUnableProcess);
}

slothjson::RMessageResponse_t RRtcAudioManagerBusiness::audioDevices(slothjson::RMessage_t *msg)
{
    RRecursiveMutexLocker serial(m_serial);
    RRazUvodaCache *c = cache();
    slothjson::RAudioDeviceInfos_t t =
        c ? c->selectAudioDevicesInfo() : slothjson::RAudioDeviceInfos_t();
    // When the volume is not kept locally, it can change outside this class, so it is read afresh
    // and written back for later readers of the cache. The lock covers the read and the write, or
    // a device change in between would be lost.
    if (!m_localSaveOutputDeviceLevel.load()) {
        if (RRtcAudioDevices *engine = devices()) {
            t.volumeLevel = engine->getPlayoutVolume();
            if (c)
                c->updateAudioDevices(t);
        }
    }
    return code(*msg, RMessage::eNoError, json(t));
}

slothjson::RMessageResponse_t
RRtcAudioManagerBusiness::audioDeviceNamesInput(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    return code(*msg, RMessage::eNoError,
                json(c ? c->selectAudioDevicesInfo() : slothjson::RAudioDeviceInfos_t()));
}

slothjson::RMessageResponse_t
RRtcAudioManagerBusiness::currentAudioDeviceInput(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    // The data is the bare device name, not JSON, in the same form in which the change request
    // takes it.
    return code(*msg, RMessage::eNoError,
                c ? c->selectAudioDevicesInfo().inputDevices.currentDevice : std::string());
}

slothjson::RMessageResponse_t
RRtcAudioManagerBusiness::currentAudioDeviceOutput(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    return code(*msg, RMessage::eNoError,
                c ? c->selectAudioDevicesInfo().outputDevices.currentDevice : std::string());
}

slothjson::RMessageResponse_t
RRtcAudioManagerBusiness::currentAudioDeviceInputVolume(slothjson::RMessage_t *msg)
{
    RRtcAudioDevices *engine = devices();
    slothjson::RSingleValue_int_t v;
    // Read from the engine at each request, as the cached record has no microphone volume. Without
    // an engine the answer is 0, which looks the same as a volume of 0.
    v.value = engine ? engine->getRecordVolume() : 0;
    return code(*msg, RMessage::eNoError, json(v));
}

slothjson::RMessageResponse_t
RRtcAudioManagerBusiness::currentAudioDeviceOutputVolume(slothjson::RMessage_t *msg)
{
    RRtcAudioDevices *engine = devices();
    slothjson::RSingleValue_int_t v;
    v.value = engine ? engine->getPlayoutVolume() : 0;
    return code(*msg, RMessage::eNoError, json(v));
}

// The list does not travel in the response, which carries just a code. It goes out as a message of
// its own through the master control, before the response is returned.
slothjson::RMessageResponse_t RRtcAudioManagerBusiness::getDenoiseList(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    RRtcMasterControl *ctrl = masterCtrl();
    if (c && ctrl) {
        const slothjson::RMessage_t list = RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", RTopic::kActionDeviceAudiosinDenoiseList,
                                          "davevo", "razuvoda", 0, 1),
            json(c->selectDenoiseModeList()));
        ctrl->handleRMessage(list);
    }
    return code(*msg, RMessage::eNoError);
}

slothjson::RMessageResponse_t RRtcAudioManagerBusiness::getAudioState(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    RRazUvodaCache *c = cache();
    // Outside a running conference there is no state to report and the request is refused.
    if (!c || c->selectConfActivity() != 2)
        return code(*msg, RMessage::eNonSupport);
    const Zq::RRazUvodaItemState own =
        c->termState(c->selectConfTermIdByType(Zq::eTerminalType_Own));
    int state = own.audioState();
    // A forced mute outranks the own state for everyone but the master: 3, or 4 while the hand is
    // raised. An open microphone, state 2, is thus reported as 3.
    if (c->selectConfStatus().isForceMute() && !c->isMaster())
        state = own.isHandup() ? 4 : 3;
    slothjson::RSingleValue_int_t v;
    v.value = state;
    return code(*msg, RMessage::eNoError, json(v));
}

// ---- update ---------------------------------------------------------------

slothjson::RMessageResponse_t RRtcAudioManagerBusiness::update(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    const std::string &e = msg->header.endpoint;
    if (e == RTopic::kActionDeviceMictest)
        return micTest(msg);
    if (e == RTopic::kActionDeviceSpeaktest) {
        // Whether the live stream is being watched changes how the test starts and stops. Without
        // a control it counts as not watched.
        RRtcMasterControl *ctrl = masterCtrl();
        return speakTest(msg, ctrl && ctrl->bStartWatchLive());
    }
    if (e == RTopic::kActionDeviceAudiosinId)
        return changeCurrentAudioDeviceInput(msg);
    if (e == RTopic::kActionDeviceAudiosoutId)
        return changeCurrentAudioDeviceOutput(msg);
    if (e == RTopic::kActionDeviceAudiosinIdVolume)
        return changeCurrentAudioDeviceInputVolume(msg);
    if (e == RTopic::kActionDeviceAudiosoutIdVolume)
        return changeCurrentAudioDeviceOutputVolume(msg);
    if (e == RTopic::kActionDeviceAudiochange)
        return update_audiochanged(msg);
    if (e == RTopic::kActionDeviceAudiosinDenoise)
        return changeDenoiseMode(msg);
    return code(*msg, RMessage::eNonSupport);
}

slothjson::RMessageResponse_t
RRtcAudioManagerBusiness::changeCurrentAudioDeviceInput(slothjson::RMessage_t *msg)
{
    const std::string name = msg->data;
    if (name.empty())
        return engineError(*msg, "SetInputDevice");
    // Held from the engine call to the cache write. Otherwise two changes could reach the engine
    // in one order and the cache in the other, leaving them with different devices.
    RRecursiveMutexLocker serial(m_serial);
    RRtcAudioDevices *engine = devices();
    if (!engine || engine->setRecordDevice(name) != 0)
        return engineError(*msg, "SetInputDevice");
    if (RRazUvodaCache *c = cache()) {
        slothjson::RAudioDeviceInfos_t t = c->selectAudioDevicesInfo();
        t.inputDevices.currentDevice = name;
        c->updateAudioDevices(t);
    }
    // Reached after the engine took the device, so a refused one is never chosen again at the next
    // start.
    persist(S::kCaptureDevice, name);
    push_msg_to_davevo(msg);
    return code(*msg, RMessage::eNoError);
}

slothjson::RMessageResponse_t
RRtcAudioManagerBusiness::changeCurrentAudioDeviceOutput(slothjson::RMessage_t *msg)
{
    const std::string name = msg->data;
    // The speaker's step is named as such.
    if (name.empty())
        return engineError(*msg, "SetOutputDevice");
    // Same order as for the microphone: engine, cache, settings, then the notice to the other
    // side.
    RRecursiveMutexLocker serial(m_serial);
    RRtcAudioDevices *engine = devices();
    if (!engine || engine->setPlayoutDevice(name) != 0)
        return engineError(*msg, "SetOutputDevice");
    if (RRazUvodaCache *c = cache()) {
        slothjson::RAudioDeviceInfos_t t = c->selectAudioDevicesInfo();
        t.outputDevices.currentDevice = name;
        c->updateAudioDevices(t);
    }
    persist(S::kOutputDevice, name);
    push_msg_to_davevo(msg);
    return code(*msg, RMessage::eNoError);
}

slothjson::RMessageResponse_t
RRtcAudioManagerBusiness::changeCurrentAudioDeviceInputVolume(slothjson::RMessage_t *msg)
{
    slothjson::RSingleValue_int_t v;
    // Both ends are allowed, 0 and 255. Unreadable data is answered like a value out of range, and
    // the engine is not asked.
    if (!slothjson::load_from_string(msg->data, v) || v.value < 0 || v.value > 255)
        return code(*msg, RMessage::eParamError);
    RRtcAudioDevices *engine = devices();
    if (!engine || engine->setRecordVolume(v.value) != 0)
        return engineError(*msg, "SetInputDeviceVolume");
    // No cache write here: the record's volumeLevel is the speaker's, and the microphone volume is
    // read from the engine when asked for. That is also why m_serial is not taken.
    persist(S::kCaptureLevel, std::to_string(v.value));
    push_msg_to_davevo(msg);
    return code(*msg, RMessage::eNoError, msg->data);
}

slothjson::RMessageResponse_t
RRtcAudioManagerBusiness::changeCurrentAudioDeviceOutputVolume(slothjson::RMessage_t *msg)
{
    slothjson::RSingleValue_int_t v;
    if (!slothjson::load_from_string(msg->data, v) || v.value < 0 || v.value > 255)
        return code(*msg, RMessage::eParamError);
    RRecursiveMutexLocker serial(m_serial);
    RRtcAudioDevices *engine = devices();
    if (!engine)
        return engineError(*msg, "SetOutputDeviceVolume");
    // Asked first so that an unchanged volume skips the engine call. The cache, the settings and
    // the notice are still brought up to date in that case.
    const int current = engine->getPlayoutVolume();
    rtraceLog(2,
              "RRtcAudioManagerBusiness::changeCurrentAudioDeviceOutputVolume getspeakervolume{0}",
              current);
    // The volume the speaker has already is no failure.
    if (current != v.value && engine->setPlayoutVolume(v.value) != 0)
        return engineError(*msg, "SetOutputDeviceVolume");
    if (RRazUvodaCache *c = cache()) {
        slothjson::RAudioDeviceInfos_t t = c->selectAudioDevicesInfo();
        t.volumeLevel = v.value;
        c->updateAudioDevices(t);
    }
    // Stored whether or not the volume is kept locally; init reads it back just when that setting
    // is on.
    persist(S::kOutputLevel, std::to_string(v.value));
    push_msg_to_davevo(msg);
    return code(*msg, RMessage::eNoError);
}

slothjson::RMessageResponse_t RRtcAudioManagerBusiness::micTest(slothjson::RMessage_t *msg)
{
    slothjson::RMessageIntString_t body;
    if (!slothjson::load_from_string(msg->data, body))
        return code(*msg, RMessage::eParamError);
    RRtcAudioDevices *engine = devices();
    // Value 1 asks for one reading of the recording level, so a moving meter needs repeated
    // requests. Any other value ends the test.
    if (body.ivalue == 1) {
        int level = 0;
        if (!engine || engine->getTestRecordingLevel(level) != 0)
            return engineError(*msg, "getTestRecordingLevel");
        slothjson::RSingleValue_int_t v;
        v.value = level;
        return code(*msg, RMessage::eNoError, json(v));
    }
    if (!engine || engine->stopRecordTest() != 0)
        return engineError(*msg, "StopInputDeviceTest");
    return code(*msg, RMessage::eNoError);
}

slothjson::RMessageResponse_t RRtcAudioManagerBusiness::speakTest(slothjson::RMessage_t *msg,
                                                                  bool liveWatched)
{
    slothjson::RMessageIntString_t body;
    if (!slothjson::load_from_string(msg->data, body))
        return code(*msg, RMessage::eParamError);
    RRtcAudioDevices *engine = devices();
    if (body.ivalue == 1) {
        // The bus names a sound of the sounds folder, never a path.
        const std::string file = body.svalue.empty() ? std::string() : S::soundFile(body.svalue);
        int r = -1;
        // A sound name for which soundFile gives nothing leaves r at -1 and becomes an error.
        // Without this test the empty file name would start the playout as if no sound had been
        // named.
        if (engine && (body.svalue.empty() || !file.empty())) {
            // While the live stream is watched a playout may be running already, so it is stopped
            // before the new one starts. The result of that stop does not matter.
            if (liveWatched)
                engine->stopPlayoutTest();
            r = engine->startPlayoutTest(file);
        }
        if (r != 0)
            return engineError(*msg, "StartOutputDeviceTest");
        return code(*msg, RMessage::eNoError);
    }
    int r = engine ? engine->stopPlayoutTest() : -1;
    // Ending the test while the live stream is watched starts the playout again without a file.
    // The answer then tells whether this restart worked, as it replaces the result of the stop.
    if (engine && liveWatched)
        r = engine->startPlayoutTest(std::string());
    if (r != 0)
        return engineError(*msg, "StopOutputDeviceTest");
    return code(*msg, RMessage::eNoError);
}

// Brings engine, cache and own terminal in line after devices came or went. The notice just
// suggests the current devices; what is really present is asked from the engine.
slothjson::RMessageResponse_t
RRtcAudioManagerBusiness::update_audiochanged(slothjson::RMessage_t *msg)
{
    slothjson::RCurrentAudioDevice_t notice;
    if (!slothjson::load_from_string(msg->data, notice))
        return code(*msg, RMessage::eParamError);
    rtraceLog(2, "RRtcAudioManagerBusiness::update_audiochanged:input:{0},output:{1}",
              notice.currentInputDevice, notice.currentOutputDevice);
    RRecursiveMutexLocker serial(m_serial);
    RRazUvodaCache *c = cache();
    if (!c)
        return code(*msg, RMessage::eUnableProcess);
    // The names a notice carries are bounded as the engine's are.
    const std::string in = notice.currentInputDevice.substr(0, 127);
    const std::string out = notice.currentOutputDevice.substr(0, 127);
    slothjson::RAudioDeviceInfos_t t = c->selectAudioDevicesInfo();
    RRtcAudioDevices *engine = devices();
    // Read after the notice arrived, so a device it names may already be missing from these lists.
    const std::list<std::string> mics = recordNames();
    const std::list<std::string> speakers = playoutNames();

    std::string currentIn = t.inputDevices.currentDevice;
    bool inSet = false;
    // A device that is gone is replaced as well, also when the notice
    // names it.
    if ((currentIn != in || !listed(mics, currentIn)) && engine) {
        // Without any microphone the current one is cleared. The speaker branch below differs:
        // with no speakers listed, the old name stays.
        if (mics.empty()) {
            currentIn.clear();
        } else {
            // With A current and the notice naming B, B is set if listed, else the first
            // microphone. If A is current and named but no longer listed, the first one is set as
            // well.
            const std::string want = listed(mics, in) ? in : mics.front();
            // When the engine refuses, the former name stays current and nothing is stored for it.
            if (engine->setRecordDevice(want) == 0) {
                currentIn = want;
                inSet = true;
            }
        }
    }
    std::string currentOut = t.outputDevices.currentDevice;
    bool outSet = false;
    if ((currentOut != out || !listed(speakers, currentOut)) && engine && !speakers.empty()) {
        const std::string want = listed(speakers, out) ? out : speakers.front();
        if (engine->setPlayoutDevice(want) == 0) {
            currentOut = want;
            outSet = true;
        }
    }

    // The own terminal: a microphone that appears starts muted; the last
    // one gone leaves no device.
    int state = ownAudioState();
    // The other terminals hear of it from the conference.
    if ((notice.type == 10 || notice.type == 14) && state == 0 && !mics.empty()) {
        reportMicrophone(true);
        state = 1;
        setOwnAudioState(state);
        if (inConference())
            muteOwn(true);
    } else if ((notice.type == 11 || notice.type == 15) && mics.empty()) {
        state = 0;
        setOwnAudioState(state);
        // The engine is asked to mute just within a conference; the cached state and the device
        // report change either way.
        if (inConference())
            muteOwn(true);
        reportMicrophone(false);
    }
    rtraceLog(2, "RRtcConferenceProcess::update_audiochanged:termId:{0},state:{1}",
              c->selectConfTermIdByType(Zq::eTerminalType_Own), state);

    if (!m_localSaveOutputDeviceLevel.load() && engine)
        t.volumeLevel = engine->getPlayoutVolume();
    // The lists and current names go in last, after the engine had its say, so the record holds
    // what was really set.
    t.inputDevices = RRtcAudioComponent::getAudioDevice(mics);
    t.inputDevices.currentDevice = currentIn;
    rtraceLog(2, "RRtcAudioManagerBusiness::update_audiochanged:currentAudioCaptureDevice:{0}",
              currentIn);
    t.outputDevices = RRtcAudioComponent::getAudioDevice(speakers);
    t.outputDevices.currentDevice = currentOut;
    // Both halves must pass or the cached record stays as it was. The push below and the stored
    // choices do not depend on this.
    if (filterUnSupportedInputAudioDevice(t.inputDevices, unSupportedInputAudioDevice()) &&
        filterUnSupportedInputAudioDevice(t.outputDevices, unSupportedOutputAudioDevice()))
        c->updateAudioDevices(t);

    // A copy keeps the notice's header for the push, while the original message is still needed
    // unchanged for the response.
    slothjson::RMessage_t pushed = *msg;
    pushed.data = json(t);
    push_msg_to_davevo(&pushed);
    // Only devices this change set are remembered.
    if (inSet)
        persist(S::kCaptureDevice, currentIn);
    if (outSet)
        persist(S::kOutputDevice, currentOut);
    return code(*msg, RMessage::eNoError);
}

slothjson::RMessageResponse_t
RRtcAudioManagerBusiness::changeDenoiseMode(slothjson::RMessage_t *msg)
{
    slothjson::RDenoiseMode_t mode;
    if (!slothjson::load_from_string(msg->data, mode))
        return code(*msg, RMessage::eParamError);
    // Outside a conference the engine is not asked and the mode is just remembered, which counts
    // as success. Within one, an engine refusal leaves the cache and the settings as they were.
    const int r = inConference() ? setEngineDenoise(mode.mode) : 0;
    if (r != 0) {
        slothjson::RMessageResult_t result;
        result.code = RMessage::eParamError;
        result.des = "设置失败";
        return RMessageTool::make_result_response(*msg, result, std::string());
    }
    if (RRazUvodaCache *c = cache())
        c->updateDenoiseMode(mode.mode);
    persist(S::kDenoiseMode, std::to_string(mode.mode));
    return code(*msg, RMessage::eNoError, msg->data);
}

// ---- the own terminal's audio state ---------------------------------------

// Whether this join's own microphone starts muted: when the meeting mutes
// everyone on joining, or when the user asked to join muted. What decides is
// in place, whatever else arrives first, by the time the terminal list brings
// this here:
//  1. the room is entered (or the conference's own start or join is asked):
//     the user's choice goes to the public cache on the asking thread, before
//     the engine is asked to join;
//  2. the engine's own join answer reaches the room (the room callback's join
//     answer): the meeting's switch goes to the room record, and only then is
//     the terminal list asked for;
//  3. the terminal list arrives: this decision.
// The stored REST join request and answer are another matter: the room's REST
// subscriber writes them on the REST thread, before or after 3, and until
// then they hold the defaults or the previous join's texts. The request
// therefore decides nothing while a public cache holds the choice, and the
// answer only mutes, and only when it is this meeting's: an answer missing or
// unreadable never opens the microphone.
bool RRtcAudioManagerBusiness::joinAsksMute(RRazUvodaCache &c)
{
    RRtcPluginMgr *plugins = RRtcPluginMgr::instance();
    std::string roomId;
    if (RRtcRoomComponent *room = plugins->getRoomComponet()) {
        // A snapshot, so the mute switch and the room id come from the same moment.
        const slothjson::RRoomInfo_t info = room->getRoomCache()->snapshot();
        if (info.isMuteAudio)
            return true;
        roomId = info.roomId;
    }
    const slothjson::RSandripJoinMeetingRsp_t answer = c.selectRestfulJoinMeetingRsp();
    int auto_ = -1;
    // An id missing on either side cannot prove a mismatch, so the answer still counts. Taking it
    // wrongly can at worst mute, since a value other than 1 falls through to the user's choice.
    const bool thisMeeting =
        roomId.empty() || answer.thirdconfid.empty() || answer.thirdconfid == roomId;
    if (thisMeeting && leadingInt(answer.micautoenable, auto_) && auto_ == 1)
        return true;
    if (RRtcPublicCache *pub = plugins->getPublicCache())
        return pub->getMeetingIsMute();
    return c.selectRestfulJoinMeetingReq().micautoenable == "1";
}

void RRtcAudioManagerBusiness::updateCurrentAudioState()
{
    RRecursiveMutexLocker serial(m_serial);
    RRazUvodaCache *c = cache();
    RRtcMasterControl *ctrl = masterCtrl();
    if (!c || !ctrl)
        return;
    // The flag is good for one join: it is read and reset at once, so the next join does not
    // inherit it.
    const bool fromGroup = c->isFromGroup();
    c->setIsFromGroup(false);
    bool mute = true;
    const std::vector<bool> saved = c->selectVideoAndAudioState();
    // The first entry tells whether a saved state exists, the third whether the microphone was
    // muted. A saved state outranks the join's own settings and is cleared after use, so that a
    // later join decides afresh.
    if (saved.size() >= 3 && saved[0]) {
        mute = saved[2];
        c->clearVideoAndAudioState();
    } else {
        mute = joinAsksMute(*c);
    }
    const std::list<std::string> mics = recordNames();
    const uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    RRtcPublicCache *pub = RRtcPluginMgr::instance()->getPublicCache();
    if (!mute && pub && !pub->getMeetingIsDisAudioDev()) {
        // The engine joined with its microphone muted and its audio not
        // started; it refuses an unmute until the audio runs, so the audio
        // starts first (still muted: the engine sends nothing until the
        // unmute).
        RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet();
        // Without a room component there is nothing to start, and the audio counts as running.
        const auto audioRuns = [room] { return !room || room->ensureAudioStarted(); };
        // The order of the tests matters: the audio is not started when there is no microphone or
        // the join came from a group, and the unmute is asked last. If any step fails the state
        // falls back to muted, so the terminals are not told of an open microphone that the engine
        // keeps shut.
        if (!mics.empty() && !fromGroup && audioRuns() && muteOwn(false) == 0)
            setOwnAudioState(2);
        else
            mute = true;
    }
    slothjson::RMessageKeyValueType_t body;
    body.kvalue = static_cast<int>(own);
    // No microphone gives 0 whatever was decided above; otherwise 1 is muted and 2 is open.
    body.vvalue = mics.empty() ? 0 : (mute ? 1 : 2);
    body.type = 0;
    // Sent as a terminal state message through the control, so the own terminal's state takes the
    // same way as any message on the bus.
    ctrl->handleRMessage(RMessageTool::make_msg(
        RMessageTool::make_terminals_msg_header(RTopic::kTerminalsIdStatesAudio, "rtcengine"),
        json(body)));
}

void RRtcAudioManagerBusiness::joinConferenceInitAudioState()
{
    RRecursiveMutexLocker serial(m_serial);
    RRazUvodaCache *c = cache();
    // Under a forced mute the microphone is left as it is.
    if (!c || c->selectConfStatus().isForceMute())
        return;
    if (recordNames().empty())
        return;
    // Either side can ask for the mute: an answer of "0" with a request of "1" still mutes. Just
    // the exact text "1" counts.
    const bool mute = c->selectRestfulJoinMeetingRsp().micautoenable == "1" ||
                      c->selectRestfulJoinMeetingReq().micautoenable == "1";
    // The cached state follows the engine; if the engine refuses, the old state stays.
    if (muteOwn(mute) == 0)
        setOwnAudioState(mute ? 1 : 2);
}

// Works out the state to show from the saved state or the join texts, not from the own terminal's
// cached audio state.
void RRtcAudioManagerBusiness::pushAudioStateToUi()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    int state = 0;
    if (c->selectAudioDevicesInfo().outputDevices.audioDevices.empty()) {
        rtraceLog(2, "RRtcAudioManagerBusiness  pushAudioStateToUi size = 0");
    } else {
        // Read but not cleared here, so updateCurrentAudioState can still use it.
        const std::vector<bool> saved = c->selectVideoAndAudioState();
        if (saved.size() >= 3 && saved[0]) {
            state = saved[2] ? 1 : 2;
        } else {
            int auto_ = -1;
            // A missing or unreadable text leaves -1, which ends in state 2. An answer of 1 mutes
            // outright, and 0 leaves the choice to the join request.
            leadingInt(c->selectRestfulJoinMeetingRsp().micautoenable, auto_);
            if (auto_ == 1)
                state = 1;
            else if (auto_ == 0)
                state = c->selectRestfulJoinMeetingReq().micautoenable == "1" ? 1 : 2;
            else
                state = 2;
        }
        // Applied last so that it outranks what was worked out above; the master is exempt. A
        // raised hand is not told apart here, unlike in getAudioState.
        if (c->selectConfStatus().isForceMute() && !c->isMaster())
            state = 3;
    }
    slothjson::RSingleValue_int_t v;
    v.value = state;
    const slothjson::RMessage_t push =
        RMessageTool::make_msg(RMessageTool::make_msg_header("box", RTopic::kActionDeviceAudioState,
                                                             "client", "razuvoda", 0, 1),
                               json(v));
    push_msg_to_davevo(&push);
}

} // namespace RRtc
} // namespace Zq

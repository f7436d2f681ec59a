#include "rtcbusiness/shared/components/RRtcAudioComponent.h"

#include "messages/RAudioReqParam_t.h"
#include "messages/RAudioTestReqParam_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RSingleValue_string_t.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RStringUtil.h"
#include "rtcbusiness/shared/components/RRtcAudioDevices.h"
#include "rtcbusiness/shared/components/RRtcAudioSettings.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/tables/RRtcAudioCache.h"

#include <algorithm>
#include <iostream>

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

namespace {

const char kSeparator[] = "!@#123098";

template <typename T> std::string json(const T &value)
{
    std::string out;
    slothjson::dump_to_string(value, out);
    return out;
}

slothjson::RMessageResponse_t engineError(const slothjson::RMessage_t &request,
                                          const std::string &step)
{
    return RMessageTool::make_error_response(request, RMessage::eRtcEngine, 1, step, std::string());
}

slothjson::RMessageResponse_t malformed(const slothjson::RMessage_t &request,
                                        const std::string &why)
{
    return RMessageTool::make_msg_response(RMessageTool::make_reply_header(request.header),
                                           RMessage::eUnknow, why, std::string());
}

bool listed(const std::list<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The device the engine uses, kept when it is listed, else the first
// listed one; empty without devices.
std::string currentOrFirst(const std::list<std::string> &names, const std::string &current)
{
    if (names.empty())
        return std::string();
    return listed(names, current) ? current : names.front();
}

} // namespace

RRtcAudioComponent::RRtcAudioComponent(slothjson::RAudioDeviceInfos_t *devices)
    : m_cache(std::make_unique<RRtcAudioCache>(devices))
    , m_devices(devices)
{}

RRtcAudioComponent::~RRtcAudioComponent() = default;

int RRtcAudioComponent::componetType() const
{
    return eComponetAudio;
}

std::string RRtcAudioComponent::getSignName() const
{
    return "RRtcAudioComponent";
}

RRtcAudioDevices *RRtcAudioComponent::devices()
{
    RRtcEnginePort *port = RRtcEnginePort::installed();
    return port ? port->audioDevices() : nullptr;
}

slothjson::RAudioDeviceInfos_t RRtcAudioComponent::table() const
{
    RMutexLocker hold(m_tableLock);
    return m_devices ? *m_devices : slothjson::RAudioDeviceInfos_t();
}

void RRtcAudioComponent::setTable(const slothjson::RAudioDeviceInfos_t &t)
{
    RMutexLocker hold(m_tableLock);
    if (!m_devices)
        return;
    m_devices->inputDevices = t.inputDevices;
    m_devices->outputDevices = t.outputDevices;
    m_devices->volumeLevel = t.volumeLevel;
}

void RRtcAudioComponent::withTable(
    const std::function<void(slothjson::RAudioDeviceInfos_t &)> &change)
{
    RRecursiveMutexLocker serial(m_serial);
    slothjson::RAudioDeviceInfos_t t = table();
    change(t);
    setTable(t);
}

std::string RRtcAudioComponent::unSupportedInputAudioDevice() const
{
    RMutexLocker hold(m_textLock);
    return m_unsupportedIn;
}

std::string RRtcAudioComponent::unSupportedOutputAudioDevice() const
{
    RMutexLocker hold(m_textLock);
    return m_unsupportedOut;
}

std::string RRtcAudioComponent::getFileDefaultInputAudioDevice() const
{
    return RRtcAudioSettings::instance()->currentAudioCaptureDevice();
}

std::string RRtcAudioComponent::getFileDefaultOutputAudioDevice() const
{
    return RRtcAudioSettings::instance()->currentAudioOutputDevice();
}

void RRtcAudioComponent::removeUnSupportedInputAudioDevice(std::list<std::string> &names,
                                                           const std::string &unsupported)
{
    if (names.empty() || unsupported.empty())
        return;
    for (const std::string &piece : RStringUtil::split(unsupported, std::string(kSeparator))) {
        for (auto it = names.begin(); it != names.end(); ++it) {
            std::cout << "devices_names______" << *it << ", unSupportInputAudio: " << piece << '\n';
            if (*it == piece) {
                names.erase(it);
                break;
            }
        }
    }
}

slothjson::RAudioDevices_t RRtcAudioComponent::getAudioDevice(const std::list<std::string> &names)
{
    slothjson::RAudioDevices_t out;
    for (const std::string &name : names) {
        slothjson::RAudioDevice_t d;
        d.name = name;
        d.volumeLevel = 0;
        out.audioDevices.push_back(d);
    }
    return out;
}

std::list<std::string> RRtcAudioComponent::recordNames()
{
    std::list<std::string> names;
    if (RRtcAudioDevices *d = devices())
        d->getRecordDevNames(names);
    removeUnSupportedInputAudioDevice(names, unSupportedInputAudioDevice());
    return names;
}

std::list<std::string> RRtcAudioComponent::playoutNames()
{
    std::list<std::string> names;
    if (RRtcAudioDevices *d = devices())
        d->getPlayoutDevNames(names);
    removeUnSupportedInputAudioDevice(names, unSupportedOutputAudioDevice());
    return names;
}

void RRtcAudioComponent::init()
{
    rtraceLog(2, "******* RRtcAudioComponent::init begin ******");
    RRecursiveMutexLocker serial(m_serial);
    RRtcAudioSettings *settings = RRtcAudioSettings::instance();
    const std::string configuredIn = settings->currentAudioCaptureDevice();
    const std::string configuredOut = settings->currentAudioOutputDevice();
    m_localSaveSpeakerVolume.store(settings->localSaveOutputDeviceLevel());
    {
        RMutexLocker hold(m_textLock);
        m_unsupportedIn = settings->unSupportedInputAudioDevice();
        m_unsupportedOut = settings->unSupportedOutputAudioDevice();
    }
    RRtcAudioDevices *engine = devices();
    // A stored volume is used as stored (also 0); the engine's otherwise.
    int speakerVolume = RRtcAudioSettings::kDefaultLevel;
    if (m_localSaveSpeakerVolume.load())
        speakerVolume = settings->audioOutputDeviceLevel();
    else if (engine)
        speakerVolume = engine->getPlayoutVolume();
    const int micVolume = settings->audioCaptureDeviceLevel();

    std::list<std::string> mics;
    std::list<std::string> speakers;
    std::string engineMic;
    std::string engineSpeaker;
    if (engine) {
        mics = recordNames();
        engineMic = engine->recordDevice();
        speakers = playoutNames();
        engineSpeaker = engine->playoutDevice();
    }
    rtraceLog(2, "******* RRtcAudioComponent::init audioInput_infos:{0}, cuurent:{1}", mics.size(),
              engineMic);
    rtraceLog(2, "******* RRtcAudioComponent::init audioOutput_infos:{0}, audioOutputDevice:{1}",
              speakers.size(), engineSpeaker);

    const bool follow = m_followSystem.load();
    // The device chosen for a kind, and whether the engine took it.
    auto choose = [&](const std::list<std::string> &names, const std::string &configured,
                      const std::string &current, bool playout, bool &applied) {
        std::string name;
        if (!follow && !configured.empty() && listed(names, configured))
            name = configured;
        else
            name = currentOrFirst(names, current);
        applied = false;
        if (!name.empty() && engine)
            applied =
                (playout ? engine->setPlayoutDevice(name) : engine->setRecordDevice(name)) == 0;
        return name;
    };
    bool micApplied = false;
    bool speakerApplied = false;
    const std::string mic = choose(mics, configuredIn, engineMic, false, micApplied);
    const std::string speaker =
        choose(speakers, configuredOut, engineSpeaker, true, speakerApplied);

    if (engine) {
        if (m_localSaveSpeakerVolume.load())
            engine->setPlayoutVolume(speakerVolume);
        engine->setRecordVolume(micVolume);
    }

    slothjson::RAudioDeviceInfos_t t = table();
    t.inputDevices = getAudioDevice(mics);
    t.inputDevices.currentDevice = mic;
    t.outputDevices = getAudioDevice(speakers);
    t.outputDevices.currentDevice = speaker;
    t.volumeLevel = speakerVolume;
    setTable(t);

    // Only what the engine took is remembered: a start without an engine or
    // without devices keeps the user's configured choices.
    if (!follow) {
        if (micApplied)
            settings->setCurrentAudioCaptureDevice(mic);
        if (speakerApplied)
            settings->setCurrentAudioOutputDevice(speaker);
        if (engine) {
            settings->setAudioCaptureDeviceLevel(micVolume);
            settings->setAudioOutputDeviceLevel(speakerVolume);
        }
    }
}

bool RRtcAudioComponent::IsHaveAudioDevices()
{
    return !table().inputDevices.audioDevices.empty();
}

bool RRtcAudioComponent::IsHavePlayAudioDevices()
{
    return !table().outputDevices.audioDevices.empty();
}

slothjson::RMessageResponse_t RRtcAudioComponent::get(slothjson::RMessage_t *request)
{
    if (!request)
        return malformed(slothjson::RMessage_t(), "pMsg is null");
    request->header.sign = getSignName();
    rtraceLog(2, "[RRtcAudioComponent::get]: data: {0}", request->data);
    slothjson::RAudioReqParam_t p;
    if (!slothjson::load_from_string(request->data, p))
        return malformed(*request, "RAudioReqParam_t decode fail");
    if (p.devtype != 1 && p.devtype != 2)
        return malformed(*request, "RAudioReqParam_t devtype or operationError is not support");
    const bool playout = p.devtype == 2;
    RRtcAudioDevices *engine = devices();
    std::string data;
    switch (p.operationtype) {
    case 0: {
        const slothjson::RAudioDeviceInfos_t t = table();
        data = json(playout ? t.outputDevices : t.inputDevices);
        break;
    }
    case 1: {
        const slothjson::RAudioDeviceInfos_t t = table();
        slothjson::RSingleValue_string_t v;
        v.value = playout ? t.outputDevices.currentDevice : t.inputDevices.currentDevice;
        data = json(v);
        break;
    }
    case 2: {
        slothjson::RSingleValue_int_t v;
        v.value = engine ? (playout ? engine->getPlayoutVolume() : engine->getRecordVolume()) : 0;
        data = json(v);
        break;
    }
    case 4: {
        slothjson::RSingleValue_bool_t v;
        v.value = engine &&
                  (playout ? engine->isDefaultPlayoutDevice() : engine->isDefaultRecordDevice());
        data = json(v);
        break;
    }
    default:
        return malformed(*request, "RAudioReqParam_t devtype or operationError is not support");
    }
    rtraceLog(2, "[RRtcAudioComponent::get end]: result_rsp_t.data: {0}", data);
    return RMessageTool::make_code_response(*request, RMessage::eNoError, data);
}

slothjson::RMessageResponse_t RRtcAudioComponent::update(slothjson::RMessage_t *request)
{
    if (!request)
        return malformed(slothjson::RMessage_t(), "pMsg is null");
    request->header.sign = getSignName();
    slothjson::RAudioReqParam_t p;
    if (!slothjson::load_from_string(request->data, p))
        return malformed(*request, "RAudioReqParam_t decode fail");
    if (p.devtype != 1 && p.devtype != 2)
        return malformed(*request, "RAudioReqParam_t devtype or operationError is not support");
    const bool playout = p.devtype == 2;
    switch (p.operationtype) {
    case 1:
        return changeDevice(request, playout);
    case 2:
        return playout ? changeOutputVolume(request) : changeInputVolume(request);
    case 4:
        return setDefault(request, playout);
    default:
        return malformed(*request, "RAudioReqParam_t devtype or operationError is not support");
    }
}

slothjson::RMessageResponse_t RRtcAudioComponent::remove(slothjson::RMessage_t *request)
{
    // Devices are the system's: nothing here removes one.
    if (!request)
        return malformed(slothjson::RMessage_t(), "pMsg is null");
    request->header.traces.push_back(getSignName());
    return RMessageTool::make_code_response(*request, RMessage::eNonSupport, std::string());
}

slothjson::RMessageResponse_t RRtcAudioComponent::changeDevice(slothjson::RMessage_t *request,
                                                               bool playout)
{
    const char *step = playout ? "SetOutputDevice" : "SetInputDevice";
    slothjson::RAudioReqParam_t p;
    slothjson::load_from_string(request->data, p);
    if (p.devname.empty())
        return engineError(*request, step);
    RRecursiveMutexLocker serial(m_serial);
    RRtcAudioDevices *engine = devices();
    const int r = engine ? (playout ? engine->setPlayoutDevice(p.devname)
                                    : engine->setRecordDevice(p.devname))
                         : -1;
    if (r != 0)
        return engineError(*request, step);
    withTable([&](slothjson::RAudioDeviceInfos_t &t) {
        (playout ? t.outputDevices : t.inputDevices).currentDevice = p.devname;
    });
    RRtcAudioSettings *settings = RRtcAudioSettings::instance();
    if (playout)
        settings->setCurrentAudioOutputDevice(p.devname);
    else
        settings->setCurrentAudioCaptureDevice(p.devname);
    return RMessageTool::make_code_response(*request, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t RRtcAudioComponent::changeInputVolume(slothjson::RMessage_t *request)
{
    slothjson::RAudioReqParam_t p;
    slothjson::load_from_string(request->data, p);
    if (p.volume < 0 || p.volume > 255)
        return RMessageTool::make_code_response(*request, RMessage::eParamError, std::string());
    RRtcAudioDevices *engine = devices();
    if (!engine || engine->setRecordVolume(p.volume) != 0)
        return engineError(*request, "changeCurrentAudioDeviceInputVolume");
    RRtcAudioSettings::instance()->setAudioCaptureDeviceLevel(p.volume);
    return RMessageTool::make_code_response(*request, RMessage::eNoError, request->data);
}

slothjson::RMessageResponse_t RRtcAudioComponent::changeOutputVolume(slothjson::RMessage_t *request)
{
    slothjson::RAudioReqParam_t p;
    slothjson::load_from_string(request->data, p);
    if (p.volume < 0 || p.volume > 255)
        return RMessageTool::make_code_response(*request, RMessage::eParamError, std::string());
    RRecursiveMutexLocker serial(m_serial);
    RRtcAudioDevices *engine = devices();
    if (!engine)
        return engineError(*request, "SetOutputDeviceVolume");
    const int current = engine->getPlayoutVolume();
    rtraceLog(2,
              "RRtcAudioManagerBusiness::changeCurrentAudioDeviceOutputVolume getspeakervolume{0}",
              current);
    // Asking for the volume the speaker has is no failure.
    if (current != p.volume && engine->setPlayoutVolume(p.volume) != 0)
        return engineError(*request, "SetOutputDeviceVolume");
    withTable([&](slothjson::RAudioDeviceInfos_t &t) { t.volumeLevel = p.volume; });
    RRtcAudioSettings::instance()->setAudioOutputDeviceLevel(p.volume);
    return RMessageTool::make_code_response(*request, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t RRtcAudioComponent::setDefault(slothjson::RMessage_t *request,
                                                             bool playout)
{
    RRtcAudioDevices *engine = devices();
    const int r =
        engine ? (playout ? engine->setDefaultPlayoutDevice() : engine->setDefaultRecordDevice())
               : -1;
    if (r != 0)
        return engineError(*request,
                           playout ? "setDefaultPlayoutDevice" : "setDefaultRecordDevice");
    return RMessageTool::make_code_response(*request, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t RRtcAudioComponent::audioTest(slothjson::RMessage_t *request)
{
    if (!request)
        return malformed(slothjson::RMessage_t(), "pMsg is null");
    slothjson::RAudioTestReqParam_t p;
    if (!slothjson::load_from_string(request->data, p)) {
        slothjson::RMessageResponse_t r = malformed(*request, "RAudioReqParam_t decode fail");
        r.header.sign = getSignName();
        return r;
    }
    RRtcAudioDevices *engine = devices();
    slothjson::RMessageResponse_t reply;
    if (p.devtype == 1) {
        int r = -1;
        if (engine && p.operationtype == 0)
            r = engine->startRecordTest(p.devname);
        else if (engine && p.operationtype == 1)
            r = engine->stopRecordTest();
        reply = r == 0
                    ? RMessageTool::make_code_response(*request, RMessage::eNoError, std::string())
                    : engineError(*request, p.operationtype == 1 ? "stopRecordDeviceTest"
                                                                 : "startRecordDeviceTest");
    } else if (p.devtype == 2) {
        int r = -1;
        if (engine && p.operationtype == 0) {
            // The bus names a sound; only the sounds folder is played from.
            const std::string file =
                p.filepath.empty() ? std::string() : RRtcAudioSettings::soundFile(p.filepath);
            if (p.filepath.empty() || !file.empty())
                r = engine->startPlayoutTest(file);
            else
                rtraceLog(3, "RRtcAudioComponent::audioTest: refused sound name");
        } else if (engine && p.operationtype == 1) {
            r = engine->stopPlayoutTest();
        }
        reply = r == 0
                    ? RMessageTool::make_code_response(*request, RMessage::eNoError, std::string())
                    : engineError(*request, p.operationtype == 1 ? "StopOutputDeviceTest"
                                                                 : "StartOutputDeviceTest");
    } else {
        reply = malformed(*request, "RAudioReqParam_t devtype or operationError is not support");
    }
    reply.header.sign = getSignName();
    return reply;
}

slothjson::RMessageResponse_t
RRtcAudioComponent::getTestRecordingLevel(slothjson::RMessage_t *request)
{
    if (!request)
        return malformed(slothjson::RMessage_t(), "pMsg is null");
    request->header.sign = getSignName();
    RRtcAudioDevices *engine = devices();
    int level = 0;
    if (!engine || engine->getTestRecordingLevel(level) != 0)
        return engineError(*request, "getTestRecordingLevel");
    slothjson::RSingleValue_int_t v;
    v.value = level;
    return RMessageTool::make_code_response(*request, RMessage::eNoError, json(v));
}

slothjson::RMessageResponse_t RRtcAudioComponent::audioDevices(slothjson::RMessage_t *request)
{
    if (!request)
        return malformed(slothjson::RMessage_t(), "pMsg is null");
    RRecursiveMutexLocker serial(m_serial);
    if (!m_localSaveSpeakerVolume.load()) {
        if (RRtcAudioDevices *engine = devices()) {
            const int volume = engine->getPlayoutVolume();
            withTable([&](slothjson::RAudioDeviceInfos_t &t) { t.volumeLevel = volume; });
        }
    }
    const std::string data = json(table());
    rtraceLog(2, "RRtcAudioComponent::audioDevices: {0}", data);
    return RMessageTool::make_code_response(*request, RMessage::eNoError, data);
}

slothjson::RMessageResponse_t RRtcAudioComponent::followSystemFlag(slothjson::RMessage_t *request)
{
    if (!request)
        return malformed(slothjson::RMessage_t(), "pMsg is null");
    slothjson::RSingleValue_bool_t v;
    v.value = m_followSystem.load();
    return RMessageTool::make_code_response(*request, RMessage::eNoError, json(v));
}

slothjson::RMessageResponse_t
RRtcAudioComponent::setFollowSystemFlag(slothjson::RMessage_t *request)
{
    if (!request)
        return malformed(slothjson::RMessage_t(), "pMsg is null");
    slothjson::RSingleValue_bool_t v;
    if (slothjson::load_from_string(request->data, v))
        m_followSystem.store(v.value);
    return RMessageTool::make_code_response(*request, RMessage::eNoError, std::string());
}

int RRtcAudioComponent::getAudioNsStatus() const
{
    return RRtcAudioSettings::instance()->curentDenoiseMode();
}

bool RRtcAudioComponent::setAudioNsStatus(int mode)
{
    RRtcEnginePort *port = RRtcEnginePort::installed();
    if (!port || port->setAudioNsStatus(mode) != 0)
        return false;
    // Remembered once the engine runs it: a refused mode is not reported
    // as the current one.
    RRtcAudioSettings::instance()->setDenoiseMode(mode);
    return true;
}

int RRtcAudioComponent::getPlayOutTestLevel()
{
    RRtcAudioDevices *engine = devices();
    if (!engine)
        return 0;
    int level = 0;
    return engine->getTestPlayoutLevel(level) == -1 ? -1 : level;
}

} // namespace RRtc
} // namespace Zq

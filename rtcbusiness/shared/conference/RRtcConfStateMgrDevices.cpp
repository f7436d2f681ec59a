// The conference-state manager's device operations: the local microphones
// and speakers through the engine's audio-device interface, which the
// engine port hands out, and the network's quality. Names travel as
// strings of any length.

#include "messages/RAudioDeviceNames_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RVideos_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/components/RRtcAudioDevices.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <list>
#include <string>

namespace Zq::RRtc {

using RMessage::RMessageTool;

namespace {

RRtcAudioDevices *engineAudio()
{
    RRtcEnginePort *port = RRtcEnginePort::installed();
    return port ? port->audioDevices() : nullptr;
}

slothjson::RMessageResponse_t engineFailure(const slothjson::RMessage_t &msg, const char *text)
{
    return RMessageTool::make_error_response(msg, RMessage::eRtcEngine, 1, text, std::string());
}

slothjson::RMessageResponse_t names(const slothjson::RMessage_t &msg, bool input)
{
    RRtcAudioDevices *audio = engineAudio();
    std::list<std::string> list;
    const int rc = !audio  ? -1
                   : input ? audio->getRecordDevNames(list)
                           : audio->getPlayoutDevNames(list);
    if (rc != 0)
        return engineFailure(msg, input ? "GetInputDevices" : "GetOutputDevices");
    slothjson::RAudioDeviceNames_t body;
    body.audiodevices.assign(list.begin(), list.end());
    std::string text;
    slothjson::dump_to_string(body, text);
    return RMessageTool::make_code_response(msg, RMessage::eNoError, text);
}

slothjson::RMessageResponse_t current(const slothjson::RMessage_t &msg, bool input)
{
    RRtcAudioDevices *audio = engineAudio();
    if (!audio)
        return engineFailure(msg, input ? "GetCurrentInputDevice" : "GetCurrentOutputDevice");
    return RMessageTool::make_code_response(msg, RMessage::eNoError,
                                            input ? audio->recordDevice() : audio->playoutDevice());
}

slothjson::RMessageResponse_t select(const slothjson::RMessage_t &msg, bool input)
{
    // Each direction names its own failure: a speaker that could not be
    // chosen is not reported as a microphone.
    const char *failure = input ? "SetInputDevice" : "SetOutputDevice";
    RRtcAudioDevices *audio = engineAudio();
    if (msg.data.empty() || !audio)
        return engineFailure(msg, failure);
    const int rc = input ? audio->setRecordDevice(msg.data) : audio->setPlayoutDevice(msg.data);
    return rc == 0 ? RMessageTool::make_code_response(msg, RMessage::eNoError, std::string())
                   : engineFailure(msg, failure);
}

slothjson::RMessageResponse_t volume(const slothjson::RMessage_t &msg, bool input)
{
    slothjson::RSingleValue_int_t body;
    if (!slothjson::load_from_string(msg.data, body))
        return RMessageTool::make_code_response(msg, RMessage::eParamError, std::string());
    const char *failure = input ? "SetInputDeviceVolume" : "SetOutputDeviceVolume";
    RRtcAudioDevices *audio = engineAudio();
    if (!audio)
        return engineFailure(msg, failure);
    const int rc = input ? audio->setRecordVolume(body.value) : audio->setPlayoutVolume(body.value);
    return rc == 0 ? RMessageTool::make_code_response(msg, RMessage::eNoError, std::string())
                   : engineFailure(msg, failure);
}

} // namespace

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::audioDeviceNamesInput(slothjson::RMessage_t *msg)
{
    return names(*msg, true);
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::audioDeviceNamesOutput(slothjson::RMessage_t *msg)
{
    return names(*msg, false);
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::currentAudioDeviceInput(slothjson::RMessage_t *msg)
{
    return current(*msg, true);
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::currentAudioDeviceOutput(slothjson::RMessage_t *msg)
{
    return current(*msg, false);
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::changeCurrentAudioDeviceInput(slothjson::RMessage_t *msg)
{
    return select(*msg, true);
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::changeCurrentAudioDeviceOutput(slothjson::RMessage_t *msg)
{
    return select(*msg, false);
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::changeCurrentAudioDeviceInputVolume(slothjson::RMessage_t *msg)
{
    return volume(*msg, true);
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::changeCurrentAudioDeviceOutputVolume(slothjson::RMessage_t *msg)
{
    return volume(*msg, false);
}

slothjson::RMessageResponse_t RRtcConfStateMgrBusiness::speakTest(slothjson::RMessage_t *msg)
{
    slothjson::RMessageIntString_t body;
    if (!slothjson::load_from_string(msg->data, body))
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRtcAudioDevices *audio = engineAudio();
    const bool start = body.ivalue == 1;
    const int rc = !audio  ? -1
                   : start ? audio->startPlayoutTest(body.svalue)
                           : audio->stopPlayoutTest();
    if (rc != 0)
        return engineFailure(*msg, start ? "StartOutputDeviceTest" : "StopOutputDeviceTest");
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::changevideoDeviceStatus(slothjson::RMessage_t *msg)
{
    slothjson::RVideos_t body;
    if (!slothjson::load_from_string(msg->data, body))
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, msg->data);
    return RMessageTool::nonsupport_result(*msg);
}

slothjson::RMessageResponse_t RRtcConfStateMgrBusiness::netWorkStatus(slothjson::RMessage_t *msg)
{
    RRtcEnginePort *port = RRtcEnginePort::installed();
    int quality = 0;
    if (!port || port->networkQuality(quality) != 0)
        return engineFailure(*msg, "GetNetWorkStatusNotify");
    // The engine's 1 (good), 2 (fair) and 3 (poor) as the window's 1, 0
    // and 2; anything else counts as poor.
    slothjson::RSingleValue_int_t body;
    body.value = quality == 1 ? 1 : quality == 2 ? 0 : 2;
    std::string text;
    slothjson::dump_to_string(body, text);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, text);
}

namespace {

// The volume reads and the microphone test are the audio devices'
// manager's, which keeps the devices' state; none, none answered.
slothjson::RMessageResponse_t byAudioManager(RRtcMasterControl *ctrl, slothjson::RMessage_t *msg,
                                             bool get)
{
    RRtcAudioManagerSeam *audio = ctrl ? ctrl->audiosManagerBusiness() : nullptr;
    if (!audio)
        return RMessageTool::nonsupport_result(*msg);
    return get ? audio->get(msg) : audio->update(msg);
}

} // namespace

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::currentAudioDeviceOutputVolume(slothjson::RMessage_t *msg)
{
    return byAudioManager(masterCtrl(), msg, true);
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::currentAudioDeviceInputVolume(slothjson::RMessage_t *msg)
{
    return byAudioManager(masterCtrl(), msg, true);
}

slothjson::RMessageResponse_t RRtcConfStateMgrBusiness::micTest(slothjson::RMessage_t *msg)
{
    return byAudioManager(masterCtrl(), msg, false);
}

slothjson::RMessageResponse_t RRtcConferenceProcess::device_request(slothjson::RMessage_t *msg)
{
    RRtcConfStateMgrBusiness *conf = confMgr();
    if (!conf)
        return RMessageTool::nonsupport_result(*msg);
    const std::string &e = msg->header.endpoint;
    const bool get = msg->header.action == RMessage::eActionGet;
    // Choosing devices, their volumes and the speaker test are the user's:
    // the window and the user's own clients ask for them, nobody else.
    // Reading the lists and the current devices is open.
    if (!get && !RMessageTool::from_user_or_window(*msg))
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, "from error");
    if (e == RTopic::kActionDeviceAudiosin)
        return conf->audioDeviceNamesInput(msg);
    if (e == RTopic::kActionDeviceAudiosout)
        return conf->audioDeviceNamesOutput(msg);
    if (e == RTopic::kActionDeviceAudiosinId)
        return get ? conf->currentAudioDeviceInput(msg) : conf->changeCurrentAudioDeviceInput(msg);
    if (e == RTopic::kActionDeviceAudiosoutId)
        return get ? conf->currentAudioDeviceOutput(msg)
                   : conf->changeCurrentAudioDeviceOutput(msg);
    if (e == RTopic::kActionDeviceAudiosinIdVolume)
        return get ? conf->currentAudioDeviceInputVolume(msg)
                   : conf->changeCurrentAudioDeviceInputVolume(msg);
    if (e == RTopic::kActionDeviceAudiosoutIdVolume)
        return get ? conf->currentAudioDeviceOutputVolume(msg)
                   : conf->changeCurrentAudioDeviceOutputVolume(msg);
    if (e == RTopic::kActionDeviceSpeaktest)
        return conf->speakTest(msg);
    if (e == RTopic::kActionDeviceMictest)
        return conf->micTest(msg);
    if (e == RTopic::kConferencesIdStatesNetworkquality)
        return conf->netWorkStatus(msg);
    if (e == RTopic::kActionDeviceCameras)
        return conf->videoDeviceNamesList(msg);
    if (e == RTopic::kActionDeviceCamerasstatus)
        return get ? conf->getvideoDeviceStatus(msg) : conf->changevideoDeviceStatus(msg);
    return RMessageTool::nonsupport_result(*msg);
}

} // namespace Zq::RRtc

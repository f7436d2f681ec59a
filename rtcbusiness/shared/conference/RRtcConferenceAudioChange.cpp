// The own microphone appearing or going while in the meeting: a first
// microphone is selected and the own terminal comes in muted; the last one
// gone leaves the terminal without audio. The conference hears of both.

#include "messages/RCurrentAudioDevice_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcAudioDevices.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <list>
#include <string>

namespace Zq::RRtc {

using RMessage::RMessageTool;

namespace {

RRtcAudioDevices *audioDevices()
{
    RRtcEnginePort *port = RRtcEnginePort::installed();
    return port ? port->audioDevices() : nullptr;
}

} // namespace

slothjson::RMessageResponse_t RRtcConferenceProcess::update_audiochanged(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    slothjson::RCurrentAudioDevice_t change;
    if (!c || !slothjson::load_from_string(msg->data, change))
        return RMessageTool::paramerror_result(*msg);
    RRtcAudioDevices *devices = audioDevices();
    RRtcConferenceEngine *engine = masterControl()->conferenceEngine();
    const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    Zq::RRazUvodaItemState state = c->termState(own);
    bool changed = false;
    if (change.type == 10 || change.type == 14) {
        rtraceLog(2, "RRtcConferenceProcess::update_audiochanged type:add :termId:{0},state:{1}",
                  own, static_cast<int>(state.audioState()));
        if (state.audioState() == Zq::NoAudioDevice) {
            // The name as the engine reports it, a string of any length.
            if (devices)
                devices->setRecordDevice(devices->recordDevice());
            if (engine) {
                engine->RunningStatusNotify(3, 2, "Exist");
                engine->MuteAudio(own, true);
            }
            state.setAudioState(Zq::Mute);
            changed = true;
            rtraceLog(2,
                      "RRtcConferenceProcess::update_audiochanged type:add :termId:{0},state:{1}",
                      own, static_cast<int>(state.audioState()));
        }
    } else if (change.type == 11 || change.type == 15) {
        std::list<std::string> names;
        if (devices)
            devices->getRecordDevNames(names);
        if (names.empty()) {
            state.setAudioState(Zq::NoAudioDevice);
            rtraceLog(
                2,
                "RRtcConferenceProcess::update_audiochanged type:add :termId:{0},device_names "
                "= 0,state:{1},",
                own, static_cast<int>(state.audioState()));
            if (engine) {
                if (c->selectConfActivity() == 2)
                    engine->MuteAudio(own, true);
                engine->RunningStatusNotify(3, 1, "unExist");
            }
            changed = true;
        }
    }
    rtraceLog(2, "RRtcConferenceProcess::update_audiochanged:termId:{0},state:{1}", own,
              static_cast<int>(state.audioState()));
    // Read again after the engine calls: other threads write the own state
    // meanwhile (the camera's report, for one), and only the audio state is
    // this change's.
    const Zq::eAudioState audio = state.audioState();
    c->modifyTermState(own, [audio](Zq::RRazUvodaItemState &current) {
        current.setAudioState(audio);
        return true;
    });
    if (changed)
        if (RRtcSelectionThreadSeam *selection = masterControl()->getVideoThread())
            selection->setSendMessageFlag();
    postRequest(*msg);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

} // namespace Zq::RRtc

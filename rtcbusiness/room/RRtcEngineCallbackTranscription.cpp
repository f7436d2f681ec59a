// Live transcription as the engine reports it: the permission (who may
// switch it on) and the switch itself go to the conference process, which
// tells the user interface; an accepted switch-on first subscribes the
// conference to the service's transcription notices.

#include "messages/RConfNoticeSubscribeReq_t.h"
#include "messages/RMessageIntsString_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/engine/RRtcControl.h"
#include "rtcbusiness/hub/RMessageTool.h"
#include "rtcbusiness/room/RRtcEngineCallback.h"

namespace Zq::RRtc {

namespace {

const char kTranscriptionSign[] = "conference";

template <typename T> std::string encodedBody(const T &body)
{
    std::string text;
    slothjson::dump_to_string(body, text);
    return text;
}

} // namespace

void RRtcEngineCallback::OnTransPowerChange(const VimoroRtc::ZQTransPowerInfo &info)
{
    rtraceLog(2, "RRtcEngineCallback::OnTransPowerChange::result:");
    slothjson::RMessageIntsString_t body;
    body.ivalue = static_cast<int>(info.roomId);
    body.iivalue = info.termid;
    body.iiivalue = info.permission;
    post(kTranscriptionSign, "action:conferences:realtimesubtitlepermissions", 1,
         encodedBody(body));
}

void RRtcEngineCallback::OnTransEnableResult(VimoroRtc::ZQEngineTranEnableType type,
                                             const VimoroRtc::ZQConferenceAbnormal &error)
{
    rtraceLog(2, "RRtcEngineCallback::OnTransEnableResult");
    slothjson::RMessageIntsString_t answer;
    answer.ivalue = static_cast<int>(type);
    answer.iivalue = static_cast<int>(error.errorcode);
    answer.vvalue = error.reason;
    if (!m_control)
        return;
    if (error.errorcode == 0 && type == VimoroRtc::kZQTranEnabled) {
        slothjson::RConfNoticeSubscribeReq_t request;
        request.type = "audioToText";
        if (RRazUvodaCache *c = cache())
            request.confId = c->selectRestfulJoinMeetingRsp().confid;
        const slothjson::RMessageHeader_t header = RMessage::RMessageTool::make_msg_header(
            kTranscriptionSign, "restfuls:confnoticesubscribe", "razuvoda", "rtcengine", 0, 1);
        const slothjson::RMessageResponse_t reply = m_control->handleEngineMessage(
            RMessage::RMessageTool::make_msg(header, encodedBody(request)));
        if (reply.result.code != 200) {
            answer.iivalue = static_cast<int>(reply.result.code);
            answer.vvalue = reply.result.des;
        }
    }
    post(kTranscriptionSign, "action:conferences:realtimesubtitle:transenable:result", 1,
         encodedBody(answer));
}

} // namespace Zq::RRtc

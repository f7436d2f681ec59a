// Live transcription as the engine reports it: the permission (who may
// switch it on) and the switch itself go to the conference process, which
// tells the user interface; an accepted switch-on is reported once the
// conference is subscribed to the service's transcription notices.

#include "messages/RConfNoticeSubscribeReq_t.h"
#include "messages/RMessageIntsString_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallbackBodies.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/conference/RRtcAudienceRequests.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"

#include <cstdint>
#include <limits>

namespace Zq::RRtc {

namespace {

using namespace EngineCallbackBodies;

const char kTranscriptionSign[] = "conference";

} // namespace

void RRtcEngineCallback::OnTransPowerChange(const VimoroRtc::ZQTransPowerInfo &info)
{
    rtraceLog(2, "RRtcEngineCallback::OnTransPowerChange::result:");
    slothjson::RMessageIntsString_t body;
    // The notice carries the room id as an int: a wider one would be cut to
    // another room's number, so it travels as 0 (no room known), as the
    // facade reads a room id it cannot hold.
    if (info.roomId <= static_cast<uint64_t>(std::numeric_limits<int>::max())) {
        body.ivalue = static_cast<int>(info.roomId);
    } else {
        rtraceLog(3, "RRtcEngineCallback::OnTransPowerChange room id out of range:{0}",
                  info.roomId);
        body.ivalue = 0;
    }
    body.iivalue = info.termid;
    body.iiivalue = info.permission;
    post(kTranscriptionSign, RTopic::kActionConferencesRealtimesubtitlepermissions, 1,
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
        // The service is asked on the meeting's REST thread, never on the
        // engine's event thread; the conference-state manager reports the
        // switch-on once the service has answered the subscription.
        slothjson::RConfNoticeSubscribeReq_t request;
        request.type = "audioToText";
        RRazUvodaCache *c = cache();
        // The meeting program is joined by the engine, so the join answer it
        // keeps may hold only the room entered: the service knows the
        // meeting by either number, as the vote and sign-in requests use it.
        if (c) {
            const auto join = c->selectRestfulJoinMeetingRsp();
            request.confId = join.confid.empty() ? join.thirdconfid : join.confid;
        }
        const slothjson::RMessageHeader_t header = RMessage::RMessageTool::make_msg_header(
            kTranscriptionSign, RTopic::kRestfulsConfnoticesubscribe, "razuvoda", "rtcengine", 0,
            1);
        RRtcMasterControl *ctrl = m_control->masterCtrl();
        RRestfulThread *rest = audienceRestThread(ctrl, false);
        if (rest &&
            rest->addRequst(RMessage::RMessageTool::make_msg(header, encodedBody(request))) == 0)
            return;
        rtraceLog(3, "RRtcEngineCallback::OnTransEnableResult:subscription not queued");
        if (RRtcConfStateMgrBusiness *conf = ctrl ? ctrl->getConfMgr() : nullptr) {
            conf->reportTranscriptionSwitchOn(RMessage::eParamError, "subscription not queued");
            return;
        }
        answer.iivalue = RMessage::eParamError;
        answer.vvalue = "subscription not queued";
    }
    post(kTranscriptionSign, RTopic::kActionConferencesRealtimesubtitleTransenableResult, 1,
         encodedBody(answer));
}

} // namespace Zq::RRtc

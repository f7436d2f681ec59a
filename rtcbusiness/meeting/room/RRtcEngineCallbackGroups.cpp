// The engine callback's group and cascade events.

#include "messages/RGroupMeetingRoomInfo_t.h"
#include "messages/RJoinGroupReq_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RStateError_t.h"
#include "messages/RTermGroupInfo_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallbackBodies.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/components/RRtcEngineMsgTool.h"
#include "rtcbusiness/shared/conference/RRtcAudiencemgrbusiness.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq::RRtc {

using RMessage::RMessageTool;

namespace {

using namespace EngineCallbackBodies;

} // namespace

// Converts the engine's record once, so the log line and the message show the same values.
// Entering and leaving share one topic and one body type.
void RRtcEngineCallback::OnTermEnterGroup(const VimoroRtc::TermGroupInfo &info)
{
    const slothjson::RTermGroupInfo_t body = RRtcEngineMsgTool::sdkChange__TermGroupInfo(info);
    rtraceLog(2,
              "RRtcEngineCallback::OnTermEnterGroup:suid:{0}, ternName:{1}, userDomain:{2}, "
              "groupId:{3},confId:{4}, confDomain:{5}",
              body.termInfo.suid, body.termInfo.termName, body.termInfo.userDomain,
              body.userGroup.groupId, body.userGroup.confId, body.userGroup.confDomain);
    post(kGroup, RTopic::kGroupsIdTerminal, 1, encodedBody(body));
}

void RRtcEngineCallback::OnTermLeaveGroup(const VimoroRtc::TermGroupInfo &info)
{
    const slothjson::RTermGroupInfo_t body = RRtcEngineMsgTool::sdkChange__TermGroupInfo(info);
    rtraceLog(2,
              "RRtcEngineCallback::OnTermLeaveGroup:suid:{0}, ternName:{1}, userDomain:{2}, "
              "groupType:{3},confId:{4}, confDomain:{5}",
              body.termInfo.suid, body.termInfo.termName, body.termInfo.userDomain,
              body.userGroup.groupType, body.userGroup.confId, body.userGroup.confDomain);
    // The 2 is what marks this as leaving; OnTermEnterGroup posts the same kind of record on the
    // same topic with 1. Swapping the numbers would turn one event into the other.
    post(kGroup, RTopic::kGroupsIdTerminal, 2, encodedBody(body));
}

// Joins the terminal's id and the converted room in one record. It goes on the group's own topic,
// not on the one for terminals entering and leaving.
void RRtcEngineCallback::onJoinGroup(int stermid, const VimoroRtc::GroupMeetingRoomInfo &room)
{
    slothjson::RJoinGroupReq_t body;
    body.stermid = stermid;
    body.groupInfo = RRtcEngineMsgTool::sdkChange__GroupRoomInfo(room);
    post(kGroup, RTopic::kGroupsId, 1, encodedBody(body));
}

void RRtcEngineCallback::OnRspGroupTerms(bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
                                         const std::deque<VimoroRtc::OnceGroupTermsInfo> &groups)
{
    rtraceLog(2, "RRtcEngineCallback::OnRspGroupTerms isok:{0}, error:{1}, groupTermInfoSize:{2}",
              ok, error.errorcode, groups.size());
    // The helper already returns the message's text, so it must not pass through encodedBody
    // again. A failed answer is posted as well, carrying ok and the error to the receivers.
    post(kGroup, RTopic::kGroups, 1, RRtcEngineMsgTool::OnRspGroupTermList(ok, error, groups));
}

void RRtcEngineCallback::OnIndTerConfCallWaitingState(bool waiting)
{
    rtraceLog(2, "RRtcEngineCallback::OnIndTerConfCallWaitingState:{0}", waiting);
    slothjson::RSingleValue_bool_t body;
    body.value = waiting;
    post("conference", RTopic::kConferencesIdStatesCallwait, 1, encodedBody(body));
}

// Does not post like the other handlers: it builds the whole message itself and calls the audience
// manager directly. That takes a control core, its master control and an audience manager; if one
// is missing, the event ends here without a message.
void RRtcEngineCallback::OnTermLeaveCAS(int termId, const VimoroRtc::ZQConferenceAbnormal &error)
{
    RRtcMasterControl *ctrl = m_control ? m_control->masterCtrl() : nullptr;
    if (!ctrl)
        return;
    slothjson::RStateError_t body;
    // Despite the field's name this is the id of the terminal that left, not a state; the reason
    // for leaving is in the error beside it.
    body.istate = termId;
    body.error = RRtcEngineMsgTool::sdkChange_ZQConferenceAbnormal(error);
    // The message is a local object handed over by address, so the pointer is valid only until
    // this method returns. The final 2 in the header is the number OnTermLeaveGroup also uses for
    // leaving.
    slothjson::RMessage_t msg =
        RMessageTool::make_msg(RMessageTool::make_msg_header("audiences", RTopic::kAudienceId,
                                                             "razuvoda", "rtcengine", 0, 2),
                               encodedBody(body));
    // The audience manager decides whether it is the own membership.
    if (RRtcAudiencemgrbusiness *audience = ctrl->audienceMgrBusiness())
        audience->AudienceLeave(&msg);
}

} // namespace Zq::RRtc

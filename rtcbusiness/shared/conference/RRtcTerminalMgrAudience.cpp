// The terminal manager's audience requests on entering an audience
// conference: the audience list and the presidium-ask switch, both from the
// service.

#include "messages/RAskForPresidiumStatusReq_t.h"
#include "messages/RAudientListReq_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcAudienceRequests.h"
#include "rtcbusiness/shared/conference/RRtcTerminalMgrBusiness.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"
#include "rtcbusiness/shared/rest/RRtcMeetingRestful.h"

#include <string>

namespace Zq::RRtc {

using RMessage::RMessageTool;

// Builds the two audience requests as JSON messages and queues them on a REST thread; neither
// caller learns whether that worked. The thread is the master control's own, or else the one held
// by its meeting REST object, and longTimer picks the same kind from both places. A null result
// means neither had one, and queueOn accepts it.
RRestfulThread *audienceRestThread(RRtcMasterControl *ctrl, bool longTimer)
{
    if (!ctrl)
        return nullptr;
    if (RRestfulThread *thread =
            longTimer ? ctrl->getLongTimerRestfulThread() : ctrl->getRestfulThread())
        return thread;
    RRtcMeetingRestful *meeting = ctrl->meetingRestful();
    if (!meeting)
        return nullptr;
    return longTimer ? meeting->longTimerThread() : meeting->thread();
}

namespace {

// A missing thread and a nonzero answer from addRequst end alike: false and a log line naming the
// endpoint. Both callers drop the result, so that line is the only trace.
bool queueOn(RRestfulThread *thread, const slothjson::RMessage_t &msg)
{
    if (thread && thread->addRequst(msg) == 0)
        return true;
    rtraceLog(3, "RRtcTerminalMgrBusiness::{0} not queued", msg.header.endpoint);
    return false;
}

} // namespace

void RRtcTerminalMgrBusiness::makeconfEnterAskAudientList(std::uint32_t termId)
{
    RRazUvodaCache *c = cache();
    // Without the cache there is no conference id to ask with, so nothing is queued or logged.
    if (!c)
        return;
    slothjson::RAudientListReq_t req;
    // Read from the stored join answer at the moment of the call, so that answer has to be in the
    // cache first.
    req.audientlistoption.confId = c->selectRestfulJoinMeetingRsp().confid;
    req.terId = std::to_string(termId);
    std::string data;
    slothjson::dump_to_string(req, data);
    queueOn(
        audienceRestThread(masterCtrl(), true),
        RMessageTool::make_msg(RMessageTool::make_msg_header("conference", RTopic::kAudienceList,
                                                             "razuvoda", "razuvoda", 0, 1),
                               data));
}

void RRtcTerminalMgrBusiness::get_AskForPresidiumStatus()
{
    std::string data;
    // The body is a default-constructed request, so unlike the audience list this needs neither
    // the cache nor a terminal number.
    slothjson::dump_to_string(slothjson::RAskForPresidiumStatusReq_t(), data);
    queueOn(audienceRestThread(masterCtrl(), false),
            RMessageTool::make_msg(
                RMessageTool::make_msg_header("davevo", RTopic::kAudienceIdAskforpresidiumstatus,
                                              "razuvoda", "davevo", 0, 0),
                data));
}

} // namespace Zq::RRtc

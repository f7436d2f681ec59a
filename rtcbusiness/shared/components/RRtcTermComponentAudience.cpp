// The terminal component's audience requests: a user made co-host of an
// audience meeting manages its audience, so he asks for its list and for
// whether the audience may ask to speak.

#include "messages/RAskForPresidiumStatusReq_t.h"
#include "messages/RAudientListReq_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/conference/RRtcAudienceRequests.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"
#include "rtcbusiness/shared/tables/RRtcRoomCache.h"

#include <string>

namespace Zq::RRtc {

using RMessage::RMessageTool;

namespace {

// A missing thread and a non-zero answer from addRequst end the same way, in one log line naming
// the endpoint. Nothing is returned, so a request that could not be queued does not keep the
// caller from trying the next one.
void queueAudienceRequest(RRestfulThread *thread, const slothjson::RMessage_t &msg)
{
    if (!thread || thread->addRequst(msg) != 0)
        rtraceLog(3, "RRtcTermComponent::ReqAudientList {0} not queued", msg.header.endpoint);
}

} // namespace

void RRtcTermComponent::ReqAudientList(uint64_t userId)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    RRtcRoomComponent *room = mgr->getRoomComponet();
    // The record has to exist before the snapshot below is taken from it.
    if (!mgr->getPublicCache() || !room || !room->getRoomCache()->hasRecord() ||
        userId != localUserId())
        return;
    // One copy serves the whole call, so roomType, confId and owerTermId agree with each other
    // even if the room record is updated meanwhile.
    const slothjson::RRoomInfo_t info = room->getRoomCache()->snapshot();
    RRtcMasterControl *ctrl = mgr->masterCtrl();
    // Asked before the room type is tested, so the status request also goes out in a meeting
    // without an audience.
    if (RRtcConferenceEngine *engine = ctrl ? ctrl->conferenceEngine() : nullptr)
        engine->ReqZQConfStatus(1);
    // Only a meeting with an audience has one to list.
    if (info.roomType != 1)
        return;
    // Emptied before the request is queued: clearing afterwards could come later than the answer
    // to it.
    if (RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr)
        c->clearAudientList();
    slothjson::RAudientListReq_t list;
    list.audientlistoption.confId = info.confId;
    // The terminal id travels as decimal text, so 17 becomes "17".
    list.terId = std::to_string(info.owerTermId);
    std::string data;
    slothjson::dump_to_string(list, data);
    queueAudienceRequest(
        audienceRestThread(ctrl, true),
        RMessageTool::make_msg(RMessageTool::make_msg_header("conference", RTopic::kAudienceList,
                                                             "razuvoda", "razuvoda", 0, 1),
                               data));
    // This request keeps its default fields, and nothing from the room record is filled in. It is
    // queued even when the list request was not.
    std::string asking;
    slothjson::dump_to_string(slothjson::RAskForPresidiumStatusReq_t(), asking);
    queueAudienceRequest(
        audienceRestThread(ctrl, false),
        RMessageTool::make_msg(
            RMessageTool::make_msg_header("davevo", RTopic::kAudienceIdAskforpresidiumstatus,
                                          "razuvoda", "davevo", 0, 0),
            asking));
}

} // namespace Zq::RRtc

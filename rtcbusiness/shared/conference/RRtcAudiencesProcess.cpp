/*
 * Sorts audience messages by action and endpoint and hands them to the audience manager, the REST
 * thread or the video-selection thread. Requests for the service meet in queue(), which checks the
 * chair's role before anything is sent. Success from queue() means the message was taken for
 * sending; what the service decides comes later, through the REST thread's consumers.
 * Collaborators are looked up through the master control on each call, so a missing manager or
 * REST thread gives an error code.
 */
#include "rtcbusiness/shared/conference/RRtcAudiencesProcess.h"

#include "messages/Lurmont_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/conference/RRtcAudienceRequests.h"
#include "rtcbusiness/shared/conference/RRtcAudiencemgrbusiness.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"

namespace Zq::RRtc {

using RMessage::RMessageTool;

namespace {

bool isOneOf(const std::string &endpoint, std::initializer_list<const char *> endpoints)
{
    for (const char *one : endpoints)
        if (endpoint == one)
            return true;
    return false;
}

slothjson::RMessageResponse_t nonsupport(const slothjson::RMessage_t &msg)
{
    return RMessageTool::make_code_response(msg, RMessage::eNonSupport, std::string());
}

// The chair's own requests: answering raised hands and switching whether
// hands may be raised.
bool chairsRequest(const slothjson::RMessage_t &msg)
{
    // The two master endpoints count as the chair's with whatever action they carry, so the
    // remove() path is checked like the update() one. The status endpoint is the chair's for an
    // update; reading it goes through get() and needs no role.
    return isOneOf(msg.header.endpoint,
                   {RTopic::kAudienceIdHandupMaster, RTopic::kAudienceIdAccepthandupMaster}) ||
           (msg.header.endpoint == RTopic::kAudienceIdAskforpresidiumstatus &&
            msg.header.action == RMessage::eActionUpdate);
}

} // namespace

RRtcAudiencesProcess::RRtcAudiencesProcess(RRtcMasterControl *ctrl)
    : RRtcRoutedProcess(ctrl, "RRtcAudiencesProcess")
{}

RRtcAudiencesProcess::~RRtcAudiencesProcess() = default;

RRtcAudiencemgrbusiness *RRtcAudiencesProcess::manager() const
{
    RRtcMasterControl *ctrl = masterControl();
    return ctrl ? ctrl->audienceMgrBusiness() : nullptr;
}

slothjson::RMessageResponse_t RRtcAudiencesProcess::queue(const slothjson::RMessage_t &msg)
{
    if (chairsRequest(msg)) {
        // Asked before the service hears of it: the role can have gone
        // since the panel offered the action.
        RRtcMasterControl *ctrl = masterControl();
        RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
        // Either source is enough: the cache's chair role or the plug-in manager's
        // chair-or-co-host flag. Without a cache the flag alone decides.
        if (!(c && c->isMaster()) && !RRtcPluginMgr::instance()->getIsChariAndCo()) {
            rtraceLog(2, "RRtcAudiencesProcess::{0} refused: not chair or co-host",
                      msg.header.endpoint);
            return RMessageTool::make_code_response(msg, RMessage::eParamError, std::string());
        }
    }
    RRestfulThread *rest = audienceRestThread(masterControl(), false);
    // addRequst answers 0 when it has taken the message. No thread and a refused message look the
    // same to the asker.
    if (!rest || rest->addRequst(msg) != 0) {
        // Answered as a failure: the service was never asked.
        rtraceLog(3, "RRtcAudiencesProcess::{0} not queued", msg.header.endpoint);
        return RMessageTool::make_code_response(msg, RMessage::eParamError, std::string());
    }
    return RMessageTool::noerror_result(msg);
}

slothjson::RMessageResponse_t RRtcAudiencesProcess::get(slothjson::RMessage_t *msg)
{
    const slothjson::RMessage_t req = msg ? *msg : slothjson::RMessage_t();
    rtraceLog(2, "RRtcAudiencesProcess::get::{0}", req.header.endpoint);
    RRtcAudiencemgrbusiness *mgr = manager();
    // Both queries need the manager, so it is tested before the endpoint; without one a known
    // topic is answered as unsupported too.
    if (!mgr)
        return nonsupport(req);
    if (req.header.endpoint == RTopic::kAudienceList)
        return mgr->getAudients(msg);
    if (req.header.endpoint == RTopic::kAudienceIdAskforpresidiumstatus)
        return mgr->getAudientsAskStatus(msg);
    return nonsupport(req);
}

slothjson::RMessageResponse_t RRtcAudiencesProcess::update(slothjson::RMessage_t *msg)
{
    const slothjson::RMessage_t req = msg ? *msg : slothjson::RMessage_t();
    const std::string &e = req.header.endpoint;
    // A member's own requests and the chair's take the same way; queue() tells them apart by
    // endpoint and action.
    if (isOneOf(e, {RTopic::kAudienceIdHandup, RTopic::kAudienceIdCancelhandup,
                    RTopic::kAudienceIdAskforpresidiumstatus, RTopic::kAudienceIdHandupMaster,
                    RTopic::kAudienceIdAccepthandupMaster}))
        return queue(req);
    if (e == RTopic::kAudienceIdLayoutGeometry) {
        RRtcMasterControl *ctrl = masterControl();
        // The layout is handed on when a selection thread exists and is dropped otherwise; the
        // sender gets success in both cases.
        if (RRtcSelectionThreadSeam *thread = ctrl ? ctrl->getVideoThread() : nullptr) {
            slothjson::Lurmont_t layout;
            slothjson::load_from_string(req.data, layout);
            thread->setAudienceSelectVideo(layout, false);
        }
        return RMessageTool::noerror_result(req);
    }
    return nonsupport(req);
}

slothjson::RMessageResponse_t RRtcAudiencesProcess::remove(slothjson::RMessage_t *msg)
{
    const slothjson::RMessage_t req = msg ? *msg : slothjson::RMessage_t();
    const std::string &e = req.header.endpoint;
    if (e == RTopic::kAudienceIdAccepthandupMaster)
        return queue(req);
    // This topic reports an ended membership. It goes to the manager, which compares the terminal
    // before leaving, and not to the service.
    if (e == RTopic::kAudienceId) {
        RRtcAudiencemgrbusiness *mgr = manager();
        return mgr ? mgr->AudienceLeave(msg) : nonsupport(req);
    }
    return nonsupport(req);
}

} // namespace Zq::RRtc

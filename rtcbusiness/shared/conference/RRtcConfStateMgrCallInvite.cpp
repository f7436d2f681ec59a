// The call-out of a device (H.323 or SIP) into the meeting: the chair or a
// co-host names the device; the request is completed from the login and
// the meeting, checked, and queued on the meeting's REST thread, which asks
// the service to call.

#include "messages/RConferenceCallInvite_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"
#include "rtcbusiness/shared/rest/RRtcMeetingRestful.h"

namespace Zq::RRtc {

using RMessage::RMessageTool;

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::setMeetingCallInvite(slothjson::RMessage_t *msg)
{
    const slothjson::RMessage_t req = msg ? *msg : slothjson::RMessage_t();
    RRazUvodaCache *c = cache();
    slothjson::RConferenceCallInvite_t invite;
    if (!msg || !c || !slothjson::load_from_string(req.data, invite))
        return RMessageTool::make_code_response(req, RMessage::eParamError, "from error");
    if (!chairOrCoHost())
        return RMessageTool::make_error_response(req, RMessage::eRazUvoda, 2, "notmaster",
                                                 std::string());
    if (invite.calltermInfo.ip.empty())
        return RMessageTool::make_code_response(req, RMessage::eParamError, "from error");
    const slothjson::RSandripLoginReq_t login = c->selectRestfulLoginReq();
    if (invite.appid.empty())
        invite.appid = login.appid;
    if (invite.token.empty())
        invite.token = c->selectRestfulLoginRsp().token;
    if (invite.secrectkey.empty())
        invite.secrectkey = login.secretkey.empty() ? defaultSecretKey() : login.secretkey;
    if (invite.trmid.empty() || invite.trmid == "0")
        invite.trmid = std::to_string(c->selectConfTermIdByType(Zq::eTerminalType_Chair));
    invite.confrenceid = c->selectRestfulJoinMeetingRsp().confid;
    if (invite.companyId.empty())
        invite.companyId = c->selectRestfulMeetingDaveVOInfo().confcompanyid;
    std::string completed;
    slothjson::dump_to_string(invite, completed);
    RRtcMasterControl *ctrl = masterCtrl();
    RRtcMeetingRestful *restful = ctrl ? ctrl->meetingRestful() : nullptr;
    RRestfulThread *thread = restful ? restful->thread() : nullptr;
    if (!thread || thread->addRequst(RMessageTool::make_msg(req.header, completed)) != 0)
        return RMessageTool::make_code_response(req, RMessage::eParamError, "from error");
    rtraceLog(2, "RRtcConfStateMgrBusiness::setMeetingCallInvite:{0} queued",
              invite.calltermInfo.ip);
    // The reply shows what was queued without the credentials it carries.
    invite.token.clear();
    invite.secrectkey.clear();
    invite.calltermInfo.mcuconferencepwd.clear();
    std::string shown;
    slothjson::dump_to_string(invite, shown);
    return RMessageTool::make_code_response(req, RMessage::eNoError, shown);
}

slothjson::RMessageResponse_t RRtcConferenceProcess::call_invite(slothjson::RMessage_t *msg)
{
    RRtcConfStateMgrBusiness *conf = confMgr();
    return conf ? conf->setMeetingCallInvite(msg) : RMessageTool::nonsupport_result(*msg);
}

} // namespace Zq::RRtc

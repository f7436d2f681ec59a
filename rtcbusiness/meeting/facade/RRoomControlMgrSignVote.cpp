// The room-control manager's service requests: sign-in (start, stop, list,
// details, add, state), votes (the create page's address, the list) and the
// company settings in the meeting. Each request is only handed over: the
// handler behind its topic queues it for the service and answers at once,
// and the service's answer comes later through the room callback. The
// result therefore says only that the request was handed over, with the
// handler's code.

#include "messages/RRSignAddReOptions_t.h"
#include "messages/RRSignDetailReOptions_t.h"
#include "messages/RRSignListReOptions_t.h"
#include "messages/RRSignStartReOptions_t.h"
#include "messages/RRSignStateReOptions_t.h"
#include "messages/RRSignStopReOptions_t.h"
#include "messages/RRtcCreateVoteRequest_t.h"
#include "messages/RRtcVoteListRequest_t.h"
#include "messages/RSandripGetSystemConfigReq_t.h"
#include "messages/RSandripMeetinghasPwsReq_t.h"
#include "messages/RSandripMeetinghasPwsRsp_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngineImp.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgrImp.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace RTopic = Zq::RRtc::RTopic;

namespace rudvane {

namespace {

constexpr int kActionGet = 0;
constexpr int kActionUpdate = 1;

template <typename T> std::string encodedRequest(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// Handed over on the first engine path: success with the handler's code,
// whatever it is; the other path posts nothing (failure, code 0).
template <typename T> RResult handOver(const std::string &topic, const T &body)
{
    RRazUvodasEngineImp *hub = RRazUvodasEngineImp::instance();
    if (hub->engineVersion() == 2)
        return RResult{false, 0, std::string()};
    const slothjson::RMessageResponse_t reply =
        hub->routeMessageRsp(topic, encodedRequest(body), kActionGet);
    return RResult{true, static_cast<int>(reply.result.code), std::string()};
}

} // namespace

RResult RRoomControlMgrImp::getSignStartRequest(RRSignStartReOptions options)
{
    rtraceLog(2, "RRoomControlMgr::getSignStartRequest");
    slothjson::RRSignStartReOptions_t body;
    body.confId = options.confId;
    body.chairName = options.chairName;
    body.duration = options.duration;
    body.description = options.description;
    body.daveVod = options.daveVod;
    body.platformId = options.platformId;
    return handOver(RTopic::kRrazuvodaSignStart, body);
}

RResult RRoomControlMgrImp::getSignStopRequest()
{
    rtraceLog(2, "RRoomControlMgr::getSignStopRequest");
    return handOver(RTopic::kRrazuvodaSignStop, slothjson::RRSignStopReOptions_t());
}

RResult RRoomControlMgrImp::getSignListRequest()
{
    rtraceLog(2, "RRoomControlMgr::getSignListRequest");
    slothjson::RRSignListReOptions_t body;
    body.queryDetail = "1";
    return handOver(RTopic::kRrazuvodaSignSignlists, body);
}

RResult RRoomControlMgrImp::getSignDetailRequest(RRSignDetailReOptions options)
{
    rtraceLog(2, "RRoomControlMgr::getSignDetailRequest");
    slothjson::RRSignDetailReOptions_t body;
    body.daveVod = options.daveVod;
    body.platformId = options.platformId;
    body.signId = options.signId;
    return handOver(RTopic::kRrazuvodaSignDetails, body);
}

RResult RRoomControlMgrImp::getSignAddRequest()
{
    rtraceLog(2, "RRoomControlMgr::getSignAddRequest");
    return handOver(RTopic::kRrazuvodaSignAdd, slothjson::RRSignAddReOptions_t());
}

RResult RRoomControlMgrImp::getSignStateRequest()
{
    rtraceLog(2, "RRoomControlMgr::getSignStateRequest");
    slothjson::RRSignStateReOptions_t body;
    body.type = "1";
    return handOver(RTopic::kRrazuvodaSignState, body);
}

RResult RRoomControlMgrImp::getCreateVoteUrl()
{
    rtraceLog(2, "RRoomControlMgr::getCreateVoteUrl");
    return handOver(RTopic::kConferencesMeetlistCreateVote, slothjson::RRtcCreateVoteRequest_t());
}

RResult RRoomControlMgrImp::getVoteList()
{
    return handOver(RTopic::kConferencesMeetlistVoteList, slothjson::RRtcVoteListRequest_t());
}

RResult RRoomControlMgrImp::reqCommonInfo(RRCommonType)
{
    // The same request for every type, on every engine path; the settings
    // come back through the room callback.
    slothjson::RSandripGetSystemConfigReq_t body;
    if (Zq::RRtc::RRtcPublicCache *pub = Zq::RRtc::RRtcPluginMgr::instance()->getPublicCache()) {
        body.appid = pub->getAppid();
        body.secretkey = pub->getSecretkey();
    }
    if (m_root)
        body.token = m_root->loginToken();
    RRazUvodasEngineImp::instance()->routeMessageRsp(RTopic::kRrazuvodaConfigCompany,
                                                     encodedRequest(body), kActionGet);
    return RResult();
}

RResult RRoomControlMgrImp::getHavePwd(std::string token, std::string confNumber, bool &havePwd)
{
    // Answered within the call; only a failure of the bus is reported, the
    // service's own refusal leaves "no password".
    havePwd = false;
    RRazUvodasEngineImp *hub = RRazUvodasEngineImp::instance();
    if (hub->engineVersion() == 2)
        return RResult();
    slothjson::RSandripMeetinghasPwsReq_t body;
    if (Zq::RRtc::RRtcPublicCache *pub = Zq::RRtc::RRtcPluginMgr::instance()->getPublicCache()) {
        body.paastoken = token;
        body.thirdconfid = confNumber;
        body.companyid.clear();
        body.appid = pub->getAppid();
    }
    const slothjson::RMessageResponse_t reply =
        hub->routeMessageRsp(RTopic::kRestfulsConferencepwd, encodedRequest(body), kActionUpdate);
    if (reply.result.code != Zq::RMessage::eNoError)
        return RResult{false, -301, std::string()};
    slothjson::RSandripMeetinghasPwsRsp_t answer;
    if (slothjson::load_from_string(reply.data, answer) && answer.result.code == "200" &&
        answer.hasPwd == 1)
        havePwd = true;
    return RResult();
}

} // namespace rudvane

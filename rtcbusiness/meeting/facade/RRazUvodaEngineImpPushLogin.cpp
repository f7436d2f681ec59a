// The facade root's push-server login: the push connection, then the
// company's dial-out capabilities, its data dictionary and the own roster
// entry, the watermark and the plug-in manager's start-up request. Each is a
// routed request whose answer reaches the cache or the caller later, from
// the REST thread; the login itself reports nothing of them.

#include "messages/RDialUpInvitedInfoRequest_t.h"
#include "messages/RDictionaryRequest_t.h"
#include "messages/RRosterMember_Request_t.h"
#include "messages/RRtcLoginUserData_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngineImp.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <string>

namespace RTopic = Zq::RRtc::RTopic;

namespace rudvane {

namespace {

template <typename T> void route(const char *topic, const T &body, int action)
{
    std::string json;
    slothjson::dump_to_string(body, json);
    RRazUvodasEngineImp::instance()->routeMessageRsp(topic, json, action);
}

} // namespace

RResult RRazUvodaEngineImp::LogInPushServer(const RPushLoginInfo &info)
{
    rtraceLog(2, "RRazUvodaEngineImp::LogInPushServer");
    slothjson::RRtcLoginUserData_t push;
    push.serveraddress = info.serverAddress;
    push.token = info.token;
    push.suid = info.userId;
    push.companyid = info.companyId;
    // The service tells desktop clients apart by this name, whatever the
    // desktop's system.
    push.type = "windows";
    route(RTopic::kRrazuvodaRappLoginConnectwsserver, push, Zq::RMessage::eActionUpdate);

    slothjson::RDialUpInvitedInfoRequest_t dialUp;
    dialUp.appid = serviceAppId();
    dialUp.token = info.token;
    dialUp.companyID = info.companyId;
    dialUp.i18n = Zq::RRtc::RRtcPluginMgr::instance()->languageEnglish() ? "en" : "cn";
    dialUp.type = "audioProtocol,videoProtocol";
    route(RTopic::kRestfulsDialupaudiovideocapabilitys, dialUp, Zq::RMessage::eActionGet);

    slothjson::RDictionaryRequest_t dictionary;
    dictionary.type = "1";
    dictionary.sourceType = "1";
    dictionary.jsonType = "2";
    dictionary.dataStatus = "1";
    route(RTopic::kRrazuvodaDictionaryDictionarys, dictionary, Zq::RMessage::eActionGet);

    getRosterMembers(std::to_string(info.userId));
    m_loginToken = info.token;
    askWaterMark();
    Zq::RRtc::RRtcPluginMgr::instance()->RefulReqProcess();
    return RResult();
}

void RRazUvodaEngineImp::getRosterMembers(std::string memberId)
{
    slothjson::RRosterMember_Request_t request;
    request.head.appId = serviceAppId();
    request.member_id = memberId;
    request.request_type = 1;
    route(RTopic::kRrazuvodaRrostersIdGroupsIdMembersId, request, Zq::RMessage::eActionGet);
}

} // namespace rudvane

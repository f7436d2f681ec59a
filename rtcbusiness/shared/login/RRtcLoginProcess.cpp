// The cache before any Qt header: Qt's "slots" keyword would break it.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "rtcbusiness/shared/login/RRtcLoginProcess.h"

#include "messages/RADLoginParam_t.h"
#include "messages/RSMSLoginParam_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_string_t.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/login/RRtcLoginMgrBusiness.h"

namespace RTopic = Zq::RRtc::RTopic;

namespace Zq::RAppBusiness {

using RMessage::RMessageTool;
using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;

namespace {

template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// The accepted-login reply: the request's data without its password, so the
// secret never travels back over the bus.
template <typename Param> RMessageResponse_t acceptedLogin(const RMessage_t &request)
{
    Param param;
    if (!slothjson::load_from_string(request.data, param))
        return RMessageTool::make_code_response(request, 100, std::string());
    param.password.clear();
    return RMessageTool::make_code_response(request, 100, encoded(param));
}

} // namespace

RRtcLoginProcess::RRtcLoginProcess(RRtc::RRtcMasterControl *ctrl)
    : RRtcRoutedProcess(ctrl, "RRtcLoginProcess")
{
    init_endpoints();
}

RRtcLoginProcess::~RRtcLoginProcess() = default;

void RRtcLoginProcess::init_endpoints()
{
    for (const char *e :
         {RTopic::kRrazuvodaRappLoginCheckversion, RTopic::kRrazuvodaRappLoginUpdateconfig,
          RTopic::kRrazuvodaRappLoginDownloadconfig, RTopic::kRrazuvodaRappLoginCheckcertcode,
          RTopic::kRrazuvodaRappLoginLogindomain, RTopic::kRrazuvodaRappLoginServeraddress,
          RTopic::kRrazuvodaRappLoginLoginlogin, RTopic::kRrazuvodaRappLoginSmsloginlogin,
          RTopic::kRrazuvodaRappLoginAdloginlogin, RTopic::kRrazuvodaRappLoginOptions,
          RTopic::kHomepageQuit, RTopic::kRrazuvodaRappLoginConnectwsserver, RTopic::kAppState,
          RTopic::kRrazuvodaRappConfigCompany, RTopic::kRrazuvodaRappConfigCompanyv3,
          RTopic::kRrazuvodaRappLoginGetcheckcode})
        add_can_process_endpoint(e);
}

RMessageResponse_t RRtcLoginProcess::get(RMessage_t *msg)
{
    RRtc::RRtcMasterControl *ctrl = masterControl();
    RRtcLoginMgrBusiness *login = ctrl ? ctrl->loginManager() : nullptr;
    if (!msg || !login)
        return RMessageTool::make_code_response(msg ? *msg : RMessage_t(), 103, std::string());
    const std::string &e = msg->header.endpoint;
    if (e == RTopic::kRrazuvodaRappLoginLogindomain)
        return RMessageTool::make_code_response(*msg, 100, login->getDomain());
    if (e == RTopic::kRrazuvodaRappLoginServeraddress)
        return RMessageTool::make_code_response(*msg, 100, login->getServerAddress());
    if (e == RTopic::kRrazuvodaRappLoginOptions)
        return login->getUserOptions(msg);
    if (e == RTopic::kAppState)
        return login->getAppState(msg);
    RRtc::RRazUvodaCache *c = ctrl->cache();
    if (e == RTopic::kAppCmdLoginhomepage && c) {
        slothjson::RSingleValue_bool_t value;
        value.value = c->selectRestfulLoginRsp().iscmdloadhomepage != 0;
        return RMessageTool::make_code_response(*msg, 100, encoded(value));
    }
    if (e == RTopic::kEndpointWsStatusHeartError && c) {
        slothjson::RSingleValue_bool_t value;
        value.value = c->selectWSState();
        return RMessageTool::make_code_response(*msg, 100, encoded(value));
    }
    return RMessageTool::make_code_response(*msg, 103, std::string());
}

RMessageResponse_t RRtcLoginProcess::update(RMessage_t *msg)
{
    RRtc::RRtcMasterControl *ctrl = masterControl();
    RRtcLoginMgrBusiness *login = ctrl ? ctrl->loginManager() : nullptr;
    if (!msg || !login)
        return RMessageTool::make_code_response(msg ? *msg : RMessage_t(), 103, std::string());
    const std::string &e = msg->header.endpoint;
    if (e == RTopic::kRrazuvodaRappLoginCheckversion) {
        login->checkVersion(msg);
        return RMessageTool::noerror_result(*msg);
    }
    if (e == RTopic::kRrazuvodaRappLoginGetcheckcode) {
        login->getCheckCode(msg);
        // The request carries the account's password: not echoed.
        return RMessageTool::make_code_response(*msg, 100, std::string());
    }
    if (e == RTopic::kRrazuvodaRappLoginUpdateconfig) {
        login->updateConfig(msg);
        return RMessageTool::noerror_result(*msg);
    }
    if (e == RTopic::kRrazuvodaRappLoginCheckcertcode) {
        login->checkCertCode(msg);
        return RMessageTool::noerror_result(*msg);
    }
    if (e == RTopic::kRrazuvodaRappLoginServeraddress) {
        // The server typed in the login window is checked before the login
        // that follows it, on the same thread.
        login->checkServerAddress(msg);
        return RMessageTool::noerror_result(*msg);
    }
    if (e == RTopic::kRrazuvodaRappLoginLoginlogin) {
        login->loginIn(msg);
        return acceptedLogin<slothjson::RSMSLoginParam_t>(*msg);
    }
    if (e == RTopic::kRrazuvodaRappLoginSmsloginlogin) {
        login->SMSloginIn(msg);
        return acceptedLogin<slothjson::RSMSLoginParam_t>(*msg);
    }
    if (e == RTopic::kRrazuvodaRappLoginAdloginlogin) {
        login->ADloginIn(msg);
        return acceptedLogin<slothjson::RADLoginParam_t>(*msg);
    }
    if (e == RTopic::kRrazuvodaRappLoginOptions) {
        if (!login->updateUserOptions(msg->data))
            return RMessageTool::make_code_response(*msg, 103, std::string());
        ctrl->refreshAfterLoginOptions();
        // The data carries the session token: not echoed.
        return RMessageTool::make_code_response(*msg, 100, std::string());
    }
    if (e == RTopic::kHomepageQuit) {
        login->disConnectWs();
        login->cleancatcheterminal();
        login->cleancatcheClientCompanyConfig();
        if (msg->header.from == "systemsettingplugin")
            ctrl->push_msg(*msg);
        return RMessageTool::noerror_result(*msg);
    }
    if (e == RTopic::kRrazuvodaRappLoginConnectwsserver) {
        // The push login hands the address it computed and the login it
        // holds: both are kept before the connection opens, so the socket's
        // login and the requests that follow carry them. Without data the
        // address kept earlier is used.
        if (msg->data.empty())
            login->ConnectWs();
        else
            login->ConnectWs(msg->data);
        return RMessageTool::noerror_result(*msg);
    }
    if (e == RTopic::kRrazuvodaRappLoginWsserver) {
        slothjson::RSingleValue_string_t value;
        if (slothjson::load_from_string(msg->data, value) && ctrl->cache())
            ctrl->cache()->updateServiceId(value.value);
        return RMessageTool::noerror_result(*msg);
    }
    if (e == RTopic::kAppState)
        return login->updateAppState(msg);
    return RMessageTool::make_code_response(*msg, 103, std::string());
}

RMessageResponse_t RRtcLoginProcess::remove(RMessage_t *msg)
{
    RRtc::RRtcMasterControl *ctrl = masterControl();
    RRtcLoginMgrBusiness *login = ctrl ? ctrl->loginManager() : nullptr;
    if (!msg || !login)
        return RMessageTool::make_code_response(msg ? *msg : RMessage_t(), 103, std::string());
    const std::string &e = msg->header.endpoint;
    if (e == RTopic::kRrazuvodaRappLoginOptions) {
        login->deleteUserOptions(msg->data);
        return RMessageTool::make_code_response(*msg, 100, std::string());
    }
    if (e == RTopic::kRrazuvodaRappLoginConnectwsserver) {
        login->disConnectWs();
        return RMessageTool::noerror_result(*msg);
    }
    return RMessageTool::make_code_response(*msg, 103, std::string());
}

} // namespace Zq::RAppBusiness

// The cache before any Qt header: Qt's "slots" keyword would break it.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "rtcbusiness/shared/login/RRtcLoginProcess.h"

#include "messages/RADLoginParam_t.h"
#include "messages/RSMSLoginParam_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_string_t.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/login/RRtcLoginMgrBusiness.h"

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
         {"rrazuvoda:rapp:login:checkversion", "rrazuvoda:rapp:login:updateconfig",
          "rrazuvoda:rapp:login:downloadconfig", "rrazuvoda:rapp:login:checkcertcode",
          "rrazuvoda:rapp:login:logindomain", "rrazuvoda:rapp:login:serveraddress",
          "rrazuvoda:rapp:login:loginlogin", "rrazuvoda:rapp:login:smsloginlogin",
          "rrazuvoda:rapp:login:adloginlogin", "rrazuvoda:rapp:login:options", "homepage:quit",
          "rrazuvoda:rapp:login:connectwsserver", "app:state", "rrazuvoda:rapp:config:company",
          "rrazuvoda:rapp:config:companyv3", "rrazuvoda:rapp:login:getcheckcode"})
        add_can_process_endpoint(e);
}

RMessageResponse_t RRtcLoginProcess::get(RMessage_t *msg)
{
    RRtc::RRtcMasterControl *ctrl = masterControl();
    RRtcLoginMgrBusiness *login = ctrl ? ctrl->loginManager() : nullptr;
    if (!msg || !login)
        return RMessageTool::make_code_response(msg ? *msg : RMessage_t(), 103, std::string());
    const std::string &e = msg->header.endpoint;
    if (e == "rrazuvoda:rapp:login:logindomain")
        return RMessageTool::make_code_response(*msg, 100, login->getDomain());
    if (e == "rrazuvoda:rapp:login:serveraddress")
        return RMessageTool::make_code_response(*msg, 100, login->getServerAddress());
    if (e == "rrazuvoda:rapp:login:options")
        return login->getUserOptions(msg);
    if (e == "app:state")
        return login->getAppState(msg);
    RRtc::RRazUvodaCache *c = ctrl->cache();
    if (e == "app:cmd:loginhomepage" && c) {
        slothjson::RSingleValue_bool_t value;
        value.value = c->selectRestfulLoginRsp().iscmdloadhomepage != 0;
        return RMessageTool::make_code_response(*msg, 100, encoded(value));
    }
    if (e == "endpoint:ws:status:heart:error" && c) {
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
    if (e == "rrazuvoda:rapp:login:checkversion") {
        login->checkVersion(msg);
        return RMessageTool::noerror_result(*msg);
    }
    if (e == "rrazuvoda:rapp:login:getcheckcode") {
        login->getCheckCode(msg);
        // The request carries the account's password: not echoed.
        return RMessageTool::make_code_response(*msg, 100, std::string());
    }
    if (e == "rrazuvoda:rapp:login:updateconfig") {
        login->updateConfig(msg);
        return RMessageTool::noerror_result(*msg);
    }
    if (e == "rrazuvoda:rapp:login:checkcertcode") {
        login->checkCertCode(msg);
        return RMessageTool::noerror_result(*msg);
    }
    if (e == "rrazuvoda:rapp:login:serveraddress") {
        // The server typed in the login window is checked before the login
        // that follows it, on the same thread.
        login->checkServerAddress(msg);
        return RMessageTool::noerror_result(*msg);
    }
    if (e == "rrazuvoda:rapp:login:loginlogin") {
        login->loginIn(msg);
        return acceptedLogin<slothjson::RSMSLoginParam_t>(*msg);
    }
    if (e == "rrazuvoda:rapp:login:smsloginlogin") {
        login->SMSloginIn(msg);
        return acceptedLogin<slothjson::RSMSLoginParam_t>(*msg);
    }
    if (e == "rrazuvoda:rapp:login:adloginlogin") {
        login->ADloginIn(msg);
        return acceptedLogin<slothjson::RADLoginParam_t>(*msg);
    }
    if (e == "rrazuvoda:rapp:login:options") {
        if (!login->updateUserOptions(msg->data))
            return RMessageTool::make_code_response(*msg, 103, std::string());
        ctrl->refreshAfterLoginOptions();
        // The data carries the session token: not echoed.
        return RMessageTool::make_code_response(*msg, 100, std::string());
    }
    if (e == "homepage:quit") {
        login->disConnectWs();
        login->cleancatcheterminal();
        login->cleancatcheClientCompanyConfig();
        if (msg->header.from == "systemsettingplugin")
            ctrl->push_msg(*msg);
        return RMessageTool::noerror_result(*msg);
    }
    if (e == "rrazuvoda:rapp:login:connectwsserver") {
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
    if (e == "rrazuvoda:rapp:login:wsserver") {
        slothjson::RSingleValue_string_t value;
        if (slothjson::load_from_string(msg->data, value) && ctrl->cache())
            ctrl->cache()->updateServiceId(value.value);
        return RMessageTool::noerror_result(*msg);
    }
    if (e == "app:state")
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
    if (e == "rrazuvoda:rapp:login:options") {
        login->deleteUserOptions(msg->data);
        return RMessageTool::make_code_response(*msg, 100, std::string());
    }
    if (e == "rrazuvoda:rapp:login:connectwsserver") {
        login->disConnectWs();
        return RMessageTool::noerror_result(*msg);
    }
    return RMessageTool::make_code_response(*msg, 103, std::string());
}

} // namespace Zq::RAppBusiness

#include "rtcbusiness/shared/hub/RMsgLoginProcess.h"

#include "messages/RSingleValue_string_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

RMsgLoginProcess::RMsgLoginProcess()
{
    RMsgLoginProcess::initHandlers();
}

RMsgLoginProcess::~RMsgLoginProcess() = default;

void RMsgLoginProcess::initHandlers()
{
    clearHandlers();
}

slothjson::RMessageResponse_t RMsgLoginProcess::handleMessage(slothjson::RMessage_t *msg,
                                                              bool &notify)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    msg->header.traces.push_back(getSignName());
    return dispatch(this, msg, notify);
}

slothjson::RMessageResponse_t RMsgLoginProcess::get(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::nonsupport_result(slothjson::RMessage_t());
    RRtcMasterControl *ctrl = masterControl();
    RRtcLoginManagerSeam *login = ctrl ? ctrl->getLoginMgrBusiness() : nullptr;
    if (!login)
        return RMessageTool::nonsupport_result(*msg);
    const std::string &e = msg->header.endpoint;
    if (e == RTopic::kRrazuvodaRappLoginLogindomain)
        return RMessageTool::make_code_response(*msg, RMessage::eNoError, login->getDomain());
    if (e == RTopic::kRrazuvodaRappLoginServeraddress)
        return RMessageTool::make_code_response(*msg, RMessage::eNoError,
                                                login->getServerAddress());
    if (e == RTopic::kRrazuvodaRappLoginOptions)
        return login->getUserOptions(msg);
    return RMessageTool::nonsupport_result(*msg);
}

slothjson::RMessageResponse_t RMsgLoginProcess::update(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::nonsupport_result(slothjson::RMessage_t());
    RRtcMasterControl *ctrl = masterControl();
    RRtcLoginManagerSeam *login = ctrl ? ctrl->getLoginMgrBusiness() : nullptr;
    if (!login)
        return RMessageTool::nonsupport_result(*msg);
    const std::string &e = msg->header.endpoint;
    const slothjson::RMessageResponse_t ok = RMessageTool::make_code_response(
        *msg, RMessage::eNoError, RMessageTool::without_secrets(msg->data));
    const slothjson::RMessageResponse_t unable =
        RMessageTool::make_code_response(*msg, RMessage::eUnableProcess, std::string());
    if (e == RTopic::kRrazuvodaRappLoginCheckversion) {
        login->checkVersion(msg);
    } else if (e == RTopic::kRrazuvodaRappLoginUpdateconfig) {
        login->updateConfig(msg);
    } else if (e == RTopic::kRrazuvodaRappLoginCheckcertcode) {
        login->checkCertCode(msg);
    } else if (e == RTopic::kRrazuvodaRappLoginLoginlogin) {
        login->loginIn(msg);
    } else if (e == RTopic::kRrazuvodaRappLoginOptions) {
        if (!login->updateUserOptions(msg->data))
            return unable;
        login->getConferenceList(true);
        login->getRosters(true);
        login->getTermitList();
        login->getLives(true);
    } else if (e == RTopic::kRrazuvodaRappLoginConnectwsserver) {
        // The push login's own address and login first, as the router's
        // login process takes them; without data the kept address.
        if (msg->data.empty())
            login->ConnectWs();
        else
            login->ConnectWs(msg->data);
    } else if (e == RTopic::kRrazuvodaRappLoginWsserver) {
        slothjson::RSingleValue_string_t address;
        RRazUvodaCache *c = ctrl->cache();
        if (!c || !slothjson::load_from_string(msg->data, address))
            return unable;
        c->updateWsServer(address.value);
    } else {
        return unable;
    }
    return ok;
}

slothjson::RMessageResponse_t RMsgLoginProcess::remove(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::nonsupport_result(slothjson::RMessage_t());
    RRtcLoginManagerSeam *login =
        masterControl() ? masterControl()->getLoginMgrBusiness() : nullptr;
    if (!login || msg->header.endpoint != RTopic::kRrazuvodaRappLoginOptions)
        return RMessageTool::nonsupport_result(*msg);
    login->deleteUserOptions(msg->data);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError,
                                            RMessageTool::without_secrets(msg->data));
}

} // namespace RRtc
} // namespace Zq

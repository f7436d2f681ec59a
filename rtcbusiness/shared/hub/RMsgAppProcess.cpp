#include "rtcbusiness/shared/hub/RMsgAppProcess.h"

#include "messages/RSandripLoginRsp_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

RMsgAppProcess::RMsgAppProcess() = default;

RMsgAppProcess::~RMsgAppProcess() = default;

slothjson::RMessageResponse_t RMsgAppProcess::get(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::nonsupport_result(slothjson::RMessage_t());
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    if (!ctrl || !ctrl->getLoginMgrBusiness() || !c)
        return RMessageTool::nonsupport_result(*msg);
    slothjson::RSingleValue_bool_t value;
    if (msg->header.endpoint == RTopic::kAppCmdLoginhomepage)
        value.value = c->selectRestfulLoginRsp().iscmdloadhomepage != 0;
    else if (msg->header.endpoint == RTopic::kEndpointWsStatusHeartError)
        value.value = c->selectWSState();
    else
        return RMessageTool::nonsupport_result(*msg);
    slothjson::dump_to_string(value, msg->data);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError,
                                            RMessageTool::without_secrets(msg->data));
}

slothjson::RMessageResponse_t RMsgAppProcess::update(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::nonsupport_result(slothjson::RMessage_t());
    RRtcMasterControl *ctrl = masterControl();
    RRtcLoginManagerSeam *login = ctrl ? ctrl->getLoginMgrBusiness() : nullptr;
    if (!login)
        return RMessageTool::nonsupport_result(*msg);
    const std::string &e = msg->header.endpoint;
    if (e == RTopic::kRrazuvodaRappLoginLoginlogin) {
        login->loginIn(msg);
    } else if (e == RTopic::kHomepageQuit) {
        login->disConnectWs();
        login->cleancatcheterminal();
        if (msg->header.from == "systemsettingplugin")
            ctrl->push_msg(*msg);
    } else if (e == RTopic::kAppState) {
        return login->updateAppState(msg);
    } else {
        return RMessageTool::make_code_response(*msg, RMessage::eUnableProcess, std::string());
    }
    return RMessageTool::make_code_response(*msg, RMessage::eNoError,
                                            RMessageTool::without_secrets(msg->data));
}

slothjson::RMessageResponse_t RMsgAppProcess::remove(slothjson::RMessage_t *msg)
{
    return RMessageTool::nonsupport_result(msg ? *msg : slothjson::RMessage_t());
}

} // namespace RRtc
} // namespace Zq

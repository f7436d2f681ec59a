#include "rtcbusiness/shared/hub/RMsgRtcEnginesProcess.h"

#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

RMsgRtcEnginesProcess::RMsgRtcEnginesProcess()
{
    RMsgRtcEnginesProcess::initHandlers();
}

RMsgRtcEnginesProcess::~RMsgRtcEnginesProcess() = default;

void RMsgRtcEnginesProcess::initHandlers()
{
    clearHandlers();
    registerHandler(RTopic::kRoot, &RMsgRtcEnginesProcess::handleEngines);
}

std::string RMsgRtcEnginesProcess::getSignName()
{
    return "RMsgRtcEnginesProcess";
}

slothjson::RMessageResponse_t RMsgRtcEnginesProcess::handleMessage(slothjson::RMessage_t *msg,
                                                                   bool &notify)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    msg->header.traces.push_back(getSignName());
    return dispatch(this, msg, notify);
}

slothjson::RMessageResponse_t RMsgRtcEnginesProcess::handleEngines(slothjson::RMessage_t *msg,
                                                                   bool &notify)
{
    notify = true;
    RRtcPluginMgr *plugins = RRtcPluginMgr::instance();
    if (msg->header.action == RMessage::eActionGet)
        return plugins->getRazUvodaData(msg);
    if (msg->header.action == RMessage::eActionUpdate)
        return plugins->InitPluginMgr(msg);
    return RMessageTool::make_code_response(*msg, RMessage::eUnknow, std::string());
}

} // namespace RRtc
} // namespace Zq

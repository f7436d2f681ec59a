#include "rtcbusiness/shared/hub/RRtcGuiProcess.h"

#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

namespace {
const char *const kEndpoints[] = {RTopic::kRrazuvodaRappCmds, RTopic::kRrazuvodaRappCmdsType,
                                  RTopic::kRrazuvodaRappCmdsLogin};

slothjson::RMessageResponse_t nonsupport(const slothjson::RMessage_t *msg)
{
    return RMessageTool::nonsupport_result(msg ? *msg : slothjson::RMessage_t());
}
} // namespace

RRtcGuiProcess::RRtcGuiProcess(RRtcMasterControl *ctrl)
    : RRtcRoutedProcess(ctrl, "RRtcGuiProcess")
{
    RRtcGuiProcess::init_endpoints();
}

RRtcGuiProcess::~RRtcGuiProcess() = default;

void RRtcGuiProcess::init_endpoints()
{
    for (const char *e : kEndpoints)
        add_can_process_endpoint(e);
}

slothjson::RMessageResponse_t RRtcGuiProcess::get(slothjson::RMessage_t *msg)
{
    RRtcGuiManagerSeam *gui = masterControl() ? masterControl()->getGuiMgr() : nullptr;
    if (!msg || !gui || !isequal_endpoint(msg->header.endpoint, kEndpoints[1]))
        return nonsupport(msg);
    return gui->getCmdByType(msg);
}

slothjson::RMessageResponse_t RRtcGuiProcess::update(slothjson::RMessage_t *msg)
{
    RRtcGuiManagerSeam *gui = masterControl() ? masterControl()->getGuiMgr() : nullptr;
    if (!msg || !gui || !isequal_endpoint(msg->header.endpoint, kEndpoints[0]))
        return nonsupport(msg);
    if (!gui->updateCmds(msg->data))
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    return success_result(*msg, std::string());
}

slothjson::RMessageResponse_t RRtcGuiProcess::remove(slothjson::RMessage_t *msg)
{
    return nonsupport(msg);
}

} // namespace RRtc
} // namespace Zq

#include "rtcbusiness/shared/hub/RMsgVideoProcess.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

RMsgVideoProcess::RMsgVideoProcess()
{
    RMsgVideoProcess::initHandlers();
}

RMsgVideoProcess::~RMsgVideoProcess() = default;

void RMsgVideoProcess::initHandlers()
{
    clearHandlers();
    registerHandler(RTopic::kVideos, &RMsgVideoProcess::handleVideos);
    registerHandler(RTopic::kVideosMode, &RMsgVideoProcess::handleVideosMode);
    registerHandler(RTopic::kVideosId, &RMsgVideoProcess::handleVideosId);
}

std::string RMsgVideoProcess::getSignName()
{
    return "RMsgVideoProcess";
}

slothjson::RMessageResponse_t RMsgVideoProcess::handleMessage(slothjson::RMessage_t *msg,
                                                              bool &notify)
{
    rtraceLog(2, "************** [RMsgVideoProcess::handleMessage] begin **************");
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    msg->header.traces.push_back(getSignName());
    rtraceLog(2, "************** [RMsgVideoProcess::handleMessage] end **************");
    return dispatch(this, msg, notify);
}

slothjson::RMessageResponse_t RMsgVideoProcess::handleVideos(slothjson::RMessage_t *msg,
                                                             bool &notify)
{
    notify = true;
    RRazUvodaComponent *video = RRtcPluginMgr::instance()->getVideoComponet();
    if (video && msg->header.action == RMessage::eActionGet)
        return video->getVideoDeviceList(msg);
    return RMessageTool::nonsupport_result(*msg);
}

slothjson::RMessageResponse_t RMsgVideoProcess::handleVideosMode(slothjson::RMessage_t *msg,
                                                                 bool &notify)
{
    notify = true;
    RRazUvodaComponent *video = RRtcPluginMgr::instance()->getVideoComponet();
    if (video && msg->header.action == RMessage::eActionGet)
        return video->getVideoDeviceMode(msg);
    return RMessageTool::nonsupport_result(*msg);
}

slothjson::RMessageResponse_t RMsgVideoProcess::handleVideosId(slothjson::RMessage_t *msg,
                                                               bool &notify)
{
    notify = true;
    RRazUvodaComponent *video = RRtcPluginMgr::instance()->getVideoComponet();
    if (!video)
        return RMessageTool::nonsupport_result(*msg);
    switch (msg->header.action) {
    case RMessage::eActionGet:
        return video->get(msg);
    case RMessage::eActionUpdate:
        return video->update(msg);
    case RMessage::eActionRemove:
        return video->remove(msg);
    default:
        return RMessageTool::nonsupport_result(*msg);
    }
}

} // namespace RRtc
} // namespace Zq

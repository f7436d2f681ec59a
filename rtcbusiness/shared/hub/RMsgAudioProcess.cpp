#include "rtcbusiness/shared/hub/RMsgAudioProcess.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/components/RRtcAudioComponent.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

RMsgAudioProcess::RMsgAudioProcess()
{
    RMsgAudioProcess::initHandlers();
}

RMsgAudioProcess::~RMsgAudioProcess() = default;

void RMsgAudioProcess::initHandlers()
{
    clearHandlers();
    registerHandler(RTopic::kAudios, &RMsgAudioProcess::handleAudios);
    registerHandler(RTopic::kAudiosTest, &RMsgAudioProcess::handleAudiosTest);
}

std::string RMsgAudioProcess::getSignName()
{
    return "RMsgAudioProcess";
}

slothjson::RMessageResponse_t RMsgAudioProcess::handleMessage(slothjson::RMessage_t *msg,
                                                              bool &notify)
{
    rtraceLog(2, "************** [RMsgAudioProcess::handleMessage] begin **************");
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    msg->header.traces.push_back(getSignName());
    rtraceLog(2, "************** [RMsgAudioProcess::handleMessage] end **************");
    return dispatch(this, msg, notify);
}

slothjson::RMessageResponse_t RMsgAudioProcess::handleAudios(slothjson::RMessage_t *msg,
                                                             bool &notify)
{
    notify = true;
    RRtcAudioComponent *audio = RRtcPluginMgr::instance()->getAudioComponet();
    if (!audio)
        return RMessageTool::nonsupport_result(*msg);
    switch (msg->header.action) {
    case RMessage::eActionGet:
        return audio->get(msg);
    case RMessage::eActionUpdate:
        return audio->update(msg);
    case RMessage::eActionRemove:
        return audio->remove(msg);
    default:
        return RMessageTool::nonsupport_result(*msg);
    }
}

slothjson::RMessageResponse_t RMsgAudioProcess::handleAudiosTest(slothjson::RMessage_t *msg,
                                                                 bool &notify)
{
    notify = true;
    RRtcAudioComponent *audio = RRtcPluginMgr::instance()->getAudioComponet();
    if (audio && msg->header.action == RMessage::eActionGet)
        return audio->getTestRecordingLevel(msg);
    if (audio && msg->header.action == RMessage::eActionUpdate)
        return audio->audioTest(msg);
    return RMessageTool::nonsupport_result(*msg);
}

} // namespace RRtc
} // namespace Zq

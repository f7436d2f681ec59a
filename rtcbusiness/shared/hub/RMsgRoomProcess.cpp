#include "rtcbusiness/shared/hub/RMsgRoomProcess.h"

#include "messages/RShareOperate_t.h"
#include "messages/RSingleValue_int_t.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

RMsgRoomProcess::RMsgRoomProcess()
{
    RMsgRoomProcess::initHandlers();
}

RMsgRoomProcess::~RMsgRoomProcess() = default;

void RMsgRoomProcess::initHandlers()
{
    clearHandlers();
    registerHandler(RTopic::kRoom, &RMsgRoomProcess::handleRoom);
    registerHandler(RTopic::kRoomAudio, &RMsgRoomProcess::handleAudio);
    registerHandler(RTopic::kRoomVideo, &RMsgRoomProcess::handleVideo);
    registerHandler(RTopic::kRoomShare, &RMsgRoomProcess::handleShare);
}

std::string RMsgRoomProcess::getSignName()
{
    return "RMsgRoomProcess";
}

slothjson::RMessageResponse_t RMsgRoomProcess::handleMessage(slothjson::RMessage_t *msg,
                                                             bool &notify)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    msg->header.traces.push_back(getSignName());
    return dispatch(this, msg, notify);
}

slothjson::RMessageResponse_t RMsgRoomProcess::handleRoom(slothjson::RMessage_t *msg, bool &notify)
{
    notify = true;
    slothjson::RMessageResponse_t response = RMessageTool::nonsupport_result(*msg);
    RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet();
    if (!room)
        return response;
    switch (msg->header.action) {
    case RMessage::eActionGet:
        return room->getRoomInfo(msg);
    case RMessage::eActionUpdate:
        return room->enterRoom(msg);
    case RMessage::eActionRemove:
        return room->leaveRoom(msg);
    default:
        return response;
    }
}

slothjson::RMessageResponse_t RMsgRoomProcess::handleAudio(slothjson::RMessage_t *msg, bool &notify)
{
    notify = true;
    slothjson::RMessageResponse_t response = RMessageTool::nonsupport_result(*msg);
    RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet();
    if (!room)
        return response;
    if (msg->header.action == RMessage::eActionGet)
        return room->getAudioState(msg);
    if (msg->header.action != RMessage::eActionUpdate)
        return response;
    slothjson::RSingleValue_int_t value;
    if (!slothjson::load_from_string(msg->data, value))
        return RMessageTool::make_code_response(*msg, RMessage::eUnknow, "decode fail");
    if (value.value == 1)
        return room->startAudio(msg);
    if (value.value == 2)
        return room->stopAudio(msg);
    return response;
}

slothjson::RMessageResponse_t RMsgRoomProcess::handleVideo(slothjson::RMessage_t *msg, bool &notify)
{
    notify = true;
    RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet();
    if (room && msg->header.action == RMessage::eActionGet)
        return room->getVideoState(msg);
    return RMessageTool::nonsupport_result(*msg);
}

slothjson::RMessageResponse_t RMsgRoomProcess::handleShare(slothjson::RMessage_t *msg, bool &notify)
{
    // The share operations announce their outcome themselves.
    notify = false;
    slothjson::RMessageResponse_t response = RMessageTool::nonsupport_result(*msg);
    RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet();
    if (!room)
        return response;
    slothjson::RShareOperate_t operate;
    if (!slothjson::load_from_string(msg->data, operate))
        return RMessageTool::make_code_response(*msg, RMessage::eUnknow, "decode fail");
    if (msg->header.action == RMessage::eActionGet)
        return room->getShareState(msg);
    if (msg->header.action != RMessage::eActionUpdate)
        return response;
    switch (operate.shareoperate) {
    case 1:
        return room->startScreen(msg);
    case 2:
        return room->stopScreen(msg);
    case 3:
        return room->pauseScreen(msg);
    case 4:
        return room->resumeScreen(msg);
    case 5:
        return room->updateScreenConfig(msg);
    case 8:
        return room->agreeShareApply(msg);
    case 9:
        return room->disagreeShareApply(msg);
    default:
        return response;
    }
}

} // namespace RRtc
} // namespace Zq

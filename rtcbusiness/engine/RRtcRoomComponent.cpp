/*
 * Gives the room component its idle behaviour: state queries return fixed values, bus operations
 * return the preset reply, and neither touches the room record. Only the room action and the
 * gateway switch hold state that changes after construction. Both are atomics, so they can be set
 * and read from different threads without a lock, but they are independent and give no joint
 * snapshot.
 */
#include "rtcbusiness/engine/RRtcRoomComponent.h"

namespace Zq {
namespace RRtc {

RRtcRoomComponent::RRtcRoomComponent(slothjson::RRoomInfo_t *roomInfo)
    : m_roomInfo(roomInfo)
{}

RRtcRoomComponent::~RRtcRoomComponent() = default;

int RRtcRoomComponent::componetType() const
{
    // getRoomComponet casts whatever reports this number to RRtcRoomComponent, so it must stay
    // unique among the registered components.
    return eComponetRoom;
}

std::string RRtcRoomComponent::getSignName() const
{
    return "RRtcRoomComponent";
}

std::string RRtcRoomComponent::getRoomId()
{
    return std::string();
}

int RRtcRoomComponent::getRoomState()
{
    return 0;
}

void RRtcRoomComponent::setRoomAction(int action)
{
    // Any value is stored as given, without a range check, and replaces the previous one.
    m_roomAction = action;
}

bool RRtcRoomComponent::getProEnterRoom()
{
    return false;
}

void RRtcRoomComponent::setGatWayEnable(bool enable)
{
    m_gateWayEnable = enable;
}

bool RRtcRoomComponent::getGatWayEnable()
{
    // False until setGatWayEnable is first called with true.
    return m_gateWayEnable;
}

// The call has no effect: neither the user id nor the power is kept.
void RRtcRoomComponent::setTermVideoPower(uint64_t userId, int power)
{
    (void)userId;
    (void)power;
}

void RRtcRoomComponent::RspCommonInfoConfirm(const rudvane::RResult &result, int type,
                                             const std::string &data)
{
    (void)result;
    (void)type;
    (void)data;
}

int RRtcRoomComponent::putShareData(void *data, int length, const VimoroRtc::ZQMediaFormat &format)
{
    (void)data;
    (void)length;
    (void)format;
    // The frame is not read, so a null pointer or a zero length gets the same -1 as a full frame.
    return -1;
}

slothjson::RMessageResponse_t RRtcRoomComponent::getRoomInfo(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

slothjson::RMessageResponse_t RRtcRoomComponent::enterRoom(slothjson::RMessage_t *request)
{
    // The room state is not changed, so getRoomState still returns 0 after this call, and
    // repeating it makes no difference.
    return presetReply(request);
}

slothjson::RMessageResponse_t RRtcRoomComponent::leaveRoom(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

slothjson::RMessageResponse_t RRtcRoomComponent::getAudioState(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

slothjson::RMessageResponse_t RRtcRoomComponent::startAudio(slothjson::RMessage_t *request)
{
    // No audio state is recorded, so start and stop may come in any order or repeatedly with the
    // same kind of reply.
    return presetReply(request);
}

slothjson::RMessageResponse_t RRtcRoomComponent::stopAudio(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

slothjson::RMessageResponse_t RRtcRoomComponent::getVideoState(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

slothjson::RMessageResponse_t RRtcRoomComponent::getShareState(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

slothjson::RMessageResponse_t RRtcRoomComponent::startScreen(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

slothjson::RMessageResponse_t RRtcRoomComponent::stopScreen(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

slothjson::RMessageResponse_t RRtcRoomComponent::pauseScreen(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

slothjson::RMessageResponse_t RRtcRoomComponent::resumeScreen(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

slothjson::RMessageResponse_t RRtcRoomComponent::updateScreenConfig(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

slothjson::RMessageResponse_t RRtcRoomComponent::agreeShareApply(slothjson::RMessage_t *request)
{
    // The reply is the same one that disagreeShareApply gives, so a caller cannot tell the two
    // decisions apart by it.
    return presetReply(request);
}

slothjson::RMessageResponse_t RRtcRoomComponent::disagreeShareApply(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

} // namespace RRtc
} // namespace Zq

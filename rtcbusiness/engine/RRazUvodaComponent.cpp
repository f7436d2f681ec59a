#include "rtcbusiness/engine/RRazUvodaComponent.h"

namespace Zq {
namespace RRtc {

RRazUvodaComponent::RRazUvodaComponent(slothjson::RVideosDevInfo_t *devices)
    : m_devices(devices)
{}

RRazUvodaComponent::~RRazUvodaComponent() = default;

int RRazUvodaComponent::componetType() const
{
    return eComponetVideo;
}

std::string RRazUvodaComponent::getSignName() const
{
    return "RRazUvodaComponent";
}

void RRazUvodaComponent::changeCurrentVideoControlCmd(int termId, const std::string &text)
{
    (void)termId;
    (void)text;
}

slothjson::RMessageResponse_t RRazUvodaComponent::get(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

slothjson::RMessageResponse_t RRazUvodaComponent::update(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

slothjson::RMessageResponse_t RRazUvodaComponent::remove(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

slothjson::RMessageResponse_t RRazUvodaComponent::getVideoDeviceList(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

slothjson::RMessageResponse_t RRazUvodaComponent::getVideoDeviceMode(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

} // namespace RRtc
} // namespace Zq

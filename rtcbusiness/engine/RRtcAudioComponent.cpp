/*
 * Answers each audio request with the preset reply and reports no audio devices; the device record
 * given to the constructor is kept as a bare pointer and is not read or changed here.
 */
#include "rtcbusiness/engine/RRtcAudioComponent.h"

namespace Zq {
namespace RRtc {

RRtcAudioComponent::RRtcAudioComponent(slothjson::RAudioDeviceInfos_t *devices)
    : m_devices(devices)
{}

RRtcAudioComponent::~RRtcAudioComponent() = default;

int RRtcAudioComponent::componetType() const
{
    // RRtcPluginMgr finds the component by this number and then casts to this class unchecked, so
    // no other component may return it.
    return eComponetAudio;
}

std::string RRtcAudioComponent::getSignName() const
{
    return "RRtcAudioComponent";
}

void RRtcAudioComponent::init() {}

bool RRtcAudioComponent::IsHaveAudioDevices()
{
    return false;
}

slothjson::RMessageResponse_t RRtcAudioComponent::get(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

slothjson::RMessageResponse_t RRtcAudioComponent::update(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

slothjson::RMessageResponse_t RRtcAudioComponent::remove(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

slothjson::RMessageResponse_t RRtcAudioComponent::audioTest(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

slothjson::RMessageResponse_t
RRtcAudioComponent::getTestRecordingLevel(slothjson::RMessage_t *request)
{
    return presetReply(request);
}

} // namespace RRtc
} // namespace Zq

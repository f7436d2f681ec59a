#include "rtcbusiness/shared/hub/RRtcDeviceProcess.h"

#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

namespace {} // namespace

RRtcDeviceProcess::RRtcDeviceProcess(RRtcMasterControl *ctrl)
    : RRtcRoutedProcess(ctrl, "RRtcDeviceProcess")
{}

RRtcDeviceProcess::~RRtcDeviceProcess() = default;

slothjson::RMessageResponse_t RRtcDeviceProcess::get(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    RRtcAudioManagerSeam *audio =
        masterControl() ? masterControl()->audiosManagerBusiness() : nullptr;
    if (!audio || msg->header.endpoint == RTopic::kActionDeviceCamerasNotify)
        return RMessageTool::nonsupport_result(*msg);
    if (msg->header.endpoint == RTopic::kActionDeviceAudioState)
        return audio->getAudioState(msg);
    return audio->get(msg);
}

slothjson::RMessageResponse_t RRtcDeviceProcess::update(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    RRtcAudioManagerSeam *audio =
        masterControl() ? masterControl()->audiosManagerBusiness() : nullptr;
    if (!audio || msg->header.endpoint == RTopic::kActionDeviceCamerasNotify ||
        msg->header.endpoint == RTopic::kActionDeviceAudioState)
        return RMessageTool::nonsupport_result(*msg);
    return audio->update(msg);
}

slothjson::RMessageResponse_t RRtcDeviceProcess::remove(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    return RMessageTool::nonsupport_result(*msg);
}

} // namespace RRtc
} // namespace Zq

// The conference-state manager's camera operations of the older device
// door: a preview opened and closed through the video capture-device
// manager, the open and close of a listed device (not carried out here),
// the stored profile and the cache's camera list.

#include "messages/RDevice_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RVideoOptions_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <string>

namespace Zq::RRtc {

using RMessage::RMessageTool;

namespace {

// Capture cards are switched through their inputs, never previewed here.
constexpr int kCaptureCard = 43;
constexpr int kClose = 1;
constexpr int kOpen = 2;

slothjson::RMessageResponse_t echo(const slothjson::RMessage_t &msg, unsigned code)
{
    return RMessageTool::make_code_response(msg, code, msg.data);
}

} // namespace

slothjson::RMessageResponse_t RRtcConfStateMgrBusiness::cameraPreview(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RVideoOptions_t options;
    if (!slothjson::load_from_string(msg->data, options))
        return echo(*msg, RMessage::eParamError);
    const int wanted = options.video.options.state;
    // Only closing (1) and opening (2) are asked for; anything else is a
    // request this door cannot carry out.
    if (options.video.type == kCaptureCard || (wanted != kClose && wanted != kOpen))
        return echo(*msg, RMessage::eParamError);
    RRtcMasterControl *ctrl = masterCtrl();
    RRtcVideoManagerSeam *videos = ctrl ? ctrl->getVideoManager() : nullptr;
    const int result = !videos            ? -1
                       : wanted == kClose ? videos->closeDev(options)
                                          : videos->openDev(options);
    rtraceLog(2, "RRtcConfStateMgrBusiness::cameraPreview state:{0} result:{1}", wanted, result);
    // The engine's codes other than 0 are refusals too (an empty device id,
    // a device it does not support): none of them opened or closed it.
    if (result != 0)
        return echo(*msg, RMessage::eParamError);
    // The camera list shows what the preview did; the state alone changes,
    // so an edit of the list under way elsewhere is not overwritten.
    if (RRazUvodaCache *c = cache()) {
        const slothjson::RDevice_t known = c->selectVideoDevice(options.video.options.uniqename);
        if (known.options.id >= 0 && !options.video.options.uniqename.empty())
            c->updateVideosState(known.options.id, wanted);
    }
    return echo(*msg, RMessage::eNoError);
}

namespace {

slothjson::RMessageResponse_t listedDevice(RRazUvodaCache *cache, const slothjson::RMessage_t &msg,
                                           const char *what)
{
    slothjson::RDevice_t device;
    if (!slothjson::load_from_string(msg.data, device))
        return echo(msg, RMessage::eParamError);
    bool listed = false;
    if (cache)
        for (const slothjson::RDevice_t &d : cache->selectVideoDevices().devices)
            listed = listed || d.options.id == device.options.id;
    rtraceLog(2, "RRtcConfStateMgrBusiness::{0} id:{1} listed:{2}", what, device.options.id,
              listed);
    // This door opens and closes no device: the camera manager does.
    return RMessageTool::nonsupport_result(msg);
}

} // namespace

slothjson::RMessageResponse_t RRtcConfStateMgrBusiness::videoDeviceOpen(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    return listedDevice(cache(), *msg, "videoDeviceOpen");
}

slothjson::RMessageResponse_t RRtcConfStateMgrBusiness::videoDeviceClose(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    return listedDevice(cache(), *msg, "videoDeviceClose");
}

slothjson::RMessageResponse_t RRtcConfStateMgrBusiness::setProfile(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RSingleValue_int_t body;
    RRazUvodaCache *c = cache();
    if (c && slothjson::load_from_string(msg->data, body))
        c->updateProfile(body.value);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

int RRtcConfStateMgrBusiness::updateVideoList(const slothjson::RDevices_t &devices)
{
    if (RRazUvodaCache *c = cache())
        c->updateVideoDevices(devices);
    return 0;
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::videoDeviceNamesList(slothjson::RMessage_t *msg)
{
    return RMessageTool::nonsupport_result(msg ? *msg : slothjson::RMessage_t());
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::getvideoDeviceStatus(slothjson::RMessage_t *msg)
{
    return RMessageTool::nonsupport_result(msg ? *msg : slothjson::RMessage_t());
}

} // namespace Zq::RRtc

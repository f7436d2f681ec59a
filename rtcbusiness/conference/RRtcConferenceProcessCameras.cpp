// The conference process's camera-list topics: the list built, a camera
// plugged in or pulled out, each handed to the master control's camera
// manager; the mode manager then lays the own cameras out again.

#include "messages/RDevice_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/hub/RMessageTool.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"

namespace Zq::RRtc {

using RMessage::RMessageTool;
using P = RRtcConferenceProcess;

slothjson::RMessageResponse_t P::camera_init(slothjson::RMessage_t *msg)
{
    RRtcCameraManagerSeam *cameras =
        masterControl() ? masterControl()->cameraManagerBusiness() : nullptr;
    if (!cameras)
        return nonsupport(msg);
    return cameras->cameraInit(msg);
}

slothjson::RMessageResponse_t P::camera_topic(slothjson::RMessage_t *msg)
{
    RRtcMasterControl *ctrl = masterControl();
    RRtcCameraManagerSeam *cameras = ctrl ? ctrl->cameraManagerBusiness() : nullptr;
    if (!cameras)
        return nonsupport(msg);
    // The preview's close is the idle terminal's; in a meeting the
    // conference's camera stays as it is.
    if (msg->header.endpoint == "action:device:camera:id:close:preview") {
        RRazUvodaCache *c = ctrl->cache();
        if (!c || c->selectConfActivity() != 0)
            return nonsupport(msg);
    }
    return cameras->cameraTopic(msg);
}

slothjson::RMessageResponse_t P::update_device_camera(slothjson::RMessage_t *msg)
{
    slothjson::RDevice_t camera;
    if (!slothjson::load_from_string(msg->data, camera))
        return unable(msg);
    RRtcMasterControl *ctrl = masterControl();
    RRtcCameraManagerSeam *cameras = ctrl ? ctrl->cameraManagerBusiness() : nullptr;
    if (cameras && camera.options.id != -1) {
        cameras->videoDeviceadd(camera);
        if (RRtcModeManagerSeam *modes = ctrl->getModeMgr())
            modes->updateVideos();
    }
    return success_result(*msg);
}

slothjson::RMessageResponse_t P::remove_device_camera(slothjson::RMessage_t *msg)
{
    // The engine's own removal notices are not taken here.
    if (msg->header.from == "razuvoda")
        return unable(msg);
    rtraceLog(2, "RRtcConferenceProcess::remove ");
    RRtcMasterControl *ctrl = masterControl();
    RRtcCameraManagerSeam *cameras = ctrl ? ctrl->cameraManagerBusiness() : nullptr;
    if (!cameras)
        return nonsupport(msg);
    const int code = cameras->videoDeviceremove(msg);
    rtraceLog(2, "RRtcConferenceProcess::remove cameras end");
    if (code == RMessage::eNoError) {
        if (RRtcModeManagerSeam *modes = ctrl->getModeMgr())
            modes->updateVideos();
        return success_result(*msg);
    }
    if (code == RMessage::eParamError)
        return RMessageTool::paramerror_result(*msg);
    if (code != RMessage::eRtcEngine)
        return success_result(*msg);
    return RMessageTool::make_error_response(
        *msg, RMessage::eRtcEngine, 1,
        msg->header.from == "client:pad" ? "UnRegisterNetCamera" : "RemoveNewVideoSource",
        std::string());
}

} // namespace Zq::RRtc

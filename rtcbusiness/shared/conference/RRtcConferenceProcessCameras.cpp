// The conference process's camera-list topics: the list built, a camera
// plugged in or pulled out, each handed to the master control's camera
// manager; the mode manager then lays the own cameras out again.

#include "messages/RDevice_t.h"
#include "messages/RLockVideoOptions_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <vector>

namespace Zq::RRtc {

using RMessage::RMessageTool;
using P = RRtcConferenceProcess;

// Passes camera requests from the message hub to the master control's camera manager and turns the
// manager's result codes into replies. Adding a camera, or removing one successfully, also asks
// the mode manager to refresh its videos, after the camera manager has done its part. A removal
// takes one more step in between: the cache's locked-video record is checked for the lost camera,
// so the lock is settled before the videos are refreshed.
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
    if (msg->header.endpoint == RTopic::kActionDeviceCameraIdClosePreview) {
        // Only the close-preview topic passes this gate: a missing cache or a nonzero conference
        // activity refuses it, while other topics go straight to the manager.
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
    // An id of -1 stands for no usable camera. Such a message, like one arriving with no camera
    // manager, adds nothing yet is still answered with success.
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
    slothjson::RDevice_t removed;
    // Decoding serves only the lock release below. The manager gets the raw message either way, so
    // a body that does not decode can still remove a camera, but no lock is touched.
    const bool decoded = slothjson::load_from_string(msg->data, removed);
    const int code = cameras->videoDeviceremove(msg);
    rtraceLog(2, "RRtcConferenceProcess::remove cameras end");
    if (decoded && code == RMessage::eNoError)
        releaseLockedVideo(removed.options.id);
    if (code == RMessage::eNoError) {
        if (RRtcModeManagerSeam *modes = ctrl->getModeMgr())
            modes->updateVideos();
        return success_result(*msg);
    }
    if (code == RMessage::eParamError)
        return RMessageTool::paramerror_result(*msg);
    // Codes other than a parameter error or an engine error are answered as success, though
    // without the video refresh above.
    if (code != RMessage::eRtcEngine)
        return success_result(*msg);
    return RMessageTool::make_error_response(
        *msg, RMessage::eRtcEngine, 1,
        msg->header.from == "client:pad" ? "UnRegisterNetCamera" : "RemoveNewVideoSource",
        std::string());
}

void P::releaseLockedVideo(int videoId)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    if (!c)
        return;
    const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    slothjson::RLockVideoOptions_t lock = c->selectLockVideo();
    // The sign is tested before the cast, since a negative id would otherwise become a large
    // unsigned number. Locks on other terminals are left alone.
    if (lock.termid <= 0 || static_cast<std::uint32_t>(lock.termid) != own || lock.videoids.empty())
        return;
    rtraceLog(2, "RRtcConferenceProcess::remove lockTerm begin");
    std::vector<int> left;
    // With locked ids 1 and 2 and camera 2 removed, only 1 is left.
    for (int id : lock.videoids)
        if (id != videoId)
            left.push_back(id);
    // A terminal that is not master writes the shortened list back, even when it is empty. A
    // master with ids still left changes nothing here.
    if (!c->isMaster()) {
        lock.videoids.assign(left.begin(), left.end());
        c->updateLockVideo(lock);
    } else if (left.empty()) {
        // The chair's own locked camera went: the focus moves to the
        // terminal's primary video.
        if (RRtcConfStateMgrBusiness *conf = confMgr())
            conf->setFocusVideo(own, c->termState(own).selectPrimryVideoId());
    }
}

} // namespace Zq::RRtc

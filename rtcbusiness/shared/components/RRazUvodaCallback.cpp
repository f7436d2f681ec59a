#include "rtcbusiness/shared/components/RRazUvodaCallback.h"

#include "messages/RVideoDevState_t.h"
#include "messages/RVideoRspInfo_t.h"
#include "messages/RVideosDevInfo_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/components/RRtcEngieSignals.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/components/RRtcTermCallback.h"
#include "rtcbusiness/shared/conference/RRoomTmrDataProxy.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <cstddef>
#include <list>

namespace Zq {
namespace RRtc {

namespace {

// The running-status class in which the room hears whether the terminal
// has a camera.
constexpr int kCameraPresenceStatus = 4;
// The device states of a camera report.
constexpr int kCameraArrived = 0;
constexpr int kCameraLeft = 1;

bool isOwn(uint64_t userId)
{
    RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet();
    return room && static_cast<uint64_t>(static_cast<int64_t>(room->getOwerSuId())) == userId;
}

// The engine's fixed-size text field up to its end or its first zero.
std::string fieldText(const char *field, std::size_t size)
{
    std::size_t length = 0;
    while (length < size && field[length] != '\0')
        ++length;
    return std::string(field, length);
}

bool listed(const slothjson::RVideosDevInfo_t &cameras, const std::string &deviceId)
{
    for (const slothjson::RVideoDevInfo_t &camera : cameras.videsInfo)
        if (camera.devid == deviceId)
            return true;
    return false;
}

// What the room hears of the own camera's presence.
void announceCamera(int value, const std::string &text)
{
    if (RRtcRoomEngine *engine = RRtcEnginePort::roomEngine())
        engine->runningStatusNotify(kCameraPresenceStatus, value, text);
}

// The meeting's capture follows the cameras: the last one gone leaves
// channel 0 without a camera; an arriving one takes the channel when it is
// the configured camera, or when nothing else is there to capture; the
// channel's own camera gone hands it to the first remaining one. A camera
// taken this way starts closed, the user opens it. A new capture camera
// publishes the own cameras again over the room's camera table; the device
// business, which follows the engine from the master control's set-up and
// so hears the report before this callback, has already listed the plugged
// camera there by then, and the table keeps its name.
void followCameraChange(RRazUvodaComponent &video, const std::string &deviceId, int state)
{
    const slothjson::RVideosDevInfo_t cameras = video.getCameraDevices(true);
    const std::string configured = RRazUvodaComponent::getDefaultVideoDeviceByStremId(0);
    const std::string current = video.getCurrentVideoDeviceId();
    std::string captured;
    video.getCaptureDevice(0, captured);
    RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet();
    if (cameras.videsInfo.empty()) {
        video.setCaptureDevice(0, std::string(), false);
        if (room)
            video.updateCameraState(
                static_cast<uint64_t>(static_cast<int64_t>(room->getOwerSuId())), 0, 0);
        announceCamera(0, "unExist");
        if (room && RRoomTmrDataProxy::instance()->localIsLockType())
            if (RRtcEnginePort *port = RRtcEnginePort::installed())
                if (Zq::RRtcEngieSignals *hub = port->engineSignals())
                    hub->onUnLockVideo(room->getOwerTermId(), std::list<int>());
        return;
    }
    const std::string &first = cameras.videsInfo.front().devid;
    const bool singleCamera = video.getVideoDeviceMode() == 1;
    if (state == kCameraArrived && (configured != current || current.empty())) {
        if (listed(cameras, configured)) {
            const int kept = video.getDefaultVideoDeviceState(configured);
            video.setCaptureDevice(0, configured, true);
            if (kept == 2)
                video.muteVideo(0);
        } else if (!listed(cameras, current) && captured.empty() && singleCamera) {
            video.setCaptureDevice(0, first, false);
            video.muteVideo(0);
            announceCamera(1, "Exist");
        }
    } else if (state == kCameraLeft && singleCamera &&
               (captured.empty() ? current : captured) == deviceId) {
        // The engine lets go of a camera it loses before it reports it:
        // with the channel left empty, the camera the channel was bound to
        // tells whether it was the meeting's.
        video.setCaptureDevice(0, first, false);
        video.muteVideo(0);
    }
}

std::string videoNotice(uint64_t userId, int streamId, int state)
{
    slothjson::RVideoRspInfo_t info;
    info.userid = userId;
    info.streamid = streamId;
    info.state = state;
    std::string data;
    slothjson::dump_to_string(info, data);
    return data;
}

} // namespace

void RRazUvodaCallback::onUserVideoStart(uint64_t userId, int streamId,
                                         VimoroRtc::ZQVideoProfileType)
{
    onUserVideoUnmute(userId, streamId);
}

void RRazUvodaCallback::onUserVideoStop(uint64_t userId, int streamId)
{
    onUserVideoMute(userId, streamId);
}

void RRazUvodaCallback::onUserVideoMute(uint64_t userId, int streamId)
{
    // The camera is off whatever the engine answers to stopping it (it may
    // have stopped the stream itself): the records and the room follow the
    // report first.
    if (RRazUvodaComponent *video = RRtcPluginMgr::instance()->getVideoComponet()) {
        video->updateCameraState(userId, streamId, 2);
        if (isOwn(userId))
            video->muteVideo(streamId);
    }
    const std::string data = videoNotice(userId, streamId, 2);
    rtraceLog(2, "[RRazUvodaCallback::onUserVideoMute end] : videoRspInfo_t:{0}________________",
              data);
    RRtcTermCallback::sendAsynRspMessage(RTopic::kVideosId, data, getSignName());
}

void RRazUvodaCallback::onUserVideoUnmute(uint64_t userId, int streamId)
{
    if (isOwn(userId)) {
        RRazUvodaComponent *video = RRtcPluginMgr::instance()->getVideoComponet();
        const int code = video ? video->unmuteVideo(streamId) : 0;
        if (code != 0) {
            rtraceLog(2,
                      "[RRazUvodaCallback::onUserVideoUnmute::open video error ] : "
                      "code:{0}________________",
                      code);
            return;
        }
    }
    if (RRazUvodaComponent *video = RRtcPluginMgr::instance()->getVideoComponet())
        video->updateCameraState(userId, streamId, 1);
    const std::string data = videoNotice(userId, streamId, 1);
    rtraceLog(2, "[RRazUvodaCallback::onUserVideoUnmute end] : videoRspInfo_t:{0}________________",
              data);
    RRtcTermCallback::sendAsynRspMessage(RTopic::kVideosId, data, getSignName());
}

void RRazUvodaCallback::onVideoStreamErrorConfirm(int streamId, VimoroRtc::ZQVideoError error)
{
    rtraceLog(2,
              "[RRazUvodaCallback::onVideoStreamErrorConfirm] : streamId: {0}, errorInfo: "
              "{1}________________",
              streamId, static_cast<int>(error));
    if (RRazUvodaComponent *video = RRtcPluginMgr::instance()->getVideoComponet())
        video->muteVideo(streamId);
    slothjson::RVideoRspInfo_t info;
    info.code = static_cast<int>(error);
    info.streamid = streamId;
    std::string data;
    slothjson::dump_to_string(info, data);
    RRtcTermCallback::sendAsynRspMessage(RTopic::kVideosId, data, getSignName());
}

void RRazUvodaCallback::onVideoDeviceStateChanged(VimoroRtc::ZQVideoDevInfo info,
                                                  VimoroRtc::ZQVideoDeviceType type,
                                                  VimoroRtc::ZQVideoDeviceState state)
{
    slothjson::RVideoDevState_t notice;
    notice.videoInfo.devid = fieldText(info.id, sizeof info.id);
    notice.videoInfo.devname = fieldText(info.name, sizeof info.name);
    notice.type = static_cast<int>(type);
    notice.state = static_cast<int>(state);
    rtraceLog(2,
              "[RRazUvodaCallback::onVideoDeviceStateChanged] : deviceID:{0}, deviceState: "
              "{1}________________",
              notice.videoInfo.devid, notice.state);
    // The component's camera record is read again first: whoever hears the
    // report and asks for the cameras gets the list with the change.
    if (RRazUvodaComponent *video = RRtcPluginMgr::instance()->getVideoComponet())
        followCameraChange(*video, notice.videoInfo.devid, notice.state);
    std::string data;
    slothjson::dump_to_string(notice, data);
    RRtcTermCallback::sendAsynRspMessage(RTopic::kVideosChange, data, getSignName());
}

} // namespace RRtc
} // namespace Zq

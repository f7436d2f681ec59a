#include "rtcbusiness/enginebridge/RRazUvodaCallback.h"

#include "messages/RVideoDevState_t.h"
#include "messages/RVideoRspInfo_t.h"
#include "messages/RVideosDevInfo_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/enginebridge/RRazUvodaComponent.h"
#include "rtcbusiness/enginebridge/RRtcPluginMgr.h"
#include "rtcbusiness/enginebridge/RRtcRoomComponent.h"
#include "rtcbusiness/enginebridge/RRtcTermCallback.h"
#include "rtcbusiness/enginebridge/RRtcTermStateHelper.h"
#include "rtcbusiness/hub/RMessageTopics.h"

#include <cstddef>

namespace Zq {
namespace RRtc {

namespace {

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
    RRtcTermStateHelper::setCameraState(static_cast<int>(userId), 1);
    if (isOwn(userId))
        if (RRazUvodaComponent *video = RRtcPluginMgr::instance()->getVideoComponet())
            video->muteVideo(streamId);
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
    RRtcTermStateHelper::setCameraState(static_cast<int>(userId), 2);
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
        video->getCameraDevices(true);
    std::string data;
    slothjson::dump_to_string(notice, data);
    RRtcTermCallback::sendAsynRspMessage(RTopic::kVideosChange, data, getSignName());
}

} // namespace RRtc
} // namespace Zq

/*
 * Turns calls on video streams and screen layouts into bus messages. Stream changes share
 * streamRequest, which sends one record with an action number as an update; device reads use
 * readValue or readCameraList; layout calls use the routeMessage pair on the layout topics.
 * Records are encoded to text on the way out and replies decoded on the way back. The callback is
 * kept here for getCallBack and also given to the engine object, which uses it for frames.
 */
#include "rtcbusiness/meeting/facade/RVideoStreamMgrImp.h"

#include "messages/Lurmont_t.h"
#include "messages/RMessage_t.h"
#include "messages/RScreens_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RSingleValue_string_t.h"
#include "messages/RVideoReqParam_t.h"
#include "messages/RVideosDevInfo_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RVideoRequests.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace RTopic = Zq::RRtc::RTopic;

namespace rudvane {

namespace {

using videorequests::encoded;
using videorequests::readCameraList;
using videorequests::readValue;
using Zq::RRtc::RTopic::kVideos;
using Zq::RRtc::RTopic::kVideosId;
using Zq::RRtc::RTopic::kVideosMode;

const std::string kScreensFinished = RTopic::kEpLayoutLayoutsScreensFinished;

RRazUvodasEngineImp *hub()
{
    return RRazUvodasEngineImp::instance();
}

// The callers here use action 1 to start, 2 to stop, 3 to mute, 4 to unmute and 5 to change the
// camera. Actions that concern neither profile nor camera leave the defaults: stopVideo(3) sends
// stream 3, action 2 and profile -1.
RResult streamRequest(int streamId, int action, int profile = -1,
                      const std::string &deviceId = std::string())
{
    slothjson::RVideoReqParam_t body;
    body.streamid = streamId;
    body.videoaction = action;
    body.videoprofiletype = profile;
    body.videoid = deviceId;
    return hub()->sendMessage(kVideosId, encoded(body), Zq::RMessage::eActionUpdate);
}

} // namespace

void RVideoStreamMgrImp::setCallBack(RVideoStreamCallBack *callBack)
{
    // The pointer is held in two places that must agree: this one answers getCallBack, and the
    // engine object's decides where frames go.
    m_callBack.store(callBack);
    // A null callback clears the frame target too, so no frame reaches a
    // callback the caller has withdrawn.
    RRazUvodasEngineImp::instance()->setVideoStreamCallBack(callBack);
}

RVideoStreamCallBack *RVideoStreamMgrImp::getCallBack()
{
    return m_callBack.load();
}

RResult RVideoStreamMgrImp::getDevMode(int &mode)
{
    rtraceLog(2, "************** [RVideoStreamMgrImp::getDevMode] begin **************");
    slothjson::RSingleValue_int_t reply;
    const RResult result = readValue(kVideosMode, std::string(), reply);
    // Written only on success, so after a failed read the caller's mode still holds its old value.
    if (result.bSuccess)
        mode = reply.value;
    rtraceLog(2, "************** [RVideoStreamMgrImp::getDevMode] end, result:{0} **************",
              result.bSuccess);
    return result;
}

RResult RVideoStreamMgrImp::getDevList(std::list<RVideoInfo> &list)
{
    rtraceLog(2, "************** [RVideoStreamMgrImp::getDevList] begin **************");
    // The question carries no stream id: the list covers the cameras as a whole and is the same
    // one RVideoDeviceMgrImp::getDevList reads. The caller's list is replaced, not extended.
    const RResult result = readCameraList(list);
    rtraceLog(2, "************** [RVideoStreamMgrImp::getDevList] end, result:{0} **************",
              result.bSuccess);
    return result;
}

RResult RVideoStreamMgrImp::startVideo(int streamId, int profileType)
{
    rtraceLog(2, "RVideoStreamMgrImp::startVideo streamId{0}, profileType {1}", streamId,
              profileType);
    return streamRequest(streamId, 1, profileType);
}

RResult RVideoStreamMgrImp::startVideo(int streamId, void *, int profileType)
{
    rtraceLog(2, "RVideoStreamMgrImp::startVideo streamId{0}", streamId);
    startVideo(streamId, profileType);
    return RResult();
}

RResult RVideoStreamMgrImp::stopVideo(int streamId)
{
    rtraceLog(2, "RVideoStreamMgrImp::stopVideo streamId{0}", streamId);
    return streamRequest(streamId, 2);
}

RResult RVideoStreamMgrImp::muteVideo(int streamId)
{
    rtraceLog(2, "RVideoStreamMgrImp::muteVideo streamId{0}", streamId);
    return streamRequest(streamId, 3);
}

RResult RVideoStreamMgrImp::unmuteVideo(int streamId)
{
    rtraceLog(2, "RVideoStreamMgrImp::unmuteVideo streamId{0}", streamId);
    return streamRequest(streamId, 4);
}

RResult RVideoStreamMgrImp::setCurrentDevice(int streamId, const std::string &deviceId)
{
    rtraceLog(2, "************** [RVideoStreamMgrImp::setCurrentDevice] begin **************");
    rtraceLog(2, "RVideoStreamMgrImp::setCurrentDevice streamId{0}, deviceId {1}", streamId,
              deviceId);
    // The profile is spelled out as -1 only to reach the device id behind it in the argument list;
    // this action concerns the camera alone.
    const RResult result = streamRequest(streamId, 5, -1, deviceId);
    rtraceLog(2,
              "************** [RVideoStreamMgrImp::setCurrentDevice] end, result:{0} "
              "**************",
              result.bSuccess);
    return result;
}

RResult RVideoStreamMgrImp::getCurrentDevice(int streamId, std::string &deviceId)
{
    rtraceLog(2, "************** [RVideoStreamMgrImp::getCurrentDevice] begin **************");
    slothjson::RVideoReqParam_t body;
    // With only the stream filled in, the get asks which camera this stream uses; other streams
    // may have different ones.
    body.streamid = streamId;
    slothjson::RSingleValue_string_t reply;
    const RResult result = readValue(kVideosId, encoded(body), reply);
    if (result.bSuccess)
        deviceId = reply.value;
    rtraceLog(2,
              "************** [RVideoStreamMgrImp::getCurrentDevice] end, result:{0} "
              "**************",
              result.bSuccess);
    return result;
}

RResult RVideoStreamMgrImp::reserved(int, int, int, int, int)
{
    return RResult();
}

RResult RVideoStreamMgrImp::subscribeVideo(uint64_t, RRtcRenderSink *)
{
    return RResult();
}

RResult RVideoStreamMgrImp::setScreens(const std::list<RScreenSetting> &screens)
{
    // The current screens are read first because the update below sends the whole record back:
    // whatever the caller does not mention has to return as it was read.
    const slothjson::RMessageResponse_t reply = hub()->routeMessageRsp(
        RTopic::kEpLayoutLayoutsScreens, std::string(), Zq::RMessage::eActionGet);
    slothjson::RScreens_t current;
    if (reply.result.code != Zq::RMessage::eNoError ||
        !slothjson::load_from_string(reply.data, current))
        return RResult();
    // Screens are matched by id, and the flag is inverted: a setting for screen 2 with visible
    // false sets is_hidden to true on screen 2. A setting whose id matches no screen changes
    // nothing, and if an id is repeated the last setting wins.
    for (const RScreenSetting &setting : screens)
        for (slothjson::RScreen_t &screen : current.screens)
            if (screen.id == setting.screenId)
                screen.options.is_hidden = !setting.visible;
    return hub()->routeMessage(RTopic::kEpLayoutLayoutsScreens, encoded(current),
                               Zq::RMessage::eActionUpdate);
}

RResult RVideoStreamMgrImp::getScreensAndModes(std::string &)
{
    hub()->routeMessageRsp(RTopic::kEpLayoutLayoutsScreens, std::string(),
                           Zq::RMessage::eActionGet);
    hub()->routeMessageRsp(RTopic::kEpLayoutLayoutsModes, std::string(), Zq::RMessage::eActionGet);
    return RResult();
}

RResult RVideoStreamMgrImp::screensFinished()
{
    // The message has no body; the topic alone says what happened.
    return hub()->routeMessage(kScreensFinished, std::string(), Zq::RMessage::eActionUpdate);
}

RResult RVideoStreamMgrImp::setGeometry(const RRtcLayoutInfo &layout)
{
    slothjson::Lurmont_t body;
    body.modeid = layout.modeId;
    body.pri = layout.pri;
    // The layout always starts at the origin and only its size comes from the caller: 1920 by 1080
    // is sent as top left 0, 0 with w 1920 and h 1080.
    body.geo.top_left.x = 0;
    body.geo.top_left.y = 0;
    body.geo.size.w = layout.width;
    body.geo.size.h = layout.height;
    return hub()->routeMessage(RTopic::kEpLayoutLayoutsIdGeometry, encoded(body),
                               Zq::RMessage::eActionUpdate);
}

RResult RVideoStreamMgrImp::sendLayoutMessage(const std::string &message, std::string &reply)
{
    if (message.empty())
        return RResult();
    slothjson::RMessage_t msg;
    if (!slothjson::load_from_string(message, msg))
        return RResult();
    // Anything but a get is forwarded with its own endpoint and action. The outcome is then in the
    // returned result, and the caller's reply string is not touched.
    if (msg.header.action != Zq::RMessage::eActionGet)
        return hub()->routeMessage(msg.header.endpoint, msg.data, msg.header.action);
    // The whole response record is encoded, including its result code, so a get that fails on the
    // bus shows in the reply text and not in the returned result.
    reply = encoded(hub()->routeMessageRsp(msg.header.endpoint, msg.data, msg.header.action));
    return RResult();
}

} // namespace rudvane

/*
 * Carries camera calls along two routes. Listing cameras and reading or choosing the current one
 * become requests on the message bus, while previews, mirroring, the capture profile and the PTZ
 * query go straight to the video component, which is looked up again for each call. The callback
 * pointer is kept in an atomic, so one thread can replace it while another reads it.
 */
#include "rtcbusiness/meeting/facade/RVideoDeviceMgrImp.h"

#include "messages/RSingleValue_string_t.h"
#include "messages/RVideoReqParam_t.h"
#include "messages/RVideosDevInfo_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/facade/RNonsupport.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RVideoRequests.h"
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace rudvane {

using videorequests::encoded;
using videorequests::readCameraList;
using videorequests::readValue;

void RVideoDeviceMgrImp::setCallBack(RVideoDevCallBack *callBack)
{
    m_callBack.store(callBack);
}

RVideoDevCallBack *RVideoDeviceMgrImp::getCallBack()
{
    return m_callBack.load();
}

RResult RVideoDeviceMgrImp::setCurrentDevice(const std::string &deviceId)
{
    rtraceLog(2, "RVideoDeviceMgrImp::setCurrentDevice");
    rtraceLog(2, "************** [RVideoDeviceMgrImp::setCurrentDevice] begin **************");
    slothjson::RVideoReqParam_t body;
    // Stream 0 is fixed here; RVideoStreamMgrImp::setCurrentDevice sends the same action 5 on the
    // same topic for a stream the caller names.
    body.streamid = 0;
    body.videoid = deviceId;
    body.videoaction = 5;
    const RResult result = RRazUvodasEngineImp::instance()->sendMessage(
        Zq::RRtc::RTopic::kVideosId, encoded(body), Zq::RMessage::eActionUpdate);
    rtraceLog(2,
              "************** [RVideoDeviceMgrImp::setCurrentDevice] end, result:{0} "
              "**************",
              result.bSuccess);
    return result;
}

RResult RVideoDeviceMgrImp::getCurrentDevice(std::string &deviceId)
{
    rtraceLog(2, "************** [RVideoDeviceMgrImp::getCurrentDevice] begin **************");
    slothjson::RVideoReqParam_t body;
    // The stream id is all the question needs: a get on this topic answers with the id of the
    // camera that stream uses.
    body.streamid = 0;
    slothjson::RSingleValue_string_t reply;
    const RResult result = readValue(Zq::RRtc::RTopic::kVideosId, encoded(body), reply);
    // A failed read leaves the caller's string as it was, so the result has to be checked before
    // the id is used.
    if (result.bSuccess)
        deviceId = reply.value;
    rtraceLog(2,
              "************** [RVideoDeviceMgrImp::getCurrentDevice] end, result:{0} "
              "**************",
              result.bSuccess);
    return result;
}

RResult RVideoDeviceMgrImp::getDevList(std::list<RVideoInfo> &list)
{
    rtraceLog(2, "************** [RVideoDeviceMgrImp::getDevList] begin **************");
    const RResult result = readCameraList(list);
    rtraceLog(2, "************** [RVideoDeviceMgrImp::getDevList] end, result:{0} **************",
              result.bSuccess);
    return result;
}

namespace {

// The video component's answer as a result; without the component (no
// library initialised) nothing is done, and the caller is told so rather
// than given a success (a profile never read, a preview never opened).
template <typename Call> RResult throughVideo(Call call)
{
    Zq::RRtc::RRazUvodaComponent *video = Zq::RRtc::RRtcPluginMgr::instance()->getVideoComponet();
    if (!video)
        return nonsupport();
    // A refusal by the component changes bSuccess alone; the other fields keep their defaults and
    // give no reason.
    RResult result;
    result.bSuccess = call(*video);
    return result;
}

} // namespace

RResult RVideoDeviceMgrImp::startPreview(const std::string &deviceId, void *,
                                         VimoroRtc::ZQVideoProfileType profileType)
{
    // Capturing by reference is sound because throughVideo runs the lambda before it returns and
    // does not keep it.
    return throughVideo([&](Zq::RRtc::RRazUvodaComponent &video) {
        return video.startPreview(deviceId, profileType);
    });
}

RResult RVideoDeviceMgrImp::stopPreview(const std::string &deviceId)
{
    rtraceLog(2, "RVideoDeviceMgrImp::stopPreview");
    return throughVideo(
        [&](Zq::RRtc::RRazUvodaComponent &video) { return video.stopPreview(deviceId); });
}

RResult RVideoDeviceMgrImp::setEnableLocalMirror(const std::string &deviceId, bool enable)
{
    return throughVideo([&](Zq::RRtc::RRazUvodaComponent &video) {
        return video.setEnableLocalMirror(deviceId, enable);
    });
}

RResult RVideoDeviceMgrImp::setEnableSendMirror(const std::string &deviceId, bool enable)
{
    return throughVideo([&](Zq::RRtc::RRazUvodaComponent &video) {
        return video.setEnableSendMirror(deviceId, enable);
    });
}

RResult RVideoDeviceMgrImp::getCurrentDeviceProfile(RVideoDeviceProfile &profile)
{
    return throughVideo([&](Zq::RRtc::RRazUvodaComponent &video) {
        // These fields are filled before the component is asked, so a failed read still leaves
        // them set and the text empty. The profile stays untouched only when there is no
        // component, since the lambda then never runs.
        profile.reserved1 = 0;
        profile.reserved2 = 0;
        profile.reserved3 = 1;
        profile.reserved4 = 0;
        // What the camera captures in, beside its size and rate.
        profile.text.clear();
        if (!video.getCurrentDeviceProfile(profile.width, profile.height, profile.fps))
            return false;
        // The format is asked for only once size and rate have been read, so a text never
        // accompanies a failed read.
        profile.text = video.getCurrentDeviceFormat();
        return true;
    });
}

bool RVideoDeviceMgrImp::getIsSupPTZ(const std::string &deviceId)
{
    Zq::RRtc::RRazUvodaComponent *video = Zq::RRtc::RRtcPluginMgr::instance()->getVideoComponet();
    // A missing component also reads as no PTZ support; the bool cannot tell the two cases apart.
    return video && video->getIsSupPTZ(deviceId);
}

} // namespace rudvane

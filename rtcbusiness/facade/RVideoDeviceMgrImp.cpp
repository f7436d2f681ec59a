#include "rtcbusiness/facade/RVideoDeviceMgrImp.h"

#include "messages/RSingleValue_string_t.h"
#include "messages/RVideoReqParam_t.h"
#include "messages/RVideosDevInfo_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/engine/RRazUvodaComponent.h"
#include "rtcbusiness/engine/RRtcPluginMgr.h"
#include "rtcbusiness/facade/RNonsupport.h"
#include "rtcbusiness/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/facade/RVideoRequests.h"
#include "rtcbusiness/hub/RMessageTool.h"
#include "rtcbusiness/hub/RMessageTopics.h"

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
    body.streamid = 0;
    slothjson::RSingleValue_string_t reply;
    const RResult result = readValue(Zq::RRtc::RTopic::kVideosId, encoded(body), reply);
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

// Without the video component (no library initialised) there is nothing to
// preview, and the caller is told so as a success with nothing done.
RResult RVideoDeviceMgrImp::startPreview(const std::string &deviceId, void *,
                                         VimoroRtc::ZQVideoProfileType profileType)
{
    Zq::RRtc::RRazUvodaComponent *video = Zq::RRtc::RRtcPluginMgr::instance()->getVideoComponet();
    RResult result;
    result.bSuccess = video ? video->startPreview(deviceId, profileType) : true;
    return result;
}

RResult RVideoDeviceMgrImp::stopPreview(const std::string &deviceId)
{
    rtraceLog(2, "RVideoDeviceMgrImp::stopPreview");
    Zq::RRtc::RRazUvodaComponent *video = Zq::RRtc::RRtcPluginMgr::instance()->getVideoComponet();
    RResult result;
    result.bSuccess = video ? video->stopPreview(deviceId) : true;
    return result;
}

RResult RVideoDeviceMgrImp::setEnableLocalMirror(const std::string &, bool)
{
    return nonsupport();
}

RResult RVideoDeviceMgrImp::setEnableSendMirror(const std::string &, bool)
{
    return nonsupport();
}

RResult RVideoDeviceMgrImp::getCurrentDeviceProfile(RVideoDeviceProfile &)
{
    return nonsupport();
}

bool RVideoDeviceMgrImp::getIsSupPTZ(const std::string &)
{
    return false;
}

} // namespace rudvane

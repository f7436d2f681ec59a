// The chair's share permissions: who may share, the time limit of a share
// and the watermark on a received share. The conference process hands them
// to the engine, which tells the call server only what changed, and keeps
// them in the cache the share window reads its count-down from.

#include "messages/RSharePerConfigure_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgrImp.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace RTopic = Zq::RRtc::RTopic;

namespace rudvane {

RResult RRScreenShareMgrImp::changePermissions(const char *topic, RScreenConfig wanted)
{
    // The room's share permissions are the chair's or a co-host's: asked
    // again here, whatever the view showed, before the engine hears of it.
    if (!Zq::RRtc::RRtcPluginMgr::instance()->getIsChariAndCo()) {
        rtraceLog(2, "RRScreenShareMgrImp::changePermissions refused: not the chair or a co-host");
        slothjson::RMessage_t request;
        request.header.endpoint = topic;
        RResult refused;
        RRazUvodasEngineImp::toResult(Zq::RMessage::RMessageTool::notmaster_result(request),
                                      refused);
        return refused;
    }
    slothjson::RSharePerConfigure_t body;
    body.allow_share_actor = wanted.sharePower;
    body.share_limit_times = wanted.shareLimitTimes;
    body.isWaterMark = wanted.isWaterMark;
    std::string data;
    slothjson::dump_to_string(body, data);
    const RResult result =
        RRazUvodasEngineImp::instance()->routeMessage(topic, data, Zq::RMessage::eActionUpdate);
    if (result.bSuccess) {
        Zq::RMutexLocker guard(m_configLock);
        m_config.sharePower = wanted.sharePower;
        m_config.shareLimitTimes = wanted.shareLimitTimes;
        m_config.isWaterMark = wanted.isWaterMark;
    }
    return result;
}

RResult RRScreenShareMgrImp::setScreenSharePower(eScreenSharePower power)
{
    rtraceLog(2, "RRScreenShareMgrImp::setScreenSharePower");
    // The other two stay as the room has them.
    RScreenConfig wanted;
    getScreenConfig(wanted);
    wanted.sharePower = int(power);
    return changePermissions(RTopic::kActionConferencesSharepermissionsActor, wanted);
}

RResult RRScreenShareMgrImp::setScreenShareLimitTimes(int seconds)
{
    rtraceLog(2, "RRScreenShareMgrImp::setScreenShareLimitTimes");
    RScreenConfig wanted;
    getScreenConfig(wanted);
    wanted.shareLimitTimes = seconds;
    return changePermissions(RTopic::kActionConferencesSharepermissionsTimes, wanted);
}

RResult RRScreenShareMgrImp::setScreenShareWaterMark(bool on)
{
    rtraceLog(2, "RRScreenShareMgrImp::setScreenShareWaterMark");
    RScreenConfig wanted;
    getScreenConfig(wanted);
    wanted.isWaterMark = on;
    return changePermissions(RTopic::kActionConferencesSharepermissionsTimes, wanted);
}

} // namespace rudvane

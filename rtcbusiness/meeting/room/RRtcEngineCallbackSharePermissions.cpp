// The engine callback's share permissions: the chair's choice of who may
// share, the share's time limit and the watermark, and the chair ending our
// share. Both go to the conference process, which keeps the permissions in
// the cache and tells the room's subscribers (the facade's share manager).

#include "messages/RSharePerConfigure_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace Zq::RRtc {

namespace {

const char kShareConference[] = "conference";

} // namespace

void RRtcEngineCallback::OnRecvConfSharePropertiesChange(
    unsigned changeId, const VimoroRtc::ZQConfigureDualVideo &config)
{
    rtraceLog(2, "RRtcEngineCallback::OnRecvConfSharePropertiesChange::result:{0},{1}",
              config.allow_share_actor, config.shareLimitTimes);
    slothjson::RSharePerConfigure_t body;
    body.flags = static_cast<int>(changeId);
    body.is_pause = config.isPauseSendDualVideo;
    body.is_allow_mark = config.isAllowMark;
    body.allow_share_actor = config.allow_share_actor;
    body.share_limit_times = config.shareLimitTimes;
    body.isWaterMark = config.isWaterMark;
    std::string data;
    slothjson::dump_to_string(body, data);
    post(kShareConference, RTopic::kActionConferencesSharepermissions, 1, data);
}

void RRtcEngineCallback::OnIndStopSendShareDualVideo()
{
    rtraceLog(2, "RRtcEngineCallback::OnIndStopSendShareDualVideo");
    post(kShareConference, RTopic::kActionConferencesSharepermissionsTermination, 1, std::string());
}

} // namespace Zq::RRtc

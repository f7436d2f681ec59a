// The engine callback's live broadcast reports: the state the service gives
// (with the play address only while a broadcast runs without a fault) and
// the settings a chair changed. Both become the conference's live
// information on its topic; the conference processors keep it.

#include "messages/RLiveInfo_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/IZentrolConferenceControl.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcEngineMsgTool.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace Zq::RRtc {

namespace {

const char kSdkCallback[] = "sdkcallback";

void takeSettings(const VimoroRtc::LiveSetting &setting, slothjson::RLiveSetInfo_t &target)
{
    target.chairman = setting.chairman;
    target.subject = setting.subject;
    target.digest = setting.digest;
    target.isPublic = setting.ispublic;
    target.livePwd = setting.livepwd;
    target.isuserec = setting.isuserec;
}

std::string encodedLive(const slothjson::RLiveInfo_t &body)
{
    std::string text;
    slothjson::dump_to_string(body, text);
    return text;
}

} // namespace

void RRtcEngineCallback::OnIndTerCRSLiveState(const VimoroRtc::LiveInfo &info,
                                              const VimoroRtc::ZQConferenceAbnormal &error)
{
    if (!control())
        return;
    // The same keys as the live information the conference status keeps.
    slothjson::RLiveInfo_t body;
    const bool faultless = error.reason.empty() || error.reason == "default";
    if (info.livestate != 0 && faultless)
        body.liveplayurl = info.liveplayurl;
    body.result.istate = info.livestate;
    body.result.error = RRtcEngineMsgTool::sdkChange_ZQConferenceAbnormal(error);
    takeSettings(info.setting, body.livesetinfo);
    post(kSdkCallback, RTopic::kConferencesIdStatesLive, 1, encodedLive(body));

    if (error.errorcode != kLiveLostCode) {
        m_liveRestarts = 0;
        return;
    }
    RRazUvodaCache *c = cache();
    if (!c || !RRtcPluginMgr::instance()->getIsChariAndCo())
        return;
    // A service that keeps losing the broadcast is not asked forever.
    if (m_liveRestarts.fetch_add(1) >= kMaxLiveRestarts) {
        rtraceLog(3, "RRtcEngineCallback::OnIndTerCRSLiveState: live lost again, not restarted");
        return;
    }
    restartLive(c->liveStartParameters());
}

int RRtcEngineCallback::restartLive(const VimoroRtc::ZQConferenceCtrlStartMeetingLive &parameters)
{
    ZQ::ZQSdk *sdk = ZQ::ZQSdk::live();
    return sdk ? sdk->ConferenceControlInterface()->StartMeetingLive(parameters) : -1;
}

void RRtcEngineCallback::OnIndLiveSettingChanged(const VimoroRtc::LiveSetting &setting)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    // The broadcast itself (its address and state) is as stored; only the
    // settings are new.
    const slothjson::RLiveInfo_t stored = c->selectConfStatus().getLiveinfo();
    slothjson::RLiveInfo_t body;
    body.liveplayurl = stored.liveplayurl;
    body.result.istate = stored.result.istate;
    takeSettings(setting, body.livesetinfo);
    post(kSdkCallback, RTopic::kConferencesIdStatesLive, 1, encodedLive(body));
}

} // namespace Zq::RRtc

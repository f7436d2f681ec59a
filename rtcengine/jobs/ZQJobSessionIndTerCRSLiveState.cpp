/*
 * Reports a change of the live broadcast to two listeners: the room callback gets the live info
 * with error code and reason, the engine's live callback only a start or stop with 0 or -1.
 * Between the two calls the play address is passed to the work centre.
 */
#include "rtcengine/jobs/ZQJobSessionIndTerCRSLiveState.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/ZQEngineImp.h"
#include "rtcengine/managers/ZQLiveCallback.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionIndTerCRSLiveState::ZQJobSessionIndTerCRSLiveState(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4053;
}

int ZQJobSessionIndTerCRSLiveState::Execute()
{
    static const char *const kName = "ZQJobSessionIndTerCRSLiveState";
    static const char *const kFn = "ZQJobSessionIndTerCRSLiveState::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    ZQEngineImp *engine = wc->GetEngine();
    // The live callback is reached through the engine, so without an engine only the room callback
    // is told.
    ZQLiveCallback *observer = engine ? engine->getLiveCallback() : nullptr;
    // The log, both callbacks and the stored address work from this one copy.
    const LiveInfo info = live;
    if (info.livestate == 1) {
        ZQ_INFO("livestate :%d, liveplayurl:%s", info.livestate, info.liveplayurl.c_str());
        // The live password is not logged.
        ZQ_INFO("chairman:%s digest:%s, ispublic:%d,livepwd:%s", info.setting.chairman.c_str(),
                info.setting.digest.c_str(), info.setting.ispublic,
                info.setting.livepwd.empty() ? "" : "***");
    } else {
        // The error code is printed as at least five hex digits, so 26 appears as 0001a.
        ZQ_INFO("livestate :%d, failreason:%s errorcode=%05x", info.livestate, failreason.c_str(),
                static_cast<unsigned>(errorcode));
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQConferenceAbnormal r;
        r.errorcode = static_cast<uint32_t>(errorcode);
        r.reason = failreason;
        room->OnIndTerCRSLiveState(info, r);
    }
    // Called for every state, not just 1, so the address of a stop report is passed on too.
    wc->SetLivePlayUrl(info.liveplayurl);
    if (observer) {
        // Any non-zero error becomes -1: state 1 with error 0 gives onLiveStarted(0), state 0 with
        // error 5 gives onLiveStopped(-1).
        const int result = errorcode == 0 ? 0 : -1;
        if (info.livestate == 1)
            observer->onLiveStarted(result);
        else
            observer->onLiveStopped(result);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobSessionOnIndTranslationState.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTranslationState::ZQJobSessionOnIndTranslationState(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4091;
}

int ZQJobSessionOnIndTranslationState::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTranslationState";
    static const char *const kFn = "ZQJobSessionOnIndTranslationState::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    ZQ_INFO("ZQJobSessionOnIndTranslationState:%d", state);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQConferenceAbnormal r;
        r.errorcode = result.errorcode;
        r.reason = result.reason.empty() ? "default" : result.reason;
        room->OnTransEnableResult(static_cast<ZQEngineTranEnableType>(state), r);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

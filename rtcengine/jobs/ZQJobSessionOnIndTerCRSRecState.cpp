#include "rtcengine/jobs/ZQJobSessionOnIndTerCRSRecState.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerCRSRecState::ZQJobSessionOnIndTerCRSRecState(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4051;
}

int ZQJobSessionOnIndTerCRSRecState::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTerCRSRecState";
    static const char *const kFn = "ZQJobSessionOnIndTerCRSRecState::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQ_INFO("conference->event_conference_callback_old->OnIndTerCRSRecState. recstate:%d "
                "reason:%s errorcode=%05x",
                recstate, result.reason.c_str(), result.errorcode);
        ZQConferenceAbnormal r;
        r.errorcode = result.errorcode;
        r.reason = result.reason;
        room->OnIndTerCRSRecState(recstate, r);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobSessionOnIndTerStopSubtitle.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerStopSubtitle::ZQJobSessionOnIndTerStopSubtitle(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4045;
}

int ZQJobSessionOnIndTerStopSubtitle::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTerStopSubtitle";
    static const char *const kFn = "ZQJobSessionOnIndTerStopSubtitle::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        room->OnIndTerStopSubtitle();
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

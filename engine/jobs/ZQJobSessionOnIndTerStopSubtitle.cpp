#include "engine/jobs/ZQJobSessionOnIndTerStopSubtitle.h"

#include "engine/jobs/ZQJobPattern.h"
#include "engine/workcentre/ShareWorkCenter.h"
#include "engine/workcentre/ZQLog.h"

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

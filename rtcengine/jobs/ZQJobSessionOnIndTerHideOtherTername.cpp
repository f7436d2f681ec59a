#include "rtcengine/jobs/ZQJobSessionOnIndTerHideOtherTername.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerHideOtherTername::ZQJobSessionOnIndTerHideOtherTername(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4047;
}

int ZQJobSessionOnIndTerHideOtherTername::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTerHideOtherTername";
    static const char *const kFn = "ZQJobSessionOnIndTerHideOtherTername::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        room->OnIndTerHideOtherTername();
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobSessionOnIndTerPutAllHandDown.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerPutAllHandDown::ZQJobSessionOnIndTerPutAllHandDown(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4057;
}

int ZQJobSessionOnIndTerPutAllHandDown::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTerPutAllHandDown";
    static const char *const kFn = "ZQJobSessionOnIndTerPutAllHandDown::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        room->OnIndTerPutAllHandDown();
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobSessionOnIndTerAutoPollInfo.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerAutoPollInfo::ZQJobSessionOnIndTerAutoPollInfo(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4073;
}

int ZQJobSessionOnIndTerAutoPollInfo::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTerAutoPollInfo";
    static const char *const kFn = "ZQJobSessionOnIndTerAutoPollInfo::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    const std::list<ZQAutoPollInfoTable> copy = polls;
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnIndTerAutoPollInfoTable(copy);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

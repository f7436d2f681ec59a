#include "rtcengine/jobs/ZQJobSessionOnIndTerInWhitelistState.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerInWhitelistState::ZQJobSessionOnIndTerInWhitelistState(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4049;
}

int ZQJobSessionOnIndTerInWhitelistState::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTerInWhitelistState";
    static const char *const kFn = "ZQJobSessionOnIndTerInWhitelistState::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    ZQ_INFO("whitelisttype=%d, inwhitelist:%d", whitelisttype, inwhitelist ? 1 : 0);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnIndTerInWhitelistState(whitelisttype, inwhitelist);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

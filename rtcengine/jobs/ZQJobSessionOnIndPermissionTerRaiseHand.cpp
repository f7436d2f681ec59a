/*
 * Passes the permission to raise hands on to the room callback while the engine is in the
 * conference; it is not stored here.
 */
#include "rtcengine/jobs/ZQJobSessionOnIndPermissionTerRaiseHand.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndPermissionTerRaiseHand::ZQJobSessionOnIndPermissionTerRaiseHand(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4056;
}

int ZQJobSessionOnIndPermissionTerRaiseHand::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndPermissionTerRaiseHand";
    static const char *const kFn = "ZQJobSessionOnIndPermissionTerRaiseHand::Execute";
    ShareWorkCenter *wc = conference;
    // A true result drops the job at once with 0, without passing through jobpattern::End as the
    // exit for a wrong engine status does.
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQ_INFO("Permission stermid: %d  ispermission:%s", stermid,
                ispermission ? "true" : "false");
        // The callback gets the permission alone; stermid serves only the log line.
        room->OnIndPermissionHandUp(ispermission);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

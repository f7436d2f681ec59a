/*
 * Tells the room callback whether mute is now forced, provided the engine is in the conference.
 * The flag is not stored in the work centre.
 */
#include "rtcengine/jobs/ZQJobSessionOnIndForceMute.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndForceMute::ZQJobSessionOnIndForceMute(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4042;
}

int ZQJobSessionOnIndForceMute::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndForceMute";
    static const char *const kFn = "ZQJobSessionOnIndForceMute::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    // Logged before the callback is looked up, so the switch leaves a trace even when there is no
    // room callback to tell.
    ZQ_INFO("isforcemute=%d", isforcemute ? 1 : 0);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        room->OnConfForceMute(isforcemute);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

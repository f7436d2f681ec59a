/*
 * Reports a raised or lowered hand to the room callback while the engine is in the conference.
 */
#include "rtcengine/jobs/ZQJobSessionOnIndNotifyTerHandUp.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndNotifyTerHandUp::ZQJobSessionOnIndNotifyTerHandUp(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4009;
}

int ZQJobSessionOnIndNotifyTerHandUp::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndNotifyTerHandUp";
    static const char *const kFn = "ZQJobSessionOnIndNotifyTerHandUp::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQ_INFO("handupterid %d: ishandup:%d", handupterid, ishandup ? 1 : 0);
        // The room is given the id that ReportId returns for the terminal, while the log line
        // above shows the id as received, so the two may differ. The job's own handupterid stays
        // unchanged.
        room->OnTermHandUp(wc->ReportId(handupterid), ishandup);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

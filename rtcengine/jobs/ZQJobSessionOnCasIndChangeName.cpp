/*
 * Forwards the new name of a cascade terminal to the room callback while the engine status is
 * GSTATUS_INCAS. The job stores nothing in the work center, so without a room callback the rename
 * is only logged.
 */
#include "rtcengine/jobs/ZQJobSessionOnCasIndChangeName.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnCasIndChangeName::ZQJobSessionOnCasIndChangeName(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4014;
}

int ZQJobSessionOnCasIndChangeName::Execute()
{
    static const char *const kName = "ZQJobSessionOnCasIndChangeName";
    static const char *const kFn = "ZQJobSessionOnCasIndChangeName::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    // In any other status the rename is dropped, and the job leaves through the same End call as a
    // completed run.
    if (wc->GetEngStatus() != GSTATUS_INCAS)
        return jobpattern::End(kName, kFn);
    ZQ_INFO("change_termid=%d,name=%s", change_termid, name.c_str());
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnCasTermChangeName(change_termid, name.c_str());
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

/*
 * Relays one screen entry of a cascade media processor to the room callback, only in status
 * GSTATUS_INCAS. No screen list is kept by this job, so the listener has to maintain its own.
 */
#include "rtcengine/jobs/ZQJobSessionOnCasIndScreenInfoToTer.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnCasIndScreenInfoToTer::ZQJobSessionOnCasIndScreenInfoToTer(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4035;
}

int ZQJobSessionOnCasIndScreenInfoToTer::Execute()
{
    static const char *const kName = "ZQJobSessionOnCasIndScreenInfoToTer";
    static const char *const kFn = "ZQJobSessionOnCasIndScreenInfoToTer::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCAS)
        return jobpattern::End(kName, kFn);
    ZQ_INFO("mp channelid:%d  screen info:screenid:%d screentype:%d", channelid, screenid,
            screentype);
    // The addordel value goes through uninterpreted and does not appear in the log line above.
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnCasMPScreenInfo(channelid, screenid, screentype, addordel);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

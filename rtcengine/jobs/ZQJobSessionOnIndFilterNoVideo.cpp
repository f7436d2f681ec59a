/*
 * Passes the no-video filter setting on to the room callback while the engine is in the
 * conference. No layout is changed and nothing is stored here.
 */
#include "rtcengine/jobs/ZQJobSessionOnIndFilterNoVideo.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndFilterNoVideo::ZQJobSessionOnIndFilterNoVideo(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4070;
}

int ZQJobSessionOnIndFilterNoVideo::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndFilterNoVideo";
    static const char *const kFn = "ZQJobSessionOnIndFilterNoVideo::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    // Without a room callback the setting is dropped and not logged either. It is handed on as the
    // int received, with no range check.
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQ_INFO("filternovideo = %d ", filternovideo);
        room->OnIndFilterNoVideo(filternovideo);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobSessionOnIndStopSendAssistVideo.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndStopSendAssistVideo::ZQJobSessionOnIndStopSendAssistVideo(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4075;
}

int ZQJobSessionOnIndStopSendAssistVideo::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndStopSendAssistVideo";
    static const char *const kFn = "ZQJobSessionOnIndStopSendAssistVideo::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnIndStopSendShareDualVideo();
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

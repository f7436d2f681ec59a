/*
 * Delivers one text message to the room callback through OnRecvIMMessage, if the engine status is
 * GSTATUS_INCONF when the job runs.
 */
#include "rtcengine/jobs/ZQJobSessionIndMsgToTer.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionIndMsgToTer::ZQJobSessionIndMsgToTer(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4055;
}

int ZQJobSessionIndMsgToTer::Execute()
{
    static const char *const kName = "ZQJobSessionIndMsgToTer";
    static const char *const kFn = "ZQJobSessionIndMsgToTer::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQ_INFO("from_stermid %d", from_stermid);
        // The callback gets the sender's id as converted by ReportId, while the log line above
        // shows it as received, so the two may differ.
        room->OnRecvIMMessage(wc->ReportId(from_stermid), text);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

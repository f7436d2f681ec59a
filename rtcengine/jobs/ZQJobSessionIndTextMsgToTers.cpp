/*
 * Hands a text message to the room callback through OnRecvConfMessage, a different entry from the
 * one ZQJobSessionIndMsgToTer uses.
 */
#include "rtcengine/jobs/ZQJobSessionIndTextMsgToTers.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionIndTextMsgToTers::ZQJobSessionIndTextMsgToTers(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4028;
}

int ZQJobSessionIndTextMsgToTers::Execute()
{
    static const char *const kName = "ZQJobSessionIndTextMsgToTers";
    static const char *const kFn = "ZQJobSessionIndTextMsgToTers::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    // A message queued while in the conference is dropped here if the status has changed by the
    // time the job runs.
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    // The text lives in the job, so without a room callback at this moment it is not delivered
    // later.
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQ_INFO("from_stermid %d", from_stermid);
        room->OnRecvConfMessage(wc->ReportId(from_stermid), text);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

/*
 * Hands an annotation label to the room callback while the engine is in the conference; the label
 * is not kept in the work centre.
 */
#include "rtcengine/jobs/ZQJobSessionOnIndSendAssistVideolabel.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndSendAssistVideolabel::ZQJobSessionOnIndSendAssistVideolabel(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4029;
}

int ZQJobSessionOnIndSendAssistVideolabel::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndSendAssistVideolabel";
    static const char *const kFn = "ZQJobSessionOnIndSendAssistVideolabel::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        // Only the drawer's terminal id is replaced, by the one ReportId gives. Working on a copy
        // leaves the job's own label with the id as received.
        ZQScreenLableAttr shown = label;
        shown.labelterid = wc->ReportId(label.labelterid);
        room->OnScreenDrawLabel(shown);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

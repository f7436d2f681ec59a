#include "rtcengine/jobs/ZQJobSessionOnIndAssistVideolabelClear.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndAssistVideolabelClear::ZQJobSessionOnIndAssistVideolabelClear(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4030;
}

int ZQJobSessionOnIndAssistVideolabelClear::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndAssistVideolabelClear";
    static const char *const kFn = "ZQJobSessionOnIndAssistVideolabelClear::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnScreenClearLabel(wc->ReportId(labeltermid));
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

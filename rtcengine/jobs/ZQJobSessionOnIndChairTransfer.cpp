#include "rtcengine/jobs/ZQJobSessionOnIndChairTransfer.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndChairTransfer::ZQJobSessionOnIndChairTransfer(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4011;
}

int ZQJobSessionOnIndChairTransfer::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndChairTransfer";
    static const char *const kFn = "ZQJobSessionOnIndChairTransfer::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    wc->chairtermid = chairtermid;
    ZQ_INFO("Current chairtermid: %d ", chairtermid);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        room->OnMasterTransfer(wc->ReportId(chairtermid));
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

#include "engine/jobs/ZQJobSessionIndTextMsgToTers.h"

#include "engine/jobs/ZQJobPattern.h"
#include "engine/workcentre/ShareWorkCenter.h"
#include "engine/workcentre/ZQLog.h"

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
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQ_INFO("from_stermid %d", from_stermid);
        room->OnRecvConfMessage(wc->ReportId(from_stermid), text);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

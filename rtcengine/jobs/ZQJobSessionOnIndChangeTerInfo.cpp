#include "rtcengine/jobs/ZQJobSessionOnIndChangeTerInfo.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndChangeTerInfo::ZQJobSessionOnIndChangeTerInfo(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4071;
}

int ZQJobSessionOnIndChangeTerInfo::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndChangeTerInfo";
    static const char *const kFn = "ZQJobSessionOnIndChangeTerInfo::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    SameTermChangeInfo info;
    if (fromtypePresent) {
        info.fromtype = fromtype;
        ZQ_INFO(" fromtype changestermid %d fromtype:%d", changestermid, fromtype);
    }
    if (termtypePresent) {
        // The indication's fromtype decides, present or not.
        if (fromtype != 0) {
            info.std_termtype = termtype;
            ZQ_INFO(" std termtype changestermid %d termtype:%04x", changestermid, termtype);
        } else {
            info.termtype = termtype;
            ZQ_INFO(" zq termtype changestermid %d termtype:%04x", changestermid, termtype);
        }
    }
    if (producttypePresent)
        info.producttype = producttype;
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnIndSameAccountIntoMeetingChangeInfo(wc->ReportId(changestermid), info);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

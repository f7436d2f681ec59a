#include "rtcengine/jobs/ZQJobSessionOnIndTermStatusToTerm.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTermStatusToTerm::ZQJobSessionOnIndTermStatusToTerm(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4033;
}

int ZQJobSessionOnIndTermStatusToTerm::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTermStatusToTerm";
    static const char *const kFn = "ZQJobSessionOnIndTermStatusToTerm::Execute";
    ShareWorkCenter *wc = conference;
    jobpattern::Start(kName, kFn);
    if (wc->isUserExit) {
        ZQ_INFO("already exit conference,Ignore this message %s", kFn);
        return -1;
    }
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    ZQ_INFO("OnTermRunningStatusNotifyHander: confid=%llu,termid=%d,sts_termid=%d,status_id=%d,"
            "status_sub_id=%d",
            static_cast<unsigned long long>(confid), termid, sts_termid, status_id, status_sub_id);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnOtherTermRunningStatus(wc->ReportId(sts_termid), status_id, status_sub_id, status);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobSessionOnIndChairLock.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndChairLock::ZQJobSessionOnIndChairLock(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4019;
}

int ZQJobSessionOnIndChairLock::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndChairLock";
    static const char *const kFn = "ZQJobSessionOnIndChairLock::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack();
    if (!room) {
        ZQ_ERROR("ZQJobSessionOnIndChairLock %s %d", kFn, __LINE__);
        return 0;
    }
    for (int srcid : srcids)
        ZQ_INFO("lockid=%d srcid=%d", lockid, srcid);
    room->OnLockVideo(wc->ReportId(lockid), srcids);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

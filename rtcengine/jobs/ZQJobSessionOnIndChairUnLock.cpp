#include "rtcengine/jobs/ZQJobSessionOnIndChairUnLock.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndChairUnLock::ZQJobSessionOnIndChairUnLock(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4020;
}

int ZQJobSessionOnIndChairUnLock::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndChairUnLock";
    static const char *const kFn = "ZQJobSessionOnIndChairUnLock::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack();
    if (!room) {
        ZQ_ERROR("ZQJobSessionOnIndChairUnLock %s %d", kFn, __LINE__);
        return 0;
    }
    for (int srcid : srcids)
        ZQ_INFO("unlockid=%d srcid=%d", unlockid, srcid);
    room->OnUnLockVideo(wc->ReportId(unlockid), srcids);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

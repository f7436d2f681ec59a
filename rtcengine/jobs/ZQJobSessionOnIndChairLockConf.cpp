#include "rtcengine/jobs/ZQJobSessionOnIndChairLockConf.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndChairLockConf::ZQJobSessionOnIndChairLockConf(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4020;
}

int ZQJobSessionOnIndChairLockConf::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndChairLockConf";
    static const char *const kFn = "ZQJobSessionOnIndChairLockConf::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack();
    if (!room) {
        ZQ_ERROR("ZQJobSessionOnIndChairLockConf %s %d", kFn, __LINE__);
        return 0;
    }
    ZQ_INFO("ZQJobSessionOnIndChairLockConf  isconflocked=%s", isconflocked ? "true" : "false");
    room->OnLockConf(isconflocked);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobUserUnLockVideo.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserUnLockVideo::ZQJobUserUnLockVideo(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5018;
}

int ZQJobUserUnLockVideo::Execute()
{
    static const char *const kFn = "ZQJobUserUnLockVideo::Execute";
    ShareWorkCenter *wc = conference;
    ZQ_INFO("Call ZQJobUserUnLockVideo %s Start.", kFn);
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserUnLockVideo %s:%d eng_sts err, conference->eng_status=%d", kFn, __LINE__,
                 state);
    } else if (IFOSTREL::IFostrel *client = jobpattern::Client(wc)) {
        ZQ_INFO("ZQJobUserUnLockVideo %s unlockid=%d", kFn, unlockid);
        client->UnLockVideo(wc->GetConfId(), wc->GetOwnTermId(), unlockid, value, srcids);
    }
    ZQ_INFO("Call ZQJobUserUnLockVideo %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobUserLockVideo.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserLockVideo::ZQJobUserLockVideo(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5017;
}

int ZQJobUserLockVideo::Execute()
{
    static const char *const kName = "ZQJobUserLockVideo";
    static const char *const kFn = "ZQJobUserLockVideo::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserLockVideo %s:%d eng_sts err, eng->eng_status=%d", kFn, __LINE__, state);
        return 0;
    }
    const uint64_t confId = wc->GetConfId();
    const int termId = wc->GetOwnTermId();
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    client->LockVideo(confId, termId, lock_stermid, value, srcids);
    return 0;
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobUserLockConf.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserLockConf::ZQJobUserLockConf(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5024;
}

int ZQJobUserLockConf::Execute()
{
    static const char *const kName = "ZQJobUserLockConf";
    static const char *const kFn = "ZQJobUserLockConf::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserLockConf %s:%d eng_sts err, eng->eng_status=%d", kFn, __LINE__, state);
        return 0;
    }
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    client->LockConf(confId, termId, is_lock, value);
    return 0;
}

} // namespace VimoroRtc

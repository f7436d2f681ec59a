#include "rtcengine/jobs/ZQJobUserReqConfRollCallInfoStatus.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserReqConfRollCallInfoStatus::ZQJobUserReqConfRollCallInfoStatus(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5076;
}

int ZQJobUserReqConfRollCallInfoStatus::Execute()
{
    static const char *const kName = "ZQJobUserReqConfRollCallInfoStatus";
    static const char *const kFn = "ZQJobUserReqConfRollCallInfoStatus::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_INFO("ZQJobUserReqConfRollCallInfoStatus %s:%d conference sts err. "
                "conference->eng_status=%d",
                kFn, __LINE__, state);
        return 0;
    }
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    client->ReqConfRollCallInfoStatus(confId, termId);
    return 0;
}

} // namespace VimoroRtc

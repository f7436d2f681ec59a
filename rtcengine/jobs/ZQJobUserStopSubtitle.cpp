#include "rtcengine/jobs/ZQJobUserStopSubtitle.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserStopSubtitle::ZQJobUserStopSubtitle(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5035;
}

int ZQJobUserStopSubtitle::Execute()
{
    static const char *const kFn = "ZQJobUserStopSubtitle::Execute";
    ShareWorkCenter *wc = conference;
    ZQ_INFO("Call ZQJobUserStopSubtitle %s Start.", kFn);
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserStopSubtitle %s:%d eng_sts err, conference->eng_status=%d", kFn,
                 __LINE__, state);
    } else if (IFOSTREL::IFostrel *client = jobpattern::Client(wc)) {
        ZQ_INFO("sponsortype = %d", sponsortype);
        client->StopSubtitle(wc->GetConfId(), wc->GetOwnTermId(), sponsortype);
    }
    ZQ_INFO("Call ZQJobUserStopSubtitle %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc

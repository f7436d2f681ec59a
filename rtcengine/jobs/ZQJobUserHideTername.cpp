#include "rtcengine/jobs/ZQJobUserHideTername.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserHideTername::ZQJobUserHideTername(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5037;
}

int ZQJobUserHideTername::Execute()
{
    static const char *const kName = "ZQJobUserHideTername";
    static const char *const kFn = "ZQJobUserHideTername::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserHideTername %s:%d eng_sts err, conference->eng_status=%d", kFn, __LINE__,
                 state);
        return 0;
    }
    const uint64_t confId = wc->GetConfId();
    const int termId = wc->GetOwnTermId();
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    (void)sponsortype;
    client->HideTername(confId, termId);
    return 0;
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobUserHandUp.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserHandUp::ZQJobUserHandUp(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5009;
}

int ZQJobUserHandUp::Execute()
{
    static const char *const kName = "ZQJobUserHandUp";
    static const char *const kFn = "ZQJobUserHandUp::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserHandUp %s %d", kFn, __LINE__);
        return 0;
    }
    const uint64_t confId = wc->GetConfId();
    const int termId = wc->GetOwnTermId();
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    client->HandUp(confId, termId, ishandup);
    return 0;
}

} // namespace VimoroRtc

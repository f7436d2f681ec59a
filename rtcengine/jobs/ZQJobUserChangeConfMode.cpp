#include "rtcengine/jobs/ZQJobUserChangeConfMode.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserChangeConfMode::ZQJobUserChangeConfMode(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5026;
}

int ZQJobUserChangeConfMode::Execute()
{
    static const char *const kName = "ZQJobUserChangeConfMode";
    static const char *const kFn = "ZQJobUserChangeConfMode::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        (void)kFn;
        return 0;
    }
    const uint64_t confId = wc->GetConfId();
    const int termId = wc->GetOwnTermId();
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    client->ChangeConfMode(confId, termId, modetype, sendtype);
    return 0;
}

} // namespace VimoroRtc

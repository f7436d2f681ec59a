#include "rtcengine/jobs/ZQJobUserPutAllHandDown.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserPutAllHandDown::ZQJobUserPutAllHandDown(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5052;
}

int ZQJobUserPutAllHandDown::Execute()
{
    static const char *const kName = "ZQJobUserPutAllHandDown";
    static const char *const kFn = "ZQJobUserPutAllHandDown::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserPutAllHandDown %s %d", kFn, __LINE__);
        return 0;
    }
    const uint64_t confId = wc->GetConfId();
    const int termId = wc->GetOwnTermId();
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    client->PutAllHandDown(confId, termId);
    return 0;
}

} // namespace VimoroRtc

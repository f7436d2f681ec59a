#include "rtcengine/jobs/ZQJobUserRspWhoHandUp.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserRspWhoHandUp::ZQJobUserRspWhoHandUp(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5051;
}

int ZQJobUserRspWhoHandUp::Execute()
{
    static const char *const kName = "ZQJobUserRspWhoHandUp";
    static const char *const kFn = "ZQJobUserRspWhoHandUp::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserRspWhoHandUp %s %d", kFn, __LINE__);
        return 0;
    }
    const uint64_t confId = wc->GetConfId();
    const int termId = wc->GetOwnTermId();
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    client->RspWhoHandUp(confId, termId, permissionstermid, ispermission);
    return 0;
}

} // namespace VimoroRtc

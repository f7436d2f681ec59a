#include "rtcengine/jobs/ZQJobUserReqLayoutInfo.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserReqLayoutInfo::ZQJobUserReqLayoutInfo(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5029;
}

int ZQJobUserReqLayoutInfo::Execute()
{
    static const char *const kName = "ZQJobUserReqLayoutInfo";
    static const char *const kFn = "ZQJobUserReqLayoutInfo::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserReqLayoutInfo %s:%d eng_sts err, conference->eng_status=%d", kFn,
                 __LINE__, state);
        return 0;
    }
    const uint64_t confId = wc->GetConfId();
    const int termId = wc->GetOwnTermId();
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    client->ReqLayoutInfo(confId, termId, layouttype, sponsortype);
    return 0;
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobUserRunningStatusNotify.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserRunningStatusNotify::ZQJobUserRunningStatusNotify(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5025;
}

int ZQJobUserRunningStatusNotify::Execute()
{
    static const char *const kName = "ZQJobUserRunningStatusNotify";
    static const char *const kFn = "ZQJobUserRunningStatusNotify::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserRunningStatusNotify %s:%d eng_sts err, eng->eng_status=%d", kFn,
                 __LINE__, state);
        return 0;
    }
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    client->RunningStatusNotify(confId, termId, status_class, status_sub_class, text.c_str());
    return 0;
}

} // namespace VimoroRtc

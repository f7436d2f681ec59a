#include "rtcengine/jobs/ZQJobUserChangeFilterNoVideo.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserChangeFilterNoVideo::ZQJobUserChangeFilterNoVideo(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5070;
}

int ZQJobUserChangeFilterNoVideo::Execute()
{
    static const char *const kName = "ZQJobUserChangeFilterNoVideo";
    static const char *const kFn = "ZQJobUserChangeFilterNoVideo::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserChangeFilterNoVideo %s:%d eng_sts err, conference->eng_status=%d", kFn,
                 __LINE__, state);
        return 0;
    }
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    client->ChangeFilterNoVideo(wc->GetConfId(), termId, filternovideo);
    return 0;
}

} // namespace VimoroRtc

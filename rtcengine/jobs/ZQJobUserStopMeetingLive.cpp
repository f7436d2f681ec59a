#include "rtcengine/jobs/ZQJobUserStopMeetingLive.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserStopMeetingLive::ZQJobUserStopMeetingLive(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5048;
}

int ZQJobUserStopMeetingLive::Execute()
{
    static const char *const kFn = "ZQJobUserStopMeetingLive::Execute";
    ShareWorkCenter *wc = conference;
    ZQ_INFO("Call ZQJobUserStopMeetingLive %s Start.", kFn);
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserStopMeetingLive %s:%d eng_sts err, eng->eng_status=%d", kFn, __LINE__,
                 state);
    } else if (IFOSTREL::IFostrel *client = jobpattern::Client(wc)) {
        client->StopMeetingLive(confId, termId, 1, mpmode ? 1 : 0, stermid,
                                jobpattern::ToMPRecord(mpinfo));
    }
    ZQ_INFO("Call ZQJobUserStopMeetingLive %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobUserStopMeetingRecord.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserStopMeetingRecord::ZQJobUserStopMeetingRecord(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5045;
}

int ZQJobUserStopMeetingRecord::Execute()
{
    static const char *const kFn = "ZQJobUserStopMeetingRecord::Execute";
    ShareWorkCenter *wc = conference;
    ZQ_INFO("Call ZQJobUserStopMeetingRecord %s Start.", kFn);
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserStopMeetingRecord %s:%d eng_sts err, eng->eng_status=%d", kFn, __LINE__,
                 state);
    } else if (IFOSTREL::IFostrel *client = jobpattern::Client(wc)) {
        client->StopMeetingRecord(confId, termId, 1, mpmode ? 1 : 0, stermid,
                                  jobpattern::ToMPRecord(mpinfo));
    }
    ZQ_INFO("Call ZQJobUserStopMeetingRecord %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc

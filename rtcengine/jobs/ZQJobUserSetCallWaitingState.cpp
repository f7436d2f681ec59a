#include "rtcengine/jobs/ZQJobUserSetCallWaitingState.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserSetCallWaitingState::ZQJobUserSetCallWaitingState(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5053;
}

int ZQJobUserSetCallWaitingState::Execute()
{
    static const char *const kFn = "ZQJobUserSetCallWaitingState::Execute";
    ShareWorkCenter *wc = conference;
    ZQ_INFO("Call ZQJobUserSetCallWaitingState %s Start.", kFn);
    // The chair moves the target: the call server is told the terminal the
    // command is about, the own id only when no target was named.
    const int who = target > 0 ? target : termId;
    ZQ_INFO("termid=%d biscallwaiting=%d ballallow=%d", who, biscallwaiting ? 1 : 0,
            ballallow ? 1 : 0);
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserSetCallWaitingState %s:%d eng_sts err, eng->eng_status=%d", kFn,
                 __LINE__, state);
    } else if (IFOSTREL::IFostrel *client = jobpattern::Client(wc)) {
        client->SetCallWaitingState(confId, who, biscallwaiting, ballallow);
    }
    ZQ_INFO("Call ZQJobUserSetCallWaitingState %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc

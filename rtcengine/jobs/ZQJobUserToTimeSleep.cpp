#include "rtcengine/jobs/ZQJobUserToTimeSleep.h"

#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserToTimeSleep::ZQJobUserToTimeSleep(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5090;
}

int ZQJobUserToTimeSleep::Execute()
{
    static const char *const kFn = "ZQJobUserToTimeSleep::Execute";
    ZQ_INFO("Call ZQJobUserToTimeSleep %s Start.", kFn);
    if (count < 1) {
        conference->SleepMilliseconds(100);
    } else {
        // Step by step, so a leave ends the pause within one step.
        for (int i = 0; i < count && !conference->isUserExit; ++i)
            conference->SleepMilliseconds(100);
    }
    ZQ_INFO("Call ZQJobUserToTimeSleep %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc

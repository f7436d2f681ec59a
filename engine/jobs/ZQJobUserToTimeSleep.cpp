#include "engine/jobs/ZQJobUserToTimeSleep.h"

#include "engine/workcentre/ShareWorkCenter.h"
#include "engine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserToTimeSleep::ZQJobUserToTimeSleep(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5090;
}

int ZQJobUserToTimeSleep::Execute()
{
    const int steps = count < 1 ? 1 : count;
    for (int i = 0; i < steps && !conference->isUserExit; ++i)
        conference->SleepMilliseconds(100);
    return 0;
}

} // namespace VimoroRtc

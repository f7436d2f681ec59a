#include "rtcengine/jobs/ZQJobUserToRetryJoin.h"

#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserToRetryJoin::ZQJobUserToRetryJoin(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5089;
}

int ZQJobUserToRetryJoin::Execute()
{
    if (conference->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  ZQJobUserToRetryJoin "
                "ZQJobUserToRetryJoin::Execute ");
        return 0;
    }
    conference->ReTryJoinConfence();
    return 0;
}

} // namespace VimoroRtc

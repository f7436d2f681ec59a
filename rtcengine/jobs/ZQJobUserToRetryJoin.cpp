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
    static const char *const kFn = "ZQJobUserToRetryJoin::Execute";
    ZQ_INFO("Call ZQJobUserToRetryJoin %s Start.", kFn);
    if (conference->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  ZQJobUserToRetryJoin %s ", kFn);
        return 0;
    }
    conference->ReTryJoinConfence();
    ZQ_INFO("Call ZQJobUserToRetryJoin %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc

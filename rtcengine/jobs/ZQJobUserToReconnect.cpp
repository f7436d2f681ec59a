#include "rtcengine/jobs/ZQJobUserToReconnect.h"

#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserToReconnect::ZQJobUserToReconnect(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5088;
}

int ZQJobUserToReconnect::Execute()
{
    static const char *const kFn = "ZQJobUserToReconnect::Execute";
    ZQ_INFO("Call ZQJobUserToReconnect %s Start.", kFn);
    if (conference->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  ZQJobUserToReconnect %s ", kFn);
        return 0;
    }
    conference->ReAutoConnectToWork();
    ZQ_INFO("Call ZQJobUserToReconnect %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc

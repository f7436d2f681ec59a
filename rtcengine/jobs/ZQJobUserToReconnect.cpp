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
    if (conference->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  ZQJobUserToReconnect "
                "ZQJobUserToReconnect::Execute ");
        return 0;
    }
    conference->ReAutoConnectToWork();
    return 0;
}

} // namespace VimoroRtc

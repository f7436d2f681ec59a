#include "rtcengine/jobs/ZQJobUserToAppCallback.h"

#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserToAppCallback::ZQJobUserToAppCallback(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5058;
}

int ZQJobUserToAppCallback::Execute()
{
    static const char *const kFn = "ZQJobUserToAppCallback::Execute";
    ZQ_INFO("Call ZQJobUserToAppCallback %s Start.", kFn);
    const int state = conference->GetEngStatus();
    if (state == GSTATUS_INCONF || state == GSTATUS_INCAS) {
        if (type == 1)
            conference->ReConnectProcessCallBack(2);
        else if (type == 2)
            conference->ReConnectProcessCallBack(1);
    }
    ZQ_INFO("Call ZQJobUserToAppCallback %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc

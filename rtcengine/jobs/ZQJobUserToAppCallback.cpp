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
    const int state = conference->GetEngStatus();
    if (state != GSTATUS_INCONF && state != GSTATUS_INCAS)
        return 0;
    if (type == 1)
        conference->ReConnectProcessCallBack(2);
    else if (type == 2)
        conference->ReConnectProcessCallBack(1);
    return 0;
}

} // namespace VimoroRtc

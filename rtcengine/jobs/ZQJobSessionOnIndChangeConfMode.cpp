#include "rtcengine/jobs/ZQJobSessionOnIndChangeConfMode.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndChangeConfMode::ZQJobSessionOnIndChangeConfMode(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4039;
}

int ZQJobSessionOnIndChangeConfMode::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndChangeConfMode";
    static const char *const kFn = "ZQJobSessionOnIndChangeConfMode::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    ZQ_INFO("newconfmode %d.", newconfmode);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        if (wc->IsDisconnectLeave() && wc->confStatus.confmode != newconfmode)
            wc->confStatus.confmode = newconfmode;
        room->OnChangeConfMode(newconfmode);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

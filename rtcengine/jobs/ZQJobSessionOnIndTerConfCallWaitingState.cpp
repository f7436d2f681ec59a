#include "rtcengine/jobs/ZQJobSessionOnIndTerConfCallWaitingState.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerConfCallWaitingState::ZQJobSessionOnIndTerConfCallWaitingState(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4059;
}

int ZQJobSessionOnIndTerConfCallWaitingState::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTerConfCallWaitingState";
    static const char *const kFn = "ZQJobSessionOnIndTerConfCallWaitingState::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    ZQ_INFO("ccwstate=%d", ccwstate);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnIndTerConfCallWaitingState(ccwstate != 0);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

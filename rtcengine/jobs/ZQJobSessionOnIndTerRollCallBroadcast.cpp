#include "rtcengine/jobs/ZQJobSessionOnIndTerRollCallBroadcast.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerRollCallBroadcast::ZQJobSessionOnIndTerRollCallBroadcast(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4081;
}

int ZQJobSessionOnIndTerRollCallBroadcast::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTerRollCallBroadcast";
    static const char *const kFn = "ZQJobSessionOnIndTerRollCallBroadcast::Execute";
    ShareWorkCenter *wc = conference;
    // Reported while the engine is in the conference, even once the user
    // has asked to leave.
    jobpattern::Start(kName, kFn);
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobSessionOnIndTerRollCallBroadcast %s:%d conference->sts err, "
                 "conference->eng_status=%d.",
                 kFn, __LINE__, state);
        return 0;
    }
    ZQ_INFO("isbroadcast=%s", isbroadcast ? "true" : "false");
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnIndTerRollCallBroadcast(isbroadcast);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

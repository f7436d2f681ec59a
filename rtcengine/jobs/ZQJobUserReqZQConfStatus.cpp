#include "rtcengine/jobs/ZQJobUserReqZQConfStatus.h"

#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserReqZQConfStatus::ZQJobUserReqZQConfStatus(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5030;
}

int ZQJobUserReqZQConfStatus::Execute()
{
    ShareWorkCenter *wc = conference;
    if (wc->GetEngStatus() != GSTATUS_INCONF || wc->isUserExit)
        return 0;
    ZQFostrelEvent *sink = wc->GetFostrelEvent();
    if (sink && sink->GetClient())
        sink->GetClient()->ReqZQConfStatus(confId, termId, kind);
    return 0;
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobUserEnableReqConfTermList.h"

#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserEnableReqConfTermList::ZQJobUserEnableReqConfTermList(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5032;
}

int ZQJobUserEnableReqConfTermList::Execute()
{
    ShareWorkCenter *wc = conference;
    if (wc->GetEngStatus() != GSTATUS_INCONF || wc->isUserExit)
        return 0;
    ZQFostrelEvent *sink = wc->GetFostrelEvent();
    if (sink && sink->GetClient())
        sink->GetClient()->EnableReqConfTermList(wc->GetConfId(), wc->GetOwnTermId());
    return 0;
}

} // namespace VimoroRtc

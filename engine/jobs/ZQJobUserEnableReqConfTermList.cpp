#include "engine/jobs/ZQJobUserEnableReqConfTermList.h"

#include "engine/workcentre/ShareWorkCenter.h"
#include "engine/workcentre/ZQFostrelEvent.h"
#include "engine/workcentre/ZQLog.h"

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

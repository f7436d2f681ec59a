#include "rtcengine/jobs/ZQJobSessionOnIndCancelTerMute.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndCancelTerMute::ZQJobSessionOnIndCancelTerMute(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4013;
}

int ZQJobSessionOnIndCancelTerMute::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndCancelTerMute";
    static const char *const kFn = "ZQJobSessionOnIndCancelTerMute::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    ZQ_INFO("ZQJobSessionOnIndCancelTerMute  unmuteid=%d", unmuteid);
    if (!wc->AcceptTermId(unmuteid, kName))
        return -1;
    TermInfo *t = wc->TermAt(unmuteid);
    if (unmuteid != wc->GetOwnTermId() && t->termid > 0 && t->ismuted)
        t->ismuted = false;
    if (RudvaneCallback *cb = wc->GetConferenceCallback())
        cb->onUserAudioUnmute(t->suid);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobSessionOnIndTerMute.h"

#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerMute::ZQJobSessionOnIndTerMute(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4012;
}

int ZQJobSessionOnIndTerMute::Execute()
{
    ZQ_INFO("ZQJobSessionOnIndTerMute ZQJobSessionOnIndTerMute::Execute Start");
    ShareWorkCenter *wc = conference;
    if (wc->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  ZQJobSessionOnIndTerMute "
                "ZQJobSessionOnIndTerMute::Execute ");
        return 0;
    }
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return 0;
    if (!wc->AcceptTermId(muteid, "ZQJobSessionOnIndTerMute"))
        return -1;
    TermInfo *t = wc->TermAt(muteid);
    if (muteid != wc->GetOwnTermId() && t->termid > 0 && !t->ismuted) {
        t->ismuted = true;
        ZQ_INFO("muteid=%d,suid=%u,tername=%s", muteid, t->suid, t->term_name.c_str());
    } else if (muteid == wc->GetOwnTermId()) {
        ZQ_INFO("chair or cohost mute myself muteid=%d,suid=%u,tername=%s", muteid, t->suid,
                t->term_name.c_str());
    }
    if (RudvaneCallback *cb = wc->GetConferenceCallback())
        cb->onUserAudioMute(t->suid);
    ZQ_INFO("ZQJobSessionOnIndTerMute ZQJobSessionOnIndTerMute::Execute End");
    return 0;
}

} // namespace VimoroRtc

/*
 * Clears the state of a share that ended, whether it was the local terminal's or another's, and
 * tells the conference callback. Execute resets the shared properties, runs the dual-stream status
 * change, and then clears the terminal's own record and the local sharing flags. It acts only in
 * status GSTATUS_INCONF and for a termid that AcceptTermId lets through.
 */
#include "rtcengine/jobs/ZQJobSessionOnIndAssistVideoOff.h"

#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/ZQEngineImp.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndAssistVideoOff::ZQJobSessionOnIndAssistVideoOff(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4016;
}

int ZQJobSessionOnIndAssistVideoOff::Execute()
{
    ShareWorkCenter *wc = conference;
    if (wc->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  ZQJobSessionOnIndAssistVideoOff "
                "ZQJobSessionOnIndAssistVideoOff::Execute ");
        return 0;
    }
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return 0;
    if (!wc->AcceptTermId(termid, "ZQJobSessionOnIndAssistVideoOff"))
        return -1;
    const bool own = termid == wc->GetOwnTermId();
    TermInfo *r = wc->TermAt(termid);
    wc->shareProperties.avtype = 0;
    wc->shareProperties.sharedaudio = 0;
    wc->shareProperties.isPauseSendDualVideo = false;
    wc->shareProperties.isAllowMark = false;
    // Set before the status change below and tested again after it, so sharedId is zeroed only if
    // the flag is still set by then.
    wc->shareIdResetPending = true;
    if (!own) {
        ZQ_INFO("Close desktop share %d ", termid);
        // Marks only a share of another terminal; ZQJobSessionOnIndAssistVideoOn clears it when
        // the next one starts.
        wc->remoteShareClosed = true;
    }
    wc->DualStreamSafeChangeStatusHander(0, 0, NetWorkScreen(), 0);
    if (wc->shareIdResetPending)
        wc->sharedId = 0;
    if (r->termid > 0) {
        r->sharing = false;
        r->screen.clear();
    }
    if (wc->GetEngine())
        wc->GetEngine()->setLocalSharing(false);
    wc->m_bStartLocalScreen = false;
    if (own)
        ZQ_INFO("css or master(cohost) Close myself desktop shareavtermid=%d,tername=%s,suid=%u ",
                termid, r->term_name.c_str(), r->suid);
    RudvaneCallback *cb = wc->GetConferenceCallback();
    // The end of the local share is always reported, while that of another terminal is held back
    // during a disconnect leave.
    if (cb && (own || !wc->IsDisconnectLeave()))
        cb->onUserScreenStop(r->suid);
    return 0;
}

} // namespace VimoroRtc

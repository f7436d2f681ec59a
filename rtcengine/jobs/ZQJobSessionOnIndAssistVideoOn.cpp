/*
 * Records a share started by another terminal and announces it to both the conference and the room
 * callback. Execute stores the share id and properties, marks the terminal as sharing and updates
 * the engine before either callback runs, so listeners find the new state in place. It acts only
 * in status GSTATUS_INCONF.
 */
#include "rtcengine/jobs/ZQJobSessionOnIndAssistVideoOn.h"

#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/ZQEngineImp.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndAssistVideoOn::ZQJobSessionOnIndAssistVideoOn(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    // ZQJobSessionOnCasIndAssistVideoOn uses the same number, so the type alone does not tell the
    // two jobs apart.
    jobType = 4015;
}

int ZQJobSessionOnIndAssistVideoOn::Execute()
{
    ShareWorkCenter *wc = conference;
    if (wc->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  ZQJobSessionOnIndAssistVideoOn "
                "ZQJobSessionOnIndAssistVideoOn::Execute ");
        return 0;
    }
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return 0;
    ZQ_INFO("ZQJobSessionOnIndAssistVideoOn %s:%d sharedid=%d",
            "ZQJobSessionOnIndAssistVideoOn::Execute", __LINE__, sharedid);
    // An indication about the terminal's own share is ignored here and leaves the share state
    // untouched.
    if (sharedid == wc->GetOwnTermId())
        return 0;
    if (!wc->AcceptTermId(sharedid, "ZQJobSessionOnIndAssistVideoOn"))
        return -1;
    wc->sharedId = sharedid;
    wc->remoteShareClosed = false;
    // Withdraws a reset requested by ZQJobSessionOnIndAssistVideoOff, which would otherwise zero
    // the id just stored.
    wc->shareIdResetPending = false;
    wc->shareProperties.avtype = avtype;
    wc->shareProperties.sharedaudio = sharedaudio;
    wc->shareProperties.isPauseSendDualVideo = false;
    wc->shareProperties.isAllowMark = false;
    // This refers to the live record. allow_share_actor, shareLimitTimes and isWaterMark are not
    // set by this job, so the log shows the values they already had.
    const ZQConfigureDualVideo &p = wc->shareProperties;
    ZQ_INFO("Cur avtype:%d,sharedaudio:%d,isPauseSendDualVideo:%s,isAllowMark:%s,"
            "allow_share_actor:%d shareLimitTimes:%d,isWaterMark=%s",
            static_cast<int>(p.avtype), static_cast<int>(p.sharedaudio),
            p.isPauseSendDualVideo ? "true" : "false", p.isAllowMark ? "true" : "false",
            static_cast<int>(p.allow_share_actor), static_cast<int>(p.shareLimitTimes),
            p.isWaterMark ? "true" : "false");
    TermInfo *t = wc->TermAt(sharedid);
    t->sharing = true;
    if (wc->GetEngine())
        wc->GetEngine()->setLocalSharingWhileIn();
    if (RudvaneCallback *cb = wc->GetConferenceCallback())
        cb->onUserScreenStart(t->suid);
    // The room callback identifies the terminal by its ReportId value, whereas the conference
    // callback above uses the suid.
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnRecvDualVideoOpen(wc->ReportId(sharedid), wc->shareProperties);
    return 0;
}

} // namespace VimoroRtc

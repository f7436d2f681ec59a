#include "rtcengine/jobs/ZQJobSessionOnIndTerMuteAll.h"

#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerMuteAll::ZQJobSessionOnIndTerMuteAll(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4032;
}

int ZQJobSessionOnIndTerMuteAll::Execute()
{
    ZQ_INFO("ZQJobSessionOnIndTerMuteAll ZQJobSessionOnIndTerMuteAll::Execute Start");
    ShareWorkCenter *wc = conference;
    if (wc->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  ZQJobSessionOnIndTerMuteAll "
                "ZQJobSessionOnIndTerMuteAll::Execute ");
        return 0;
    }
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return 0;
    MediaBase *media = wc->GetMedia();
    const int chair = wc->chairtermid;
    if (is_mute != 0) {
        if (wc->GetOwnTermId() != chair && !wc->ownIsCoHost) {
            ZQ_INFO("ZQJobSessionOnIndTerMuteAll is_mute %d change ismuted true", is_mute);
            if (media)
                media->MediaSendAudioEnable(false);
            wc->forcedMute = true;
            wc->ismuted = true;
        }
        for (int i = 0; i < ShareWorkCenter::kMaxTerms; ++i) {
            TermInfo *t = wc->TermAt(i);
            if (t->termid > 0 && !t->isCoHost && t->termid != chair)
                t->ismuted = true;
        }
    } else {
        // Only the forced mute is lifted: a microphone the user muted stays
        // muted, so the chair cannot switch it on remotely.
        const bool wasForced = wc->forcedMute.exchange(false);
        const bool keep = wc->userMuted;
        if (wasForced) {
            ZQ_INFO("ZQJobSessionOnIndTerMuteAll is_mute %d change ismuted %s", is_mute,
                    keep ? "true (muted by the user)" : "false");
            if (!keep && media)
                media->MediaSendAudioEnable(true);
            wc->ismuted = keep;
        }
        for (int i = 0; i < ShareWorkCenter::kMaxTerms; ++i) {
            TermInfo *t = wc->TermAt(i);
            if (t->termid > 0)
                t->ismuted = t->termid == wc->GetOwnTermId() ? keep : false;
        }
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQ_INFO("ZQJobSessionOnIndTerMuteAll confid=%llu,is_mute=%d: conference "
                "eng->app_event_conference_control_callback->OnMuteAudioAllTermNotify.",
                static_cast<unsigned long long>(confid), is_mute);
        room->OnMuteAudioAllTermNotify(is_mute != 0);
    }
    ZQ_INFO("ZQJobSessionOnIndTerMuteAll ZQJobSessionOnIndTerMuteAll::Execute End");
    return 0;
}

} // namespace VimoroRtc

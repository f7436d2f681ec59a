#include "rtcengine/jobs/ZQJobSessionOnIndConfStatusToTerm.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndConfStatusToTerm::ZQJobSessionOnIndConfStatusToTerm(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4074;
}

int ZQJobSessionOnIndConfStatusToTerm::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndConfStatusToTerm";
    static const char *const kFn = "ZQJobSessionOnIndConfStatusToTerm::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    ZQConfigureDualVideo &kept = wc->shareProperties;
    ZQConfigureDualVideo c;
    c.avtype = kept.avtype;
    c.sharedaudio = kept.sharedaudio;
    ZQ_INFO(" ZQJobSessionOnIndConfStatusToTerm In memory  org isPauseSendDualVideo:%s "
            "isAllowMark:%s ",
            kept.isPauseSendDualVideo ? "true" : "false", kept.isAllowMark ? "true" : "false");
    if (pausePresent) {
        kept.isPauseSendDualVideo = isPauseSendDualVideo;
        c.isPauseSendDualVideo = isPauseSendDualVideo;
        ZQ_INFO("Current  PauseSendDualVideo change... isPauseSendDualVideo = %s ",
                isPauseSendDualVideo ? "true" : "false");
    } else {
        c.isPauseSendDualVideo = kept.isPauseSendDualVideo;
        ZQ_INFO("Current  PauseSendDualVideo not change... isPauseSendDualVideo = %s ",
                c.isPauseSendDualVideo ? "true" : "false");
    }
    if (allowMarkPresent) {
        kept.isAllowMark = isAllowMark;
        c.isAllowMark = isAllowMark;
        ZQ_INFO("Current  AllowMark change... isAllowMark = %s ", isAllowMark ? "true" : "false");
    } else {
        c.isAllowMark = kept.isAllowMark;
        ZQ_INFO("Current  AllowMark not change... isAllowMark = %s ",
                c.isAllowMark ? "true" : "false");
    }
    const int sharer = wc->sharedId;
    RudvaneCallback *cb = wc->GetConferenceCallback();
    if (cb && sharer > 0 && ShareWorkCenter::IsTermIdInRange(sharer)) {
        const uint64_t suid = wc->TermAt(sharer)->suid;
        if (c.isPauseSendDualVideo)
            cb->onUserScreenMute(suid);
        else
            cb->onUserScreenUnmute(suid);
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnRecvDualVideoStatusChange(c);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

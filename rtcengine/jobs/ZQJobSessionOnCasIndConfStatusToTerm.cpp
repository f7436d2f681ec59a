/*
 * Applies a pause change of the cascade share to the kept share properties and reports it to the
 * room callback with a change mask. It runs only in status GSTATUS_INCAS.
 */
#include "rtcengine/jobs/ZQJobSessionOnCasIndConfStatusToTerm.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnCasIndConfStatusToTerm::ZQJobSessionOnCasIndConfStatusToTerm(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4074;
}

int ZQJobSessionOnCasIndConfStatusToTerm::Execute()
{
    static const char *const kName = "ZQJobSessionOnCasIndConfStatusToTerm";
    static const char *const kFn = "ZQJobSessionOnCasIndConfStatusToTerm::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCAS)
        return jobpattern::End(kName, kFn);
    ZQConfigureDualVideo &kept = wc->shareProperties;
    // The callback gets this fresh record, not the kept one: avtype and sharedaudio are copied
    // over, and fields not assigned here stay at their defaults.
    ZQConfigureDualVideo c;
    c.avtype = kept.avtype;
    c.sharedaudio = kept.sharedaudio;
    unsigned int mask = 0;
    if (pauseChanged) {
        kept.isPauseSendDualVideo = isPauseSendDualVideo;
        c.isPauseSendDualVideo = isPauseSendDualVideo;
        ZQ_INFO("cur cas  share isPauseSendDualVideo change isPauseSendDualVideo=%s",
                isPauseSendDualVideo ? "true" : "false");
        // The mask is 4 when the pause state changed and 0 otherwise. The callback runs in both
        // cases, so with pauseChanged false it receives mask 0.
        mask = 4;
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnCasRecvConfSharePropertiesChange(mask, c);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

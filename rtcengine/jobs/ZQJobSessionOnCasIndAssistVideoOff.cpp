/*
 * Ends another terminal's share in the cascade: it resets the kept share properties, changes the
 * dual stream status and then tells the room callback. It acts in status GSTATUS_INCAS, not in
 * GSTATUS_INCONF.
 */
#include "rtcengine/jobs/ZQJobSessionOnCasIndAssistVideoOff.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnCasIndAssistVideoOff::ZQJobSessionOnCasIndAssistVideoOff(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4016;
}

int ZQJobSessionOnCasIndAssistVideoOff::Execute()
{
    static const char *const kName = "ZQJobSessionOnCasIndAssistVideoOff";
    static const char *const kFn = "ZQJobSessionOnCasIndAssistVideoOff::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCAS)
        return jobpattern::End(kName, kFn);
    // A close notice for the own terminal's share changes nothing here and reaches no callback.
    if (sharer == wc->GetOwnTermId())
        return jobpattern::End(kName, kFn);
    // A reference, so the writes below change the work centre's own record.
    ZQConfigureDualVideo &kept = wc->shareProperties;
    kept.avtype = 0;
    kept.sharedaudio = 0;
    kept.isPauseSendDualVideo = false;
    kept.isAllowMark = false;
    // Set before the status change and tested after it: code that clears the flag during that call
    // keeps its sharedId, otherwise the id becomes 0.
    wc->shareIdResetPending = true;
    ZQ_INFO("Close desktop share %d", sharer);
    wc->DualStreamSafeChangeStatusHander(0, 0, NetWorkScreen(), 0);
    if (wc->shareIdResetPending)
        wc->sharedId = 0;
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnCasRecvDualVideoClose(sharer);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

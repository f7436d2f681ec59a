/*
 * Handles a terminal's change of special type. For a terminal found in the cache it first requests
 * an audio receive channel if the new type is 0, then tells the room callback.
 */
#include "rtcengine/jobs/ZQJobSessionIndTerSpecialtypeTransfer.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/TermCache.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionIndTerSpecialtypeTransfer::ZQJobSessionIndTerSpecialtypeTransfer(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4052;
}

int ZQJobSessionIndTerSpecialtypeTransfer::Execute()
{
    static const char *const kName = "ZQJobSessionIndTerSpecialtypeTransfer";
    static const char *const kFn = "ZQJobSessionIndTerSpecialtypeTransfer::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    TermCache *cache = wc->GetTermCache();
    // A missing cache counts like an unknown terminal, as does a lookup result of 0 or below: the
    // change is dropped with an error line and no callback.
    if (!cache || cache->TermCacheIsExsitHander(nspclterid) <= 0) {
        ZQ_ERROR("IndTerSpecialtypeTransfer %s:%d . no Termid  Termid:%d.", kFn, __LINE__,
                 nspclterid);
        return 0;
    }
    // The own terminal is left out, so no channel is added for receiving itself. A change to a
    // non-zero type goes straight to the callback.
    if (nspclterid != wc->GetOwnTermId() && nspcltype == 0) {
        ZQ_INFO("IndTerSpecialtypeTransfer to common  %d add recv channel", nspclterid);
        wc->AddAudioRecvChannel(nspclterid, false);
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQ_INFO("nspclterid:%d nspcltype:%d", nspclterid, nspcltype);
        // ReportId converts the id for the callback only; the cache and channel calls above use it
        // as received.
        room->OnIndTerSpecialtypeTransfer(wc->ReportId(nspclterid), nspcltype);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

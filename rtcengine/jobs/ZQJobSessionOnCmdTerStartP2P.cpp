/*
 * Switches the media session to allow a direct path and remembers the peer terminal in the work
 * center. ZQJobSessionOnCmdTerStopP2P undoes both steps.
 */
#include "rtcengine/jobs/ZQJobSessionOnCmdTerStartP2P.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnCmdTerStartP2P::ZQJobSessionOnCmdTerStartP2P(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4025;
}

int ZQJobSessionOnCmdTerStartP2P::Execute()
{
    static const char *const kName = "ZQJobSessionOnCmdTerStartP2P";
    static const char *const kFn = "ZQJobSessionOnCmdTerStartP2P::Execute";
    ShareWorkCenter *wc = conference;
    jobpattern::Start(kName, kFn);
    // The status is tested before the user's exit, so outside a conference the job returns -1 even
    // if the user has already left.
    if (wc->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_INFO("%s %d,fostrel error.", kFn, __LINE__);
        return -1;
    }
    if (wc->isUserExit)
        return 0;
    if (MediaBase *media = wc->GetMedia())
        media->MediaSetP2pAvailable(true);
    // The peer is recorded even when there is no media session.
    wc->p2pPeerId = rterm_id;
    ZQ_INFO("p2p.conf_id=%llu, p2p.rterm_id=%d", static_cast<unsigned long long>(confid), rterm_id);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

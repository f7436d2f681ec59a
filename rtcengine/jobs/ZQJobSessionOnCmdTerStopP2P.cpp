/*
 * Forgets the peer of the direct path and switches the path off in the media session, reversing
 * ZQJobSessionOnCmdTerStartP2P.
 */
#include "rtcengine/jobs/ZQJobSessionOnCmdTerStopP2P.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnCmdTerStopP2P::ZQJobSessionOnCmdTerStopP2P(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4026;
}

int ZQJobSessionOnCmdTerStopP2P::Execute()
{
    static const char *const kName = "ZQJobSessionOnCmdTerStopP2P";
    static const char *const kFn = "ZQJobSessionOnCmdTerStopP2P::Execute";
    ShareWorkCenter *wc = conference;
    jobpattern::Start(kName, kFn);
    // Exit is tested before the status, so after the user left the job returns 0 and not -1,
    // whatever the engine status is.
    if (wc->isUserExit)
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_INFO("%s %d,fostrel error.", kFn, __LINE__);
        return -1;
    }
    // 0 stands for no peer; it is set even without a media session.
    wc->p2pPeerId = 0;
    if (MediaBase *media = wc->GetMedia())
        media->MediaSetP2pAvailable(false);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

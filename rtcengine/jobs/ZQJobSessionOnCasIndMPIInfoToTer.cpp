/*
 * Adds or removes the channels of one cascade media processor, then tells the room callback. The
 * work is done only in status GSTATUS_INCAS, and the channels are changed even when no callback is
 * set.
 */
#include "rtcengine/jobs/ZQJobSessionOnCasIndMPIInfoToTer.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/TermCache.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnCasIndMPIInfoToTer::ZQJobSessionOnCasIndMPIInfoToTer(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4034;
}

int ZQJobSessionOnCasIndMPIInfoToTer::Execute()
{
    static const char *const kName = "ZQJobSessionOnCasIndMPIInfoToTer";
    static const char *const kFn = "ZQJobSessionOnCasIndMPIInfoToTer::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCAS)
        return jobpattern::End(kName, kFn);
    TermCache *cache = wc->GetAudioChannelCache();
    // Only 1 means add; any other value, including the default 0, takes the removal branch.
    if (addordel == 1) {
        if (cache)
            cache->TermCacheAddTermHander(channelid);
        wc->AddAudioRecvChannel(channelid, false);
    } else {
        if (cache)
            cache->TermCacheDeleteTermHander(channelid);
        // Removal covers the video stream as well as audio, although the add branch opens only an
        // audio channel.
        wc->RemoveAudioStreamChannel(channelid);
        wc->RemoveVideoStreamChannel(false, true, channelid, 0);
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnCasMPInfo(channelid, addordel);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

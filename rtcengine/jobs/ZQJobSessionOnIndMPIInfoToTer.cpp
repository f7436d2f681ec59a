/*
 * Sets up or takes down the receive channels of a media processor, then tells the room callback,
 * which so hears of it after the channels have changed.
 */
#include "rtcengine/jobs/ZQJobSessionOnIndMPIInfoToTer.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/TermCache.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndMPIInfoToTer::ZQJobSessionOnIndMPIInfoToTer(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4034;
}

int ZQJobSessionOnIndMPIInfoToTer::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndMPIInfoToTer";
    static const char *const kFn = "ZQJobSessionOnIndMPIInfoToTer::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    TermCache *cache = wc->GetAudioChannelCache();
    // Only 1 counts as an arrival; any other state takes the removal branch. An arrival adds just
    // an audio channel, while a removal drops both audio and video. The cache may be null, and the
    // channels are changed all the same.
    if (state == 1) {
        if (cache)
            cache->TermCacheAddTermHander(channelid);
        wc->AddAudioRecvChannel(channelid, false);
    } else {
        if (cache)
            cache->TermCacheDeleteTermHander(channelid);
        wc->RemoveAudioStreamChannel(channelid);
        wc->RemoveVideoStreamChannel(false, true, channelid, 0);
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnMPInfo(channelid, state);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

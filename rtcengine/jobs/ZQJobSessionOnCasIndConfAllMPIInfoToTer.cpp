/*
 * Takes the list of media processors of a cascade, logs it, checks its size, registers an audio
 * channel for each entry and then passes the whole list to the room callback. Execute works only
 * in status GSTATUS_INCAS.
 */
#include "rtcengine/jobs/ZQJobSessionOnCasIndConfAllMPIInfoToTer.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/TermCache.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnCasIndConfAllMPIInfoToTer::ZQJobSessionOnCasIndConfAllMPIInfoToTer(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4036;
}

int ZQJobSessionOnCasIndConfAllMPIInfoToTer::Execute()
{
    static const char *const kName = "ZQJobSessionOnCasIndConfAllMPIInfoToTer";
    static const char *const kFn = "ZQJobSessionOnCasIndConfAllMPIInfoToTer::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCAS)
        return jobpattern::End(kName, kFn);
    for (const ZQMediaPInfo &mp : mps) {
        ZQ_INFO("mp info channelid:%d", mp.channelid);
        // A processor without screens is accepted and still registered below; screens are also
        // reported one at a time through OnCasMPScreenInfo.
        if (mp.screens.empty())
            ZQ_INFO("Current screen size is zero, Wait a minute OnCasMPScreenInfo");
        for (const ZQMediaPScreenInfo &s : mp.screens)
            ZQ_INFO("mp channelid:%d  screen info:screenid:%d screentype:%d", mp.channelid,
                    s.screenid, s.screentype);
    }
    // Sizes 1 to 255 pass. A list of 0 or 256 entries returns -1 before a channel is added, and
    // without the End call.
    if (mps.empty() || mps.size() >= 256) {
        ZQ_ERROR("zq_mpis.size error");
        return -1;
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        for (const ZQMediaPInfo &mp : mps) {
            ZQ_INFO("add mp audio channelid:%d", mp.channelid);
            // A missing cache skips only this step; the receive channel is added regardless.
            if (wc->GetAudioChannelCache())
                wc->GetAudioChannelCache()->TermCacheAddTermHander(mp.channelid);
            wc->AddAudioRecvChannel(mp.channelid, true);
        }
        room->OnCasAllMPInfo(mps);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

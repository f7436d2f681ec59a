/*
 * Reports a media processor's screen to the room callback, then works on mpInfoList and publishes
 * that list. The room callback therefore runs before the list is touched.
 */
#include "rtcengine/jobs/ZQJobSessionOnIndScreenInfoToTer.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndScreenInfoToTer::ZQJobSessionOnIndScreenInfoToTer(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4035;
}

int ZQJobSessionOnIndScreenInfoToTer::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndScreenInfoToTer";
    static const char *const kFn = "ZQJobSessionOnIndScreenInfoToTer::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    ZQ_INFO("mp channelid:%d  screen info:screenid:%d screentype:%d addordel:%d", channelid,
            screenid, screentype, addordel);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnMPScreenInfo(channelid, screenid, screentype, addordel);
    // The loop stops at the first processor with this channelid. If none matches, no entry is
    // created for it.
    for (ZQMediaPInfo &mp : wc->mpInfoList) {
        if (mp.channelid == channelid) {
            mp.screens.push_back({screenid, screentype});
            break;
        }
    }
    // Runs whether or not a processor matched, and also when there is no room callback.
    wc->PublishMpInfoList();
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

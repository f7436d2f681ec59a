/*
 * Records a share that started in the cascade and announces it to the room callback. Execute acts
 * only while the engine status is GSTATUS_INCAS, and it updates the share state in the work center
 * first, so the callback is handed the values just stored.
 */
#include "rtcengine/jobs/ZQJobSessionOnCasIndAssistVideoOn.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnCasIndAssistVideoOn::ZQJobSessionOnCasIndAssistVideoOn(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4015;
}

int ZQJobSessionOnCasIndAssistVideoOn::Execute()
{
    static const char *const kName = "ZQJobSessionOnCasIndAssistVideoOn";
    static const char *const kFn = "ZQJobSessionOnCasIndAssistVideoOn::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCAS)
        return jobpattern::End(kName, kFn);
    ZQ_INFO("%s:%d sharedid=%d", kFn, __LINE__, sharedid);
    wc->sharedId = sharedid;
    // ZQJobSessionOnIndAssistVideoOff zeroes sharedId only while this flag is set, so clearing it
    // here protects the id stored above.
    wc->shareIdResetPending = false;
    ZQConfigureDualVideo &kept = wc->shareProperties;
    kept.avtype = static_cast<uint32_t>(avtype);
    kept.sharedaudio = static_cast<uint32_t>(sharedaudio);
    // A new share starts unpaused and unmarked, whatever the previous one left in the kept record.
    kept.isPauseSendDualVideo = false;
    kept.isAllowMark = false;
    ZQ_INFO("Cur dualvideo_name=%s,avtype:%d,sharedaudio:%d,isPauseSendDualVideo:%s",
            dualvideo_name.c_str(), avtype, sharedaudio, "false");
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnCasRecvDualVideoOpen(sharedid, dualvideo_name, kept);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

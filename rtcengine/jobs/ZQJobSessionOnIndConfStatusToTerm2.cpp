/*
 * Applies a change of the conference's share rules to the settings kept in the work centre, then
 * reports it to the room callback. Three mask bits each select one rule; a selected rule is stored
 * and flagged in changed only if it differs from the kept value. Outside the conference nothing is
 * stored or reported.
 */
#include "rtcengine/jobs/ZQJobSessionOnIndConfStatusToTerm2.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndConfStatusToTerm2::ZQJobSessionOnIndConfStatusToTerm2(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4074;
}

int ZQJobSessionOnIndConfStatusToTerm2::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndConfStatusToTerm2";
    static const char *const kFn = "ZQJobSessionOnIndConfStatusToTerm2::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    // kept is a reference, so writing to it updates the work centre, while c is a separate object
    // for the room callback. The mask has no bit for avtype and sharedaudio, so c takes those from
    // kept.
    ZQConfigureDualVideo &kept = wc->shareProperties;
    ZQConfigureDualVideo c;
    c.avtype = kept.avtype;
    c.sharedaudio = kept.sharedaudio;
    unsigned int changed = 0;
    if (mask & 0x10) {
        // 1 stands for the master alone, 2 for all: with masterOnly true and 2 kept, 1 is stored
        // and 0x10 enters changed.
        c.allow_share_actor = masterOnly ? 1 : 2;
        ZQ_INFO("%s", masterOnly ? "share actor status to allow master..."
                                 : "share actor status to allow allin...");
        if (c.allow_share_actor != kept.allow_share_actor) {
            changed |= 0x10;
            kept.allow_share_actor = c.allow_share_actor;
            ZQ_INFO("share actor status change .....");
        } else {
            ZQ_INFO("share actor status not  change .....");
        }
    }
    if (mask & 0x20) {
        c.shareLimitTimes = shareLimitTimes;
        if (shareLimitTimes != kept.shareLimitTimes) {
            changed |= 0x20;
            kept.shareLimitTimes = shareLimitTimes;
            ZQ_INFO("share limit time status change shareLimitTimes = %d", shareLimitTimes);
        } else {
            ZQ_INFO("share limit time status not  change .....");
        }
    }
    if (mask & 0x40) {
        c.isWaterMark = isWaterMark;
        if (isWaterMark != kept.isWaterMark) {
            changed |= 0x40;
            kept.isWaterMark = isWaterMark;
            ZQ_INFO("share watermark status change isWaterMark = %s",
                    isWaterMark ? "true" : "false");
        } else {
            ZQ_INFO("share watermark status not  change .....");
        }
    }
    // The callback runs even when changed is 0, that is, when the selected values were already in
    // force.
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnRecvConfSharePropertiesChange(changed, c);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

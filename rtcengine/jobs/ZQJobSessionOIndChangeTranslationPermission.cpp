/*
 * Packs room, terminal and permission into one ZQTransPowerInfo and gives it to the room callback,
 * provided the engine status is GSTATUS_INCONF when the job runs.
 */
#include "rtcengine/jobs/ZQJobSessionOIndChangeTranslationPermission.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOIndChangeTranslationPermission::ZQJobSessionOIndChangeTranslationPermission(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4090;
}

int ZQJobSessionOIndChangeTranslationPermission::Execute()
{
    static const char *const kName = "ZQJobSessionOIndChangeTranslationPermission";
    static const char *const kFn = "ZQJobSessionOIndChangeTranslationPermission::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    // Logged before the callback is looked up, so the change shows in the log even when nobody
    // receives it. The cast is there for %llu, since uint64_t is unsigned long on some platforms.
    ZQ_INFO("TransPowerInfo roomId: %llu  termid:%d permission:%d",
            static_cast<unsigned long long>(roomId), termid, permission);
    ZQTransPowerInfo info;
    info.roomId = roomId;
    info.termid = termid;
    info.permission = permission;
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnTransPowerChange(info);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

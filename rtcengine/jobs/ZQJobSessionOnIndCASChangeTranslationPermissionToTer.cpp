#include "rtcengine/jobs/ZQJobSessionOnIndCASChangeTranslationPermissionToTer.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndCASChangeTranslationPermissionToTer::
    ZQJobSessionOnIndCASChangeTranslationPermissionToTer(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4090;
}

int ZQJobSessionOnIndCASChangeTranslationPermissionToTer::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndCASChangeTranslationPermissionToTer";
    static const char *const kFn = "ZQJobSessionOnIndCASChangeTranslationPermissionToTer::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCAS) {
        jobpattern::StateError(kName, kFn, __LINE__, state);
        return 0;
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQ_INFO("TransPowerInfo roomId: %llu  termid:%d permission:%d",
                static_cast<unsigned long long>(roomId), termid, permission);
        ZQTransPowerInfo info;
        info.roomId = roomId;
        info.termid = termid;
        info.permission = permission;
        room->OnTransPowerChange(info);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

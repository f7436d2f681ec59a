/*
 * Passes the live setting carried by the job to the room callback, provided the engine status is
 * GSTATUS_INCONF.
 */
#include "rtcengine/jobs/ZQJobSessionIndLiveSettingChanged.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionIndLiveSettingChanged::ZQJobSessionIndLiveSettingChanged(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4054;
}

int ZQJobSessionIndLiveSettingChanged::Execute()
{
    static const char *const kName = "ZQJobSessionIndLiveSettingChanged";
    static const char *const kFn = "ZQJobSessionIndLiveSettingChanged::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    // The job may have waited in the queue, so the status that counts is the one at run time; in
    // another status the change is dropped.
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    // With no room callback set, the change is neither logged nor reported.
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQ_INFO("IndLiveSettingChanged chairman:%s ispublic:%d", setting.chairman.c_str(),
                setting.ispublic);
        room->OnIndLiveSettingChanged(setting);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobSessionOnIndTerLeaveCAS.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerLeaveCAS::ZQJobSessionOnIndTerLeaveCAS(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4089;
}

int ZQJobSessionOnIndTerLeaveCAS::Execute()
{
    [[maybe_unused]] static const char *const kName = "ZQJobSessionOnIndTerLeaveCAS";
    [[maybe_unused]] static const char *const kFn = "ZQJobSessionOnIndTerLeaveCAS::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCAS)
        return jobpattern::End(kName, kFn);
    ZQ_INFO("ZQJobSessionOnIndTerLeaveCAS %s: confid=%llu,leaveid=%d", kFn,
            static_cast<unsigned long long>(confid), leaveid);
    if (reason.reason == "default")
        ZQ_INFO("ZQJobSessionOnIndTerLeaveCAS %s: leave_reason=%s ", kFn, reason.reason.c_str());
    else
        ZQ_INFO("ZQJobSessionOnIndTerLeaveCAS %s: leave_reason=%s  errorcode=%05x", kFn,
                reason.reason.c_str(), reason.errorcode);
    if (leaveid == wc->GetOwnTermId()) {
        if (reason.reason == "ter Join Conf twice") {
            ZQ_INFO("JoinTwiceNotSelect true Select Not To MC");
            wc->sameJoinTwice = true;
        }
        if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
            ZQ_INFO("ZQJobSessionOnIndTerLeaveCAS %s: call "
                    "conference->event_conference_callback_old->OnTermLeaveCAS.",
                    kFn);
            room->OnTermLeaveCAS(leaveid, reason);
        }
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobSessionOnIndTerConfRollCallState.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerConfRollCallState::ZQJobSessionOnIndTerConfRollCallState(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4078;
}

int ZQJobSessionOnIndTerConfRollCallState::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTerConfRollCallState";
    static const char *const kFn = "ZQJobSessionOnIndTerConfRollCallState::Execute";
    ShareWorkCenter *wc = conference;
    // Reported while the engine is in the conference, even once the user
    // has asked to leave.
    jobpattern::Start(kName, kFn);
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobSessionOnIndTerConfRollCallState %s:%d conference->sts err, "
                 "conference->eng_status=%d.",
                 kFn, __LINE__, state);
        return 0;
    }
    ZQ_INFO("isrollcall=%s,isbroadcast=%s,maintermid=%d", isrollcall ? "true" : "false",
            isbroadcast ? "true" : "false", maintermid);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQConferenceAbnormal r;
        r.errorcode = static_cast<uint32_t>(errorcode);
        if (!isrollcall)
            ZQ_INFO("ZQJobSessionOnIndTerConfRollCallState errorcode=%05x",
                    static_cast<unsigned>(errorcode));
        room->OnIndTerConfRollCallState(isrollcall, isbroadcast, wc->ReportId(maintermid), r);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

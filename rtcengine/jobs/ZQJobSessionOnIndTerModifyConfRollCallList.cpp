#include "rtcengine/jobs/ZQJobSessionOnIndTerModifyConfRollCallList.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerModifyConfRollCallList::ZQJobSessionOnIndTerModifyConfRollCallList(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4076;
}

int ZQJobSessionOnIndTerModifyConfRollCallList::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTerModifyConfRollCallList";
    static const char *const kFn = "ZQJobSessionOnIndTerModifyConfRollCallList::Execute";
    ShareWorkCenter *wc = conference;
    // Reported while the engine is in the conference, even once the user
    // has asked to leave.
    jobpattern::Start(kName, kFn);
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobSessionOnIndTerModifyConfRollCallList %s:%d conference->sts err, "
                 "conference->eng_status=%d.",
                 kFn, __LINE__, state);
        return 0;
    }
    ZQRollCallInfo info;
    info.rcid = rcid;
    info.rcname = rcname;
    if (parts.empty()) {
        ZQ_INFO("optype=%d,rcid=%llu,rcname=%s parts is empty", optype,
                static_cast<unsigned long long>(rcid), rcname.c_str());
    } else {
        ZQ_INFO("optype=%d,rcid=%llu,rcname=%s parts is", optype,
                static_cast<unsigned long long>(rcid), rcname.c_str());
        int counter = 0;
        for (const auto &[suid, name] : parts) {
            ZQRollCallTerInfo called;
            called.rcid = rcid;
            called.rcname = rcname;
            called.terinfo.suid = suid;
            called.terinfo.term_name = name;
            ZQ_INFO("%d suid=%u,tername=%s", ++counter, suid, name.c_str());
            info.rcterlist.push_back(called);
        }
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQ_INFO("OnIndTerModifyConfRollCallList call "
                "conference->event_conference_callback_old->OnIndTerModifyConfRollCallList.");
        room->OnIndTerModifyConfRollCallList(optype, info);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

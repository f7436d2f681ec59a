#include "rtcengine/jobs/ZQJobSessionOnRspConfRollCallInfoStatus.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnRspConfRollCallInfoStatus::ZQJobSessionOnRspConfRollCallInfoStatus(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4077;
}

int ZQJobSessionOnRspConfRollCallInfoStatus::Execute()
{
    static const char *const kName = "ZQJobSessionOnRspConfRollCallInfoStatus";
    static const char *const kFn = "ZQJobSessionOnRspConfRollCallInfoStatus::Execute";
    ShareWorkCenter *wc = conference;
    jobpattern::Start(kName, kFn);
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobSessionOnRspConfRollCallInfoStatus %s:%d conference->sts err, "
                 "conference->eng_status=%d.",
                 kFn, __LINE__, state);
        return 0;
    }
    ZQConfRollCallStatus out;
    out.isrollcall = status.isrollcall;
    out.isbroadcast = status.isbroadcast;
    out.maintermid = status.maintermid;
    ZQ_INFO("isrollcall=%s,isbroadcast=%s,maintermid=%d", status.isrollcall ? "true" : "false",
            status.isbroadcast ? "true" : "false", status.maintermid);
    for (const IFOSTREL::RollCallListRecord &list : status.lists) {
        ZQRollCallInfo info;
        info.rcid = list.rcid;
        info.rcname = list.rcname;
        if (list.parts.empty()) {
            ZQ_INFO("rcid=%llu,rcname=%s parts is empty...",
                    static_cast<unsigned long long>(list.rcid), list.rcname.c_str());
        } else {
            ZQ_INFO("rcid=%llu,rcname=%s parts is", static_cast<unsigned long long>(list.rcid),
                    list.rcname.c_str());
            int counter = 0;
            for (const IFOSTREL::TermRecord &p : list.parts) {
                ZQRollCallTerInfo called;
                called.rcid = list.rcid;
                called.rcname = list.rcname;
                called.terinfo.suid = p.suid;
                called.terinfo.term_name = p.termname;
                ZQ_INFO("%d suid=%u,tername=%s", ++counter, p.suid, p.termname.c_str());
                info.rcterlist.push_back(called);
            }
        }
        out.rollcalls.push_back(info);
    }
    if (status.current.suid != 0) {
        ZQ_INFO("currcterinfo rcid=%llu,rcname=%s,term suid=%u,tername=%s",
                static_cast<unsigned long long>(status.current.rcid), status.current.rcname.c_str(),
                status.current.suid, status.current.termname.c_str());
        out.currcterinfo.rcid = status.current.rcid;
        out.currcterinfo.rcname = status.current.rcname;
        out.currcterinfo.terinfo.suid = status.current.suid;
        out.currcterinfo.terinfo.term_name = status.current.termname;
    } else {
        ZQ_INFO("currcterinfo suid is zero,has not been called anybody...");
    }
    for (const IFOSTREL::RollCallDetailRecord &detail : status.details) {
        ZQ_INFO("detail Pass type=%d..", detail.type);
        ZQRollCallResultGroup group;
        group.type = detail.type;
        int counter = 0;
        for (const IFOSTREL::RollCallTermRecord &t : detail.terms) {
            ZQ_INFO("%d,rcid=%llu,rcname=%s,suid=%u,tername=%s", ++counter,
                    static_cast<unsigned long long>(t.rcid), t.rcname.c_str(), t.suid,
                    t.termname.c_str());
            ZQRollCallTerInfo called;
            called.rcid = t.rcid;
            called.rcname = t.rcname;
            called.terinfo.suid = t.suid;
            called.terinfo.term_name = t.termname;
            group.terms.push_back(called);
        }
        out.results.push_back(group);
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnRspConfRollCallInfoStatus(out);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobSessionOnIndSetCoHostsFaild.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"
#include <string>

namespace VimoroRtc {

ZQJobSessionOnIndSetCoHostsFaild::ZQJobSessionOnIndSetCoHostsFaild(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4085;
}

int ZQJobSessionOnIndSetCoHostsFaild::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndSetCoHostsFaild";
    static const char *const kFn = "ZQJobSessionOnIndSetCoHostsFaild::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    std::string ids;
    for (uint32_t suid : cohosts_suids)
        ids += std::to_string(suid) + " ";
    ZQ_INFO("opttype=%d,cohosts_suids=%s,error=%s", opttype, ids.c_str(), error.c_str());
    const std::list<unsigned int> report(cohosts_suids.begin(), cohosts_suids.end());
    ZQConferenceAbnormal r;
    r.errorcode = static_cast<uint32_t>(errorcode);
    r.reason = error.empty() ? "default" : error;
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnIndSetCoHostsFaild(opttype, report, r);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobSessionOnIndChangeVideoSourceName.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndChangeVideoSourceName::ZQJobSessionOnIndChangeVideoSourceName(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4067;
}

int ZQJobSessionOnIndChangeVideoSourceName::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndChangeVideoSourceName";
    static const char *const kFn = "ZQJobSessionOnIndChangeVideoSourceName::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    TermInfo *t = ShareWorkCenter::IsTermIdInRange(changeterid) ? wc->TermAt(changeterid) : nullptr;
    if (!t || t->termid < 1) {
        ZQ_ERROR("changeterid=%d not in ConferenceTerms ", changeterid);
        return 0;
    }
    std::list<ZQSourceInfo> changed;
    for (const ZQSourceInfo &s : sources) {
        ZQ_INFO("change videosourcename stermid=%d srcid=%d name=%s", changeterid, s.srcid,
                s.name.c_str());
        ZQSourceInfo c;
        c.srcid = s.srcid;
        c.name = s.name;
        for (TermDeviceInfo &d : t->devices) {
            if (d.kind != 1)
                continue;
            for (ZQSourceInfo &own : d.sources)
                if (own.srcid == s.srcid)
                    own.name = s.name;
        }
        changed.push_back(c);
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnVideoSourceNameChange(wc->ReportId(changeterid), changed);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

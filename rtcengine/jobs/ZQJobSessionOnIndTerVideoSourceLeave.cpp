#include "rtcengine/jobs/ZQJobSessionOnIndTerVideoSourceLeave.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerVideoSourceLeave::ZQJobSessionOnIndTerVideoSourceLeave(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4066;
}

int ZQJobSessionOnIndTerVideoSourceLeave::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTerVideoSourceLeave";
    static const char *const kFn = "ZQJobSessionOnIndTerVideoSourceLeave::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    TermInfo *t = ShareWorkCenter::IsTermIdInRange(stermid) ? wc->TermAt(stermid) : nullptr;
    if (!t || t->termid <= 0) {
        ZQ_ERROR("termid=%d not in ConferenceTerms ", stermid);
        return 0;
    }
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    if (removed.empty())
        ZQ_INFO("The Remove videosource is empty....");
    std::list<ZQSourceInfo> removedReport;
    for (const ZQSourceInfo &s : removed) {
        ZQ_INFO("The Remove videosource stermid=%d srcid=%d name=%s isOnLive=%s priority=%d",
                stermid, s.srcid, s.name.c_str(), s.isOnLive ? "true" : "false", s.priority);
        removedReport.push_back(s);
        wc->RemoveVideoStreamChannel(false, false, t->termid, s.srcid);
    }
    ZQ_INFO("selected video streams %d", wc->selectedStreamCount);
    if (remaining.empty()) {
        ZQ_INFO("The Remain all videosource is empty....");
        t->devices.clear();
    } else {
        for (TermDeviceInfo &d : t->devices)
            if (d.kind == 1)
                d.sources.clear();
    }
    std::list<ZQSourceInfo> remainingReport;
    for (const ZQSourceInfo &s : remaining) {
        ZQ_INFO("The Remain all videosource stermid=%d srcid=%d name=%s isOnLive=%s priority=%d",
                stermid, s.srcid, s.name.c_str(), s.isOnLive ? "true" : "false", s.priority);
        remainingReport.push_back(s);
        for (TermDeviceInfo &d : t->devices)
            if (d.kind == 1)
                d.sources.push_back(s);
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnVideoSourceRemove(wc->ReportId(stermid), removedReport, remainingReport);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

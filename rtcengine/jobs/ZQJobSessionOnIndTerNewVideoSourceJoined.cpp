#include "rtcengine/jobs/ZQJobSessionOnIndTerNewVideoSourceJoined.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerNewVideoSourceJoined::ZQJobSessionOnIndTerNewVideoSourceJoined(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4065;
}

int ZQJobSessionOnIndTerNewVideoSourceJoined::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTerNewVideoSourceJoined";
    static const char *const kFn = "ZQJobSessionOnIndTerNewVideoSourceJoined::Execute";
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
    std::list<ZQSourceInfo> addedReport;
    for (const ZQSourceInfo &s : added) {
        ZQ_INFO("add videosource stermid=%d srcid=%d name=%s isOnLive=%s priority=%d", stermid,
                s.srcid, s.name.c_str(), s.isOnLive ? "true" : "false", s.priority);
        addedReport.push_back(s);
        bool anyCamera = false;
        for (TermDeviceInfo &d : t->devices) {
            if (d.kind == 1) {
                d.sources.push_back(s);
                anyCamera = true;
            }
        }
        if (!anyCamera) {
            TermDeviceInfo camera;
            camera.kind = 1;
            camera.sources.push_back(s);
            t->devices.push_back(camera);
        }
    }
    if (all.empty())
        ZQ_ERROR("allsrcinfos is empty is error...");
    std::list<ZQSourceInfo> allReport;
    for (const ZQSourceInfo &s : all) {
        ZQ_INFO("all videosource stermid=%d srcid=%d name=%s isOnLive=%s priority=%d", stermid,
                s.srcid, s.name.c_str(), s.isOnLive ? "true" : "false", s.priority);
        allReport.push_back(s);
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnVideoSourceAdd(wc->ReportId(stermid), addedReport, allReport);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

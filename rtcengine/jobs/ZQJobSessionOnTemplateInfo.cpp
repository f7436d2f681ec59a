#include "rtcengine/jobs/ZQJobSessionOnTemplateInfo.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"
#include <list>

namespace VimoroRtc {

ZQJobSessionOnTemplateInfo::ZQJobSessionOnTemplateInfo(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4082;
}

int ZQJobSessionOnTemplateInfo::Execute()
{
    static const char *const kName = "ZQJobSessionOnTemplateInfo";
    static const char *const kFn = "ZQJobSessionOnTemplateInfo::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    ZQ_INFO("Call ZQJobSessionOnTemplateInfo %s Start.", kFn);
    if (wc->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  ZQJobSessionOnTemplateInfo %s ", kFn);
        return 0;
    }
    if (wc->GetEngStatus() == GSTATUS_INCONF) {
        std::list<ZQTemplateLayout> out;
        int counter = 0;
        ZQ_INFO("default confdeftempid=%llu", static_cast<unsigned long long>(confdeftempid));
        for (const IFOSTREL::TemplateRecord &t : templates) {
            ZQTemplateLayout layout;
            layout.templateid = t.templateid;
            layout.layoutmode = t.layoutmode;
            layout.templatename = t.name;
            ZQ_INFO("%d TemplateLayout templateid=%llu,layoutmode=%d,templatename=%s ", counter,
                    static_cast<unsigned long long>(t.templateid), t.layoutmode, t.name.c_str());
            for (const IFOSTREL::PaneRecord &p : t.panes) {
                ZQPaneInfo pane;
                pane.paneindex = p.paneindex;
                pane.contenttype = p.contenttype;
                pane.optype = p.optype;
                pane.polltime = p.polltime;
                pane.terid = p.terid;
                pane.vsrcid = p.vsrcid;
                pane.tername = p.tername;
                pane.tersuid = p.tersuid;
                ZQ_INFO("%d TemplateLayout Pane_info paneindex=%d,contenttype=%d,optype=%d,"
                        "polltime=%d,terid=%d,vsrcid=%d,tername=%s,tersuid=%u ",
                        counter, p.paneindex, p.contenttype, p.optype, p.polltime, p.terid,
                        p.vsrcid, p.tername.c_str(), p.tersuid);
                layout.panes.push_back(pane);
            }
            ++counter;
            out.push_back(layout);
        }
        if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
            ZQ_INFO("ZQJobSessionOnTemplateInfo %s: call "
                    "conference->event_conference_callback_old->OnIndTemplateInfo.",
                    kFn);
            const unsigned long long defaultId = confdeftempid;
            room->OnIndTemplateInfo(out, defaultId);
        }
    }
    ZQ_INFO("Call ZQJobSessionOnTemplateInfo %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc

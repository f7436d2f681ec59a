#include "rtcengine/jobs/ZQJobSessionOnMPIndLayoutInfo.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"
#include <list>
#include <string>

namespace VimoroRtc {

ZQJobSessionOnMPIndLayoutInfo::ZQJobSessionOnMPIndLayoutInfo(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4040;
}

int ZQJobSessionOnMPIndLayoutInfo::Execute()
{
    static const char *const kName = "ZQJobSessionOnMPIndLayoutInfo";
    static const char *const kFn = "ZQJobSessionOnMPIndLayoutInfo::Execute";
    ShareWorkCenter *wc = conference;
    ZQ_INFO("Call ZQJobSessionOnMPIndLayoutInfo %s Start.", kFn);
    if (wc->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  %s %s ", kName, kFn);
        return 0;
    }
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return 0;
    std::list<ZQLayoutInfo> out;
    for (const IFOSTREL::LayoutRecord &l : layouts) {
        ZQLayoutInfo info;
        info.layouttype = l.layouttype;
        info.layoutmode = l.layoutmode;
        ZQ_INFO("LayoutInfoChange layouttype=%d,layoutmode=%d ", l.layouttype, l.layoutmode);
        for (const IFOSTREL::PaneRecord &p : l.panes) {
            ZQPaneInfo pane;
            pane.paneindex = p.paneindex;
            pane.contenttype = p.contenttype;
            pane.optype = p.optype;
            pane.polltime = p.polltime;
            pane.terid = p.terid;
            pane.vsrcid = p.vsrcid;
            pane.tername = p.tername;
            pane.tersuid = p.tersuid;
            ZQ_INFO("LayoutInfoChange Pane_info paneindex=%d,contenttype=%d,optype=%d,polltime=%d,"
                    "terid=%d,vsrcid=%d,tername=%s,tersuid=%u ",
                    p.paneindex, p.contenttype, p.optype, p.polltime, p.terid, p.vsrcid,
                    p.tername.c_str(), p.tersuid);
            info.panes.push_back(pane);
        }
        info.mpinfo.channelid = l.mp.channelid;
        const IFOSTREL::MPScreenRecord screen =
            l.mp.screens.empty() ? IFOSTREL::MPScreenRecord{} : l.mp.screens.front();
        info.mpinfo.screens.push_back({screen.screenid, screen.screentype});
        if (l.terms.empty()) {
            ZQ_INFO("confpollTeridlist is empty..");
        } else {
            std::string ids;
            for (int32_t id : l.terms) {
                info.terms.push_back(wc->ReportId(id));
                ids += std::to_string(id) + " ";
            }
            ZQ_INFO("confpollTeridlist is %s", ids.c_str());
        }
        info.chairfollow = l.chairfollow;
        ZQ_INFO("chairfollow %d", l.chairfollow);
        ZQ_INFO("LayoutInfoChange mp channelid=%d,screenid=%d,screentype=%d ", l.mp.channelid,
                screen.screenid, screen.screentype);
        out.push_back(info);
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQ_INFO("ZQJobSessionOnMPIndLayoutInfo %s: call "
                "conference->event_conference_callback_old->OnScreenZQLayoutInfo.",
                kFn);
        room->OnScreenZQLayoutInfo(out);
    }
    ZQ_INFO("Call ZQJobSessionOnMPIndLayoutInfo %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc

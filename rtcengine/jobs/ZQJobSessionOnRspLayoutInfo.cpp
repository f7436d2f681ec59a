#include "rtcengine/jobs/ZQJobSessionOnRspLayoutInfo.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"
#include <list>
#include <string>

namespace VimoroRtc {

ZQJobSessionOnRspLayoutInfo::ZQJobSessionOnRspLayoutInfo(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4037;
}

int ZQJobSessionOnRspLayoutInfo::Execute()
{
    static const char *const kName = "ZQJobSessionOnRspLayoutInfo";
    static const char *const kFn = "ZQJobSessionOnRspLayoutInfo::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    ZQ_INFO("Call ZQJobSessionOnRspLayoutInfo %s Start.", kFn);
    if (wc->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  ZQJobSessionOnRspLayoutInfo %s ", kFn);
        return 0;
    }
    if (wc->GetEngStatus() == GSTATUS_INCONF) {
        std::list<ZQLayoutInfo> out;
        for (const IFOSTREL::LayoutRecord &l : layouts) {
            ZQLayoutInfo info;
            info.layouttype = l.layouttype;
            info.layoutmode = l.layoutmode;
            ZQ_INFO("OnRspLayoutInfo layouttype=%d,layoutmode=%d ", l.layouttype, l.layoutmode);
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
                if (p.optype == 3) {
                    if (p.autopulltableIds.empty()) {
                        ZQ_INFO("optype(3), autopulltableIds is empty");
                    } else {
                        pane.autopulltableIds.assign(p.autopulltableIds.begin(),
                                                     p.autopulltableIds.end());
                        ZQ_INFO("optype(3), autopulltableIds %d", p.autopulltableIds.front());
                    }
                }
                ZQ_INFO("OnRspLayoutInfo Pane_info paneindex=%d,contenttype=%d,optype=%d,"
                        "polltime=%d,terid=%d,vsrcid=%d,tername=%s,tersuid=%u ",
                        p.paneindex, p.contenttype, p.optype, p.polltime, p.terid, p.vsrcid,
                        p.tername.c_str(), p.tersuid);
                info.panes.push_back(pane);
            }
            const IFOSTREL::MPScreenRecord screen =
                l.mp.screens.empty() ? IFOSTREL::MPScreenRecord{} : l.mp.screens.front();
            info.mpinfo.channelid = l.mp.channelid;
            info.mpinfo.screens.push_back({screen.screenid, screen.screentype});
            ZQ_INFO("OnRspLayoutInfo mp channelid=%d,screenid=%d,screentype=%d ", l.mp.channelid,
                    screen.screenid, screen.screentype);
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
            ZQ_INFO("chairfollow is %d", l.chairfollow);
            out.push_back(info);
        }
        if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
            ZQ_INFO("ZQJobSessionOnRspLayoutInfo %s: call "
                    "conference->event_conference_callback_old->OnScreenZQLayoutInfo.",
                    kFn);
            room->OnScreenZQLayoutInfo(out);
        }
    }
    ZQ_INFO("Call ZQJobSessionOnRspLayoutInfo %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobUserSetScreenLayout.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/TermCache.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserSetScreenLayout::ZQJobUserSetScreenLayout(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5028;
}

int ZQJobUserSetScreenLayout::Execute()
{
    static const char *const kFn = "ZQJobUserSetScreenLayout::Execute";
    ShareWorkCenter *wc = conference;
    ZQ_INFO("Call ZQJobUserSetScreenLayout %s Start.", kFn);
    if (wc->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  ZQJobUserSetScreenLayout %s ", kFn);
        return 0;
    }
    if (wc->GetEngStatus() == GSTATUS_INCONF) {
        ZQ_INFO("layouttype=%d,layoutmode=%d ", layout.layouttype, layout.layoutmode);
        if (layout.layoutmode > 0 && layout.panes.empty()) {
            ZQ_ERROR("You should set the layout panes  information!");
            return -1;
        }
        TermCache *cache = wc->GetTermCache();
        for (const ZQPaneInfo &p : layout.panes) {
            ZQ_INFO("Pane_info paneindex=%d,contenttype=%d,optype=%d,polltime=%d,terid=%d,"
                    "vsrcid=%d,tername=%s,tersuid=%u ",
                    p.paneindex, p.contenttype, p.optype, p.polltime, p.terid, p.vsrcid,
                    p.tername.c_str(), p.tersuid);
            if (p.optype == 3) {
                if (p.autopulltableIds.empty())
                    ZQ_INFO("You set panes  optype(3), autopulltableIds is empty");
                else
                    ZQ_INFO("You set panes  optype(3), autopulltableIds %d",
                            p.autopulltableIds.front());
            }
            if (p.contenttype == 2 && p.optype != 1) {
                ZQ_ERROR("You set panes  contenttype(2), optype not 1");
                return -1;
            }
            if (p.terid > 0 && (!cache || cache->TermCacheIsExsitHander(p.terid) <= 0)) {
                ZQ_ERROR("no this Termid %d in conference\xEF\xBC\x81", p.terid);
                return -1;
            }
        }
        if (layout.layouttype == 1) {
            if (layout.mpinfo.channelid <= 0) {
                ZQ_ERROR("You should set gw layout channelid <=0!");
                return -1;
            }
            if (layout.mpinfo.screens.empty()) {
                ZQ_ERROR("You should set gw mp screen <=0, please check!");
                return -1;
            }
        } else if (layout.layouttype == 0) {
            ZQ_INFO("layouttype = 0, steplength=%d", steplength);
        }
        for (const ZQMediaPScreenInfo &s : layout.mpinfo.screens) {
            ZQ_INFO("mp channelid=%d,screenid=%d,screentype=%d ", layout.mpinfo.channelid,
                    s.screenid, s.screentype);
            if (s.screentype <= 0) {
                ZQ_ERROR("You should set gw mp screentype <=0!");
                return -1;
            }
        }
        ZQ_INFO("chairfollow=%d", layout.chairfollow);
        IFOSTREL::IFostrel *client = jobpattern::Client(wc);
        if (client && wc->GetEngStatus() == GSTATUS_INCONF) {
            IFOSTREL::LayoutRecord r;
            r.layouttype = layout.layouttype;
            r.layoutmode = layout.layoutmode;
            for (const ZQPaneInfo &p : layout.panes) {
                IFOSTREL::PaneRecord pr;
                pr.paneindex = p.paneindex;
                pr.contenttype = p.contenttype;
                pr.optype = p.optype;
                pr.polltime = p.polltime;
                pr.terid = p.terid;
                pr.vsrcid = p.vsrcid;
                pr.tername = p.tername;
                if (!p.autopulltableIds.empty())
                    pr.autopulltableIds.assign(p.autopulltableIds.begin(),
                                               p.autopulltableIds.end());
                pr.tersuid = p.tersuid;
                r.panes.push_back(pr);
            }
            // One screen is addressed: the last of the list, none (0, type 1)
            // for a conference layout without screens.
            r.mp.channelid = layout.mpinfo.channelid;
            IFOSTREL::MPScreenRecord screen{0, 1};
            if (!layout.mpinfo.screens.empty())
                screen = {layout.mpinfo.screens.back().screenid,
                          layout.mpinfo.screens.back().screentype};
            r.mp.screens.push_back(screen);
            r.chairfollow = layout.chairfollow;
            client->SetScreenLayout(wc->GetConfId(), wc->GetOwnTermId(), r, steplength);
        }
    }
    ZQ_INFO("Call ZQJobUserSetScreenLayout %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc

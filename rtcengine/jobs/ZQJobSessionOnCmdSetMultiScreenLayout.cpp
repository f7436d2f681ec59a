/*
 * Translates a layout record received from the call server into a ZQLayoutInfo and hands it to the
 * room callback. Execute copies the panes, the optional media processor and the list of polled
 * terminals in turn, and does so only in status GSTATUS_INCONF. The result is not stored in the
 * work center.
 */
#include "rtcengine/jobs/ZQJobSessionOnCmdSetMultiScreenLayout.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"
#include <string>

namespace VimoroRtc {

ZQJobSessionOnCmdSetMultiScreenLayout::ZQJobSessionOnCmdSetMultiScreenLayout(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4038;
}

int ZQJobSessionOnCmdSetMultiScreenLayout::Execute()
{
    static const char *const kName = "ZQJobSessionOnCmdSetMultiScreenLayout";
    static const char *const kFn = "ZQJobSessionOnCmdSetMultiScreenLayout::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    ZQLayoutInfo info;
    info.layouttype = layout.layouttype;
    info.layoutmode = layout.layoutmode;
    ZQ_INFO("MultiScreenLayout layouttype=%d,layoutmode=%d ", layout.layouttype, layout.layoutmode);
    // Panes keep the order of the received list, and an empty list simply yields a layout without
    // panes.
    for (const IFOSTREL::PaneRecord &p : layout.panes) {
        ZQPaneInfo pane;
        pane.paneindex = p.paneindex;
        pane.contenttype = p.contenttype;
        pane.optype = p.optype;
        pane.polltime = p.polltime;
        pane.terid = p.terid;
        pane.vsrcid = p.vsrcid;
        pane.tername = p.tername;
        pane.tersuid = p.tersuid;
        ZQ_INFO("MultiScreenLayout Pane_info paneindex=%d,contenttype=%d,optype=%d,polltime=%d,"
                "terid=%d,vsrcid=%d,tername=%s,tersuid=%u ",
                p.paneindex, p.contenttype, p.optype, p.polltime, p.terid, p.vsrcid,
                p.tername.c_str(), p.tersuid);
        info.panes.push_back(pane);
    }
    // A channelid of 0 or less means the layout names no media processor, and info.mpinfo is then
    // left at its defaults.
    if (layout.mp.channelid > 0) {
        // Only the first screen is used. With no screens a default record takes its place, so one
        // screen entry is pushed in either case.
        const IFOSTREL::MPScreenRecord screen =
            layout.mp.screens.empty() ? IFOSTREL::MPScreenRecord{} : layout.mp.screens.front();
        info.mpinfo.channelid = layout.mp.channelid;
        info.mpinfo.screens.push_back({screen.screenid, screen.screentype});
        ZQ_INFO("MultiScreenLayout mp channelid=%d,screenid=%d,screentype=%d ", layout.mp.channelid,
                screen.screenid, screen.screentype);
    }
    if (layout.terms.empty()) {
        ZQ_INFO("confpollTeridlist is empty..");
    } else {
        std::string ids;
        for (int32_t id : layout.terms) {
            // The listener gets the id as mapped by ReportId, while the log line below shows the
            // id as received.
            info.terms.push_back(wc->ReportId(id));
            ids += std::to_string(id) + " ";
        }
        ZQ_INFO("confpollTeridlist is %s", ids.c_str());
    }
    info.chairfollow = layout.chairfollow;
    ZQ_INFO("chairfollow is %d", layout.chairfollow);
    // The callback takes a list of layouts; this job always passes exactly one.
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnScreenZQLayoutInfo({info});
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

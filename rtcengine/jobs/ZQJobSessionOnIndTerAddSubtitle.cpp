#include "rtcengine/jobs/ZQJobSessionOnIndTerAddSubtitle.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerAddSubtitle::ZQJobSessionOnIndTerAddSubtitle(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4044;
}

int ZQJobSessionOnIndTerAddSubtitle::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTerAddSubtitle";
    static const char *const kFn = "ZQJobSessionOnIndTerAddSubtitle::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    ZQ_INFO("subtitlemsg:%s", subtitlemsg.c_str());
    ZQ_INFO("subtitle.displaytime: %u, msgcolor: %s,msgbgcolor: %s", subtitle.displaytime,
            subtitle.msgcolor.c_str(), subtitle.msgbgcolor.c_str());
    ZQ_INFO("subtitle.msgpos: %d, msgfontsize: %d", subtitle.msgpos, subtitle.msgfontsize);
    ZQ_INFO("subtitle.enablemsgroll: %s, rollspeed: %d", subtitle.enablemsgroll ? "true" : "false",
            subtitle.rollspeed);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnIndTerAddSubtitle(subtitlemsg, subtitle);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

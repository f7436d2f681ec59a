#include "rtcengine/jobs/ZQJobSessionOnIndTerDisplayOtherTername.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerDisplayOtherTername::ZQJobSessionOnIndTerDisplayOtherTername(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4046;
}

int ZQJobSessionOnIndTerDisplayOtherTername::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTerDisplayOtherTername";
    static const char *const kFn = "ZQJobSessionOnIndTerDisplayOtherTername::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    ZQ_INFO("subtitle.displaytime: %u, msgcolor: %s,msgbgcolor: %s", style.displaytime,
            style.msgcolor.c_str(), style.msgbgcolor.c_str());
    ZQ_INFO("subtitle.msgpos: %d, msgfontsize: %d", style.msgpos, style.msgfontsize);
    SubtitleInfo shown;
    shown.displaytime = style.displaytime;
    shown.msgcolor = style.msgcolor;
    shown.msgbgcolor = style.msgbgcolor;
    shown.msgpos = style.msgpos;
    shown.msgfontsize = style.msgfontsize;
    shown.enablemsgroll = true;
    shown.rollspeed = 2;
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        room->OnIndTerDisplayOtherTername(shown);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

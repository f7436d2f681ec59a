#include "rtcengine/jobs/ZQJobSessionOnIndWhitelistInfo.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndWhitelistInfo::ZQJobSessionOnIndWhitelistInfo(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4050;
}

int ZQJobSessionOnIndWhitelistInfo::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndWhitelistInfo";
    static const char *const kFn = "ZQJobSessionOnIndWhitelistInfo::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    WhiteListInfo info;
    info.whitelisttype = whitelisttype;
    ZQ_INFO("whitelisttype: %d", whitelisttype);
    for (uint32_t suid : suids) {
        ZQ_INFO("WhiteList suid: %u", suid);
        info.terlists.push_back(suid);
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnIndWhitelistInfo(info);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

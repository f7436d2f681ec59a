#include "rtcengine/jobs/ZQJobSessionOnIndChangeName.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndChangeName::ZQJobSessionOnIndChangeName(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4014;
}

int ZQJobSessionOnIndChangeName::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndChangeName";
    static const char *const kFn = "ZQJobSessionOnIndChangeName::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    ZQ_INFO("ZQJobSessionOnIndChangeName change_termid=%d,name=%s", change_termid, name.c_str());
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnTermChangeName(wc->ReportId(change_termid), name.c_str());
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

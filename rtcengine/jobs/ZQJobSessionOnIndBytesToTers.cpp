#include "rtcengine/jobs/ZQJobSessionOnIndBytesToTers.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndBytesToTers::ZQJobSessionOnIndBytesToTers(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4087;
}

int ZQJobSessionOnIndBytesToTers::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndBytesToTers";
    static const char *const kFn = "ZQJobSessionOnIndBytesToTers::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        const unsigned int from = static_cast<unsigned int>(wc->ReportId(fromterid));
        // The bytes are the terminals' own message: their size is logged,
        // never their content.
        ZQ_INFO(" fromterid=%u, msgid=%d, msgdata=(%d bytes)", from, message.msgid,
                static_cast<int>(message.msgdata.size()));
        room->OnIndBytesToTers(from, message);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

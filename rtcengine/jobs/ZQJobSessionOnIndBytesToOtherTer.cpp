#include "rtcengine/jobs/ZQJobSessionOnIndBytesToOtherTer.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndBytesToOtherTer::ZQJobSessionOnIndBytesToOtherTer(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4086;
}

int ZQJobSessionOnIndBytesToOtherTer::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndBytesToOtherTer";
    static const char *const kFn = "ZQJobSessionOnIndBytesToOtherTer::Execute";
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
        room->OnIndBytesToOtherTer(from, message);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobSessionOnReqAssistVideoProxy.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnReqAssistVideoProxy::ZQJobSessionOnReqAssistVideoProxy(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4031;
}

int ZQJobSessionOnReqAssistVideoProxy::Execute()
{
    [[maybe_unused]] static const char *const kName = "ZQJobSessionOnReqAssistVideoProxy";
    [[maybe_unused]] static const char *const kFn = "ZQJobSessionOnReqAssistVideoProxy::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    if (wc->roomShareMode) {
        wc->skipAssistRelease = true;
        ZQ_INFO("ZQJobSessionOnReqAssistVideoProxy %s %d,confid=%llu,avid=%d", kFn, __LINE__,
                static_cast<unsigned long long>(confid), avid);
        if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
            room->OnReqAssistVideoProxy(wc->ReportId(avid));
    } else {
        ZQ_INFO("ZQJobSessionOnReqAssistVideoProxy Use ZQEngine startScreen now reject");
        wc->skipAssistRelease = false;
        if (IFOSTREL::IFostrel *client = jobpattern::Client(wc))
            client->RspSendDualVideoProxy(confid, termid, avid, false, "Is busy");
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

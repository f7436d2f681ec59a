#include "rtcengine/jobs/ZQJobUserRspSendDualVideoProxy.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/TermCache.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserRspSendDualVideoProxy::ZQJobUserRspSendDualVideoProxy(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5022;
}

int ZQJobUserRspSendDualVideoProxy::Execute()
{
    static const char *const kName = "ZQJobUserRspSendDualVideoProxy";
    static const char *const kFn = "ZQJobUserRspSendDualVideoProxy::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserRspSendDualVideoProxy %s:%d eng_sts err, eng->eng_status=%d", kFn,
                 __LINE__, state);
        return 0;
    }
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    if (wc->skipAssistRelease && isok &&
        (!wc->GetTermCache() || wc->GetTermCache()->TermCacheIsExsitHander(avterid) < 1)) {
        ZQ_INFO("no this Termid %d in conferenc Release itself token\xef\xbc\x81", avterid);
        client->IndSendAssistVideoRelease(confId, termId);
    }
    wc->skipAssistRelease = false;
    client->RspSendDualVideoProxy(confId, termId, avterid, isok, text.c_str());
    return 0;
}

} // namespace VimoroRtc

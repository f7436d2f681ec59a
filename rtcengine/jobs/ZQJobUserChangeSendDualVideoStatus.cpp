#include "rtcengine/jobs/ZQJobUserChangeSendDualVideoStatus.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserChangeSendDualVideoStatus::ZQJobUserChangeSendDualVideoStatus(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5072;
}

int ZQJobUserChangeSendDualVideoStatus::Execute()
{
    static const char *const kName = "ZQJobUserChangeSendDualVideoStatus";
    static const char *const kFn = "ZQJobUserChangeSendDualVideoStatus::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserChangeSendDualVideoStatus %s:%d eng_sts err, eng->eng_status=%d", kFn,
                 __LINE__, state);
        return 0;
    }
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    const uint64_t currentConf = wc->GetConfId();
    const int currentTerm = wc->GetOwnTermId();
    IFOSTREL::MCConfShareStatus status;
    ZQConfigureDualVideo &kept = wc->shareProperties;
    ZQ_INFO("org isPauseSendDualVideo:%s isAllowMark:%s",
            kept.isPauseSendDualVideo ? "true" : "false", kept.isAllowMark ? "true" : "false");
    bool any = false;
    if (properties.isPauseSendDualVideo != kept.isPauseSendDualVideo) {
        status.pauseChanged = true;
        status.isPauseSendDualVideo = properties.isPauseSendDualVideo;
        kept.isPauseSendDualVideo = properties.isPauseSendDualVideo;
        ZQ_INFO("isPauseSendDualVideo change....");
        if (MediaBase *media = wc->GetMedia())
            media->MediaSendDesktopSharedVideo(termId, 31, !properties.isPauseSendDualVideo);
        any = true;
    } else {
        ZQ_INFO("isPauseSendDualVideo is not change....");
    }
    if (properties.isAllowMark != kept.isAllowMark) {
        status.allowMarkChanged = true;
        status.isAllowMark = properties.isAllowMark;
        kept.isAllowMark = properties.isAllowMark;
        ZQ_INFO("isAllowMark change....");
        any = true;
    } else {
        ZQ_INFO("isAllowMark is not change....");
    }
    if (!any) {
        ZQ_WARN("isPauseSendDualVideo  isAllowMark all  not change, Please Check!!!");
        return 0;
    }
    ZQ_INFO("send IndConfStatusToMC....");
    client->IndConfStatusToMC(currentConf, currentTerm, status);
    return 0;
}

} // namespace VimoroRtc

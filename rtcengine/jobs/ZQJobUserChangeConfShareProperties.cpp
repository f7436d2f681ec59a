#include "rtcengine/jobs/ZQJobUserChangeConfShareProperties.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserChangeConfShareProperties::ZQJobUserChangeConfShareProperties(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5072;
}

int ZQJobUserChangeConfShareProperties::Execute()
{
    static const char *const kName = "ZQJobUserChangeConfShareProperties";
    static const char *const kFn = "ZQJobUserChangeConfShareProperties::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserChangeConfShareProperties %s:%d eng_sts err, eng->eng_status=%d", kFn,
                 __LINE__, state);
        return 0;
    }
    const uint64_t confId = wc->GetConfId();
    const int termId = wc->GetOwnTermId();
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    IFOSTREL::MCConfShareStatus status;
    int changed = 0;
    ZQConfigureDualVideo &kept = wc->shareProperties;
    if (mask & 0x10) {
        if (properties.allow_share_actor == kept.allow_share_actor) {
            ZQ_INFO("allow_share_actor is not change ignore....");
        } else {
            status.allowShareMasterOnly = properties.allow_share_actor == 1;
            kept.allow_share_actor = properties.allow_share_actor;
            ZQ_INFO("allow_share_actor change....");
            changed |= 0x10;
        }
    }
    if (mask & 0x20) {
        if (properties.shareLimitTimes == kept.shareLimitTimes) {
            ZQ_INFO("shareLimitTimes is not change ignore....");
        } else {
            status.shareLimitTimes = properties.shareLimitTimes;
            kept.shareLimitTimes = properties.shareLimitTimes;
            ZQ_INFO("shareLimitTimes change....");
            changed |= 0x20;
        }
    }
    if (mask & 0x40) {
        if (properties.isWaterMark == kept.isWaterMark) {
            ZQ_INFO("watermark is not change ignore....");
        } else {
            status.isWaterMark = properties.isWaterMark;
            kept.isWaterMark = properties.isWaterMark;
            ZQ_INFO("watermark change....");
            changed |= 0x40;
        }
    }
    if (changed == 0) {
        ZQ_WARN("allow_share_actor  shareLimitTimes all  not change, Please Check!!!");
        return 0;
    }
    ZQ_INFO("send IndConfStatusToMC2....");
    client->IndConfStatusToMC2(confId, termId, changed, status);
    return 0;
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobUserStopSendDualVideo.h"

#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserStopSendDualVideo::ZQJobUserStopSendDualVideo(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5008;
}

int ZQJobUserStopSendDualVideo::Execute()
{
    static const char *const kFn = "ZQJobUserStopSendDualVideo::Execute";
    ZQ_INFO("Call ZQJobUserStopSendDualVideo %s Start.", kFn);
    ShareWorkCenter *wc = conference;
    if (wc->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserStopSendDualVideo %s:%d eng_sts err, eng->eng_status=%d", kFn, __LINE__,
                 wc->GetEngStatus());
        ZQ_INFO("Call ZQJobUserStopSendDualVideo %s End.", kFn);
        return 0;
    }
    wc->DualStreamSafeChangeStatusHander(0, 0, NetWorkScreen(), 0);
    if (wc->shareProperties.sharedaudio && wc->ismuted && wc->GetMedia())
        wc->GetMedia()->MediaSendAudioEnable(false);
    wc->shareProperties = ZQConfigureDualVideo();
    ZQ_INFO("Call ZQJobUserStopSendDualVideo %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc

#include "engine/jobs/ZQJobUserStopSendDualVideo.h"

#include "engine/managers/RudvaneCallback.h"
#include "engine/workcentre/MediaBase.h"
#include "engine/workcentre/ShareWorkCenter.h"
#include "engine/workcentre/ZQFostrelEvent.h"
#include "engine/workcentre/ZQLog.h"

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
        return 0;
    }
    wc->DualStreamSafeChangeStatusHander(0, 0);
    if (wc->shareProperties.sharedaudio && wc->ismuted && wc->GetMedia())
        wc->GetMedia()->MediaSendAudioEnable(false);
    wc->shareProperties = ZQConfigureDualVideo();
    ZQ_INFO("Call ZQJobUserStopSendDualVideo %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc

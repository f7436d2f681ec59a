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
    ShareWorkCenter *wc = conference;
    if (wc->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserStopSendDualVideo %s:%d eng_sts err, eng->eng_status=%d",
                 "ZQJobUserStopSendDualVideo::Execute", __LINE__, wc->GetEngStatus());
        return 0;
    }
    wc->DualStreamSafeChangeStatusHander(0, 0);
    if (wc->shareProperties.sharedaudio && wc->ismuted && wc->GetMedia())
        wc->GetMedia()->MediaSendAudioEnable(false);
    wc->shareProperties = ZQConfigureDualVideo();
    return 0;
}

} // namespace VimoroRtc

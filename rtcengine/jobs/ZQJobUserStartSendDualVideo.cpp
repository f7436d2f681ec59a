#include "rtcengine/jobs/ZQJobUserStartSendDualVideo.h"

#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserStartSendDualVideo::ZQJobUserStartSendDualVideo(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5007;
}

int ZQJobUserStartSendDualVideo::Execute()
{
    ShareWorkCenter *wc = conference;
    if (wc->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserStartSendDualVideo %s:%d eng_sts err, eng->eng_status=%d",
                 "ZQJobUserStartSendDualVideo::Execute", __LINE__, wc->GetEngStatus());
        return 0;
    }
    if (MediaBase *media = wc->GetMedia()) {
        media->GetMediaState()->shareSource = a;
        media->GetMediaState()->shareSendVideo = isShareVideo ? 1 : 0;
    }
    wc->localShareAvtype = static_cast<uint32_t>(avtype);
    wc->localShareAudio = static_cast<uint32_t>(sharedaudio);
    wc->isShareVideo = isShareVideo;
    ZQ_INFO("Send ReqSendAssistantVideo to Mc");
    ZQFostrelEvent *sink = wc->GetFostrelEvent();
    if (sink && sink->GetClient())
        sink->GetClient()->ReqSendAssistantVideo(wc->GetConfId(), wc->GetOwnTermId());
    return 0;
}

} // namespace VimoroRtc

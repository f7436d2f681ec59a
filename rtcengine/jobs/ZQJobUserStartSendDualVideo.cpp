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
    static const char *const kFn = "ZQJobUserStartSendDualVideo::Execute";
    ZQ_INFO("Call ZQJobUserStartSendDualVideo %s Start.", kFn);
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserStartSendDualVideo %s:%d eng_sts err, eng->eng_status=%d", kFn, __LINE__,
                 state);
    } else {
        if (MediaBase *media = wc->GetMedia()) {
            media->GetMediaState()->shareSource = a;
            media->GetMediaState()->shareSendVideo = isShareVideo ? 1 : 0;
        }
        wc->localShareAvtype = static_cast<uint32_t>(avtype);
        wc->localShareAudio = static_cast<uint32_t>(sharedaudio);
        wc->isShareVideo = isShareVideo;
        ZQ_INFO("isShareVideo:%s,avtype:%d  sharedaudio:%d", isShareVideo ? "true" : "false",
                avtype, sharedaudio);
        ZQ_INFO("Send ReqSendAssistantVideo to Mc");
        ZQFostrelEvent *sink = wc->GetFostrelEvent();
        if (sink && sink->GetClient())
            sink->GetClient()->ReqSendAssistantVideo(wc->GetConfId(), wc->GetOwnTermId());
    }
    ZQ_INFO("Call ZQJobUserStartSendDualVideo %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc

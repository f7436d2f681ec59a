#include "rtcengine/jobs/ZQJobUserPlayOutAudio.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserPlayOutAudio::ZQJobUserPlayOutAudio(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5046;
}

int ZQJobUserPlayOutAudio::Execute()
{
    [[maybe_unused]] static const char *const kName = "ZQJobUserPlayOutAudio";
    [[maybe_unused]] static const char *const kFn = "ZQJobUserPlayOutAudio::Execute";
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserPlayOutAudio %s:%d eng_sts err, eng->eng_status=%d", kFn, __LINE__,
                 state);
        return 0;
    }
    if (target != wc->GetOwnTermId())
        return 0;
    if (on == wc->isSpeaker.load()) {
        ZQ_ERROR("You has been already isSpeaker(%s)!!!", on ? "true" : "false");
        return -1;
    }
    wc->isSpeaker = on;
    ZQ_INFO("ZQJobUserPlayOutAudio %s audio speaker self=%d", on ? "open" : "close", target);
    if (MediaBase *media = wc->GetMedia())
        media->MediaPlayOutAudioEnable(on);
    return 0;
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobUserMuteAudio.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserMuteAudio::ZQJobUserMuteAudio(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5013;
}

int ZQJobUserMuteAudio::Execute()
{
    [[maybe_unused]] static const char *const kName = "ZQJobUserMuteAudio";
    [[maybe_unused]] static const char *const kFn = "ZQJobUserMuteAudio::Execute";
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserMuteAudio %s:%d eng_sts err, eng->eng_status=%d", kFn, __LINE__, state);
        return 0;
    }
    if (target == wc->GetOwnTermId()) {
        if (wc->ismuted) {
            ZQ_WARN("You has been already muted(true)!");
            return -1;
        }
        wc->ismuted = true;
        wc->userMuted = true;
        if (ShareWorkCenter::IsTermIdInRange(target) && wc->TermAt(target)->termid > 0)
            wc->TermAt(target)->ismuted = true;
        ZQ_INFO("ZQJobUserMuteAudio close audio self=%d", target);
        if (MediaBase *media = wc->GetMedia())
            media->MediaSendAudioEnable(false);
    }
    ZQ_INFO("ZQJobUserMuteAudio %s: closeaudio_stermid=%d sponsorid =%d", kFn, target, sponsor);
    if (IFOSTREL::IFostrel *client = jobpattern::Client(wc))
        client->MuteAudio(wc->GetConfId(), wc->GetOwnTermId(), target, sponsor);
    return 0;
}

} // namespace VimoroRtc

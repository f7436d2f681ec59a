#include "rtcengine/jobs/ZQJobUserUnMuteAudio.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserUnMuteAudio::ZQJobUserUnMuteAudio(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5014;
}

int ZQJobUserUnMuteAudio::Execute()
{
    static const char *const kFn = "ZQJobUserUnMuteAudio::Execute";
    ZQ_INFO("Call ZQJobUserUnMuteAudio %s Start.", kFn);
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserUnMuteAudio %s:%d eng_sts err, eng->eng_status=%d", kFn, __LINE__,
                 state);
        ZQ_INFO("Call ZQJobUserUnMuteAudio %s End.", kFn);
        return 0;
    }
    if (stermid == wc->GetOwnTermId()) {
        if (!wc->ismuted) {
            ZQ_ERROR("%s !!", "You has been already muted(false)");
            return -1;
        }
        if (ShareWorkCenter::IsTermIdInRange(stermid) && wc->TermAt(stermid)->termid > 0)
            wc->TermAt(stermid)->ismuted = false;
        wc->ismuted = false;
        wc->userMuted = false;
        ZQ_INFO("ZQJobUserUnMuteAudio openaudio self=%d", stermid);
        if (MediaBase *media = wc->GetMedia())
            media->MediaSendAudioEnable(true);
    }
    ZQ_INFO("ZQJobUserUnMuteAudio openaudio_stermid=%d sponsorid =%d ", stermid, sponsorid);
    if (IFOSTREL::IFostrel *client = jobpattern::Client(wc))
        client->UnMuteAudio(wc->GetConfId(), wc->GetOwnTermId(), stermid, sponsorid);
    ZQ_INFO("Call ZQJobUserUnMuteAudio %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc

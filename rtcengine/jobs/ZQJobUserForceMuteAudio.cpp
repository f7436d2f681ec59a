#include "rtcengine/jobs/ZQJobUserForceMuteAudio.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserForceMuteAudio::ZQJobUserForceMuteAudio(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5033;
}

int ZQJobUserForceMuteAudio::Execute()
{
    static const char *const kName = "ZQJobUserForceMuteAudio";
    static const char *const kFn = "ZQJobUserForceMuteAudio::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserForceMuteAudio %s:%d eng_sts err, conference->eng_status=%d", kFn,
                 __LINE__, state);
        return 0;
    }
    const uint64_t confId = wc->GetConfId();
    const int termId = wc->GetOwnTermId();
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    client->ForceMuteAudio(confId, termId, sponsortype, isforcemute ? 1 : 0);
    return 0;
}

} // namespace VimoroRtc

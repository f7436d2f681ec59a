#include "rtcengine/jobs/ZQJobUserMuteAudioAllTerm.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserMuteAudioAllTerm::ZQJobUserMuteAudioAllTerm(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5023;
}

int ZQJobUserMuteAudioAllTerm::Execute()
{
    static const char *const kName = "ZQJobUserMuteAudioAllTerm";
    static const char *const kFn = "ZQJobUserMuteAudioAllTerm::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserMuteAudioAllTerm %s:%d eng_sts err, eng_status=%d", kFn, __LINE__,
                 state);
        return 0;
    }
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    client->MuteAudioAllTerm(confId, termId, is_mute ? 1 : 0, value);
    return 0;
}

} // namespace VimoroRtc

/*
 * Has the terminal names shown on the video, using the subtitle style stored in the job. Execute
 * reads the conference and own terminal ids from the work centre, adjusts a copy of the style and
 * sends it converted to the client's record.
 */
#include "rtcengine/jobs/ZQJobUserDisplayTername.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserDisplayTername::ZQJobUserDisplayTername(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5036;
}

int ZQJobUserDisplayTername::Execute()
{
    static const char *const kName = "ZQJobUserDisplayTername";
    static const char *const kFn = "ZQJobUserDisplayTername::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserDisplayTername %s:%d eng_sts err, conference->eng_status=%d", kFn,
                 __LINE__, state);
        return 0;
    }
    const uint64_t confId = wc->GetConfId();
    const int termId = wc->GetOwnTermId();
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    // Working on a copy leaves style as the caller set it. Rolling is always on and its speed
    // always 2, so values given for these two fields have no effect.
    SubtitleInfo shown = style;
    shown.enablemsgroll = true;
    shown.rollspeed = 2;
    client->DisplayTername(confId, termId, jobpattern::ToSubtitleRecord(shown));
    return 0;
}

} // namespace VimoroRtc

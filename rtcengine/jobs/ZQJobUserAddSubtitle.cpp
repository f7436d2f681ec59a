#include "rtcengine/jobs/ZQJobUserAddSubtitle.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserAddSubtitle::ZQJobUserAddSubtitle(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5034;
}

int ZQJobUserAddSubtitle::Execute()
{
    static const char *const kName = "ZQJobUserAddSubtitle";
    static const char *const kFn = "ZQJobUserAddSubtitle::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserAddSubtitle %s:%d eng_sts err, conference->eng_status=%d", kFn, __LINE__,
                 state);
        return 0;
    }
    const uint64_t confId = wc->GetConfId();
    const int termId = wc->GetOwnTermId();
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    client->AddSubtitle(confId, termId, subtitlemsg, jobpattern::ToSubtitleRecord(subtitle));
    return 0;
}

} // namespace VimoroRtc

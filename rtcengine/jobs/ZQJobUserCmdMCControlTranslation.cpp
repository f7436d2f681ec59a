/*
 * Forwards a request to switch translation to the conference client, provided the engine is in a
 * conference and a client exists. A wrong state is logged, a missing client is not, and both end
 * with 0.
 */
#include "rtcengine/jobs/ZQJobUserCmdMCControlTranslation.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserCmdMCControlTranslation::ZQJobUserCmdMCControlTranslation(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5092;
}

int ZQJobUserCmdMCControlTranslation::Execute()
{
    static const char *const kName = "ZQJobUserCmdMCControlTranslation";
    static const char *const kFn = "ZQJobUserCmdMCControlTranslation::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_INFO(
            "ZQJobUserCmdMCControlTranslation %s:%d conference sts err. conference->eng_status=%d",
            kFn, __LINE__, state);
        return 0;
    }
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    // The ids are those stored in the job, so they need setting beforehand. optype is passed on
    // unchecked, with the argument before it fixed at 1.
    client->CmdMCControlTranslation(confId, termId, 1, optype);
    return 0;
}

} // namespace VimoroRtc

/*
 * Reports through the conference client whether a called terminal passed the roll call. It follows
 * the same path as ZQJobUserCmdMCRollCallTer, with the terminal converted by the same helper, and
 * adds the verdict to the call.
 */
#include "rtcengine/jobs/ZQJobUserCmdMCRollCallTerResult.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserCmdMCRollCallTerResult::ZQJobUserCmdMCRollCallTerResult(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5079;
}

int ZQJobUserCmdMCRollCallTerResult::Execute()
{
    static const char *const kName = "ZQJobUserCmdMCRollCallTerResult";
    static const char *const kFn = "ZQJobUserCmdMCRollCallTerResult::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_INFO(
            "ZQJobUserCmdMCRollCallTerResult %s:%d conference sts err. conference->eng_status=%d",
            kFn, __LINE__, state);
        return 0;
    }
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    // ispass starts as false, so a job whose creator does not set it reports the terminal as not
    // passed.
    client->CmdMCRollCallTerResult(confId, termId, jobpattern::ToRollCallRecord(term), ispass);
    return 0;
}

} // namespace VimoroRtc

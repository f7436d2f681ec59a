/*
 * Asks the conference client to call one terminal of the roll call. Execute checks the engine
 * state, converts the stored terminal description to the client's record type and sends it with
 * the ids stored in the job.
 */
#include "rtcengine/jobs/ZQJobUserCmdMCRollCallTer.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserCmdMCRollCallTer::ZQJobUserCmdMCRollCallTer(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5078;
}

int ZQJobUserCmdMCRollCallTer::Execute()
{
    static const char *const kName = "ZQJobUserCmdMCRollCallTer";
    static const char *const kFn = "ZQJobUserCmdMCRollCallTer::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_INFO("ZQJobUserCmdMCRollCallTer %s:%d conference sts err. conference->eng_status=%d",
                kFn, __LINE__, state);
        return 0;
    }
    // Without a client the job ends quietly with 0, the same value as after a successful call.
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    client->CmdMCRollCallTer(confId, termId, jobpattern::ToRollCallRecord(term));
    return 0;
}

} // namespace VimoroRtc

/*
 * Switches the broadcast of the called terminal on or off through the conference client. Unlike
 * ZQJobUserCmdMCSetConfRollCallState, which sends a broadcast flag along with the roll-call state,
 * this job sends the flag alone.
 */
#include "rtcengine/jobs/ZQJobUserCmdMCSetRollCallBroadcast.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserCmdMCSetRollCallBroadcast::ZQJobUserCmdMCSetRollCallBroadcast(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5080;
}

int ZQJobUserCmdMCSetRollCallBroadcast::Execute()
{
    static const char *const kName = "ZQJobUserCmdMCSetRollCallBroadcast";
    static const char *const kFn = "ZQJobUserCmdMCSetRollCallBroadcast::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    // Any state other than in conference is logged and dropped; the job keeps no request for later
    // and still returns 0.
    if (state != GSTATUS_INCONF) {
        ZQ_INFO("ZQJobUserCmdMCSetRollCallBroadcast %s:%d conference sts err. "
                "conference->eng_status=%d",
                kFn, __LINE__, state);
        return 0;
    }
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    client->CmdMCSetRollCallBroadcast(confId, termId, isbroadcast);
    return 0;
}

} // namespace VimoroRtc

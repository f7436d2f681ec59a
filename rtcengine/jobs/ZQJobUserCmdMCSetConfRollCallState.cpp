/*
 * Tells the conference client to start or end the roll call, together with whether it is
 * broadcast. Execute only checks the engine state and the client, then passes both flags on.
 */
#include "rtcengine/jobs/ZQJobUserCmdMCSetConfRollCallState.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserCmdMCSetConfRollCallState::ZQJobUserCmdMCSetConfRollCallState(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5077;
}

int ZQJobUserCmdMCSetConfRollCallState::Execute()
{
    [[maybe_unused]] static const char *const kName = "ZQJobUserCmdMCSetConfRollCallState";
    [[maybe_unused]] static const char *const kFn = "ZQJobUserCmdMCSetConfRollCallState::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_INFO("ZQJobUserCmdMCSetConfRollCallState %s:%d conference sts err. "
                "conference->eng_status=%d",
                kFn, __LINE__, state);
        return 0;
    }
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    // Both flags default to false, so a job with neither set asks for the roll call to end without
    // broadcast. The flags go out together, so the caller must set both.
    client->CmdMCSetConfRollCallState(confId, termId, isrollcall, isbroadcast);
    return 0;
}

} // namespace VimoroRtc

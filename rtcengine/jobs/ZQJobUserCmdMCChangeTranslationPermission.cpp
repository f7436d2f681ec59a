/*
 * Passes a translation permission change to the conference client while the engine is in a
 * conference. Execute does no work of its own beyond checking the state and the client, and it
 * returns 0 even when nothing was sent.
 */
#include "rtcengine/jobs/ZQJobUserCmdMCChangeTranslationPermission.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserCmdMCChangeTranslationPermission::ZQJobUserCmdMCChangeTranslationPermission(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5091;
}

int ZQJobUserCmdMCChangeTranslationPermission::Execute()
{
    static const char *const kName = "ZQJobUserCmdMCChangeTranslationPermission";
    static const char *const kFn = "ZQJobUserCmdMCChangeTranslationPermission::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_INFO("ZQJobUserCmdMCChangeTranslationPermission %s:%d conference sts err. "
                "conference->eng_status=%d",
                kFn, __LINE__, state);
        return 0;
    }
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    // confId and termId are the job's own fields, not reread from the work centre, so they must be
    // filled in before Execute; left alone they go out as 0.
    client->CmdMCChangeTranslationPermission(confId, termId, 1, transPowerType);
    return 0;
}

} // namespace VimoroRtc

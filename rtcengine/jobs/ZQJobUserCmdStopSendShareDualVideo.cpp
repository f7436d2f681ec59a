/*
 * Asks the conference to stop the share of another terminal. Execute checks the engine state and
 * the client, then sends the request with the ids stored in the job.
 */
#include "rtcengine/jobs/ZQJobUserCmdStopSendShareDualVideo.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserCmdStopSendShareDualVideo::ZQJobUserCmdStopSendShareDualVideo(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5073;
}

int ZQJobUserCmdStopSendShareDualVideo::Execute()
{
    static const char *const kName = "ZQJobUserCmdStopSendShareDualVideo";
    static const char *const kFn = "ZQJobUserCmdStopSendShareDualVideo::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_INFO("ZQJobUserCmdStopSendShareDualVideo %s:%d conference sts err. "
                "conference->eng_status=%d",
                kFn, __LINE__, state);
        return 0;
    }
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    // The client's name for this request speaks of assist video. termId is the own terminal that
    // asks, and duovideoterid is the one whose share is to stop.
    client->CmdStopSendAssistVideo(confId, termId, duovideoterid);
    return 0;
}

} // namespace VimoroRtc

/*
 * Marks the stack as not ready and, when type is 1, calls ReConnectProcessCallBack on the work
 * centre; other types only clear the flag. Once isUserExit is set, the job changes nothing.
 */
#include "rtcengine/jobs/ZQJobSessionCasOnFiniStack.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionCasOnFiniStack::ZQJobSessionCasOnFiniStack(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4002;
}

int ZQJobSessionCasOnFiniStack::Execute()
{
    static const char *const kName = "ZQJobSessionCasOnFiniStack";
    static const char *const kFn = "ZQJobSessionCasOnFiniStack::Execute";
    ShareWorkCenter *wc = conference;
    jobpattern::Start(kName, kFn);
    if (wc->isUserExit) {
        ZQ_INFO("user exit conference, ignore this  %s %s ", kName, kFn);
        return 0;
    }
    // Cleared before the reconnect call, so code run from there already sees the stack as down.
    wc->stackReady = false;
    if (type == 1)
        wc->ReConnectProcessCallBack(0);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

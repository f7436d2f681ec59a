#include "rtcengine/jobs/ZQJobUserIndMCBytesToTers.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserIndMCBytesToTers::ZQJobUserIndMCBytesToTers(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5083;
}

int ZQJobUserIndMCBytesToTers::Execute()
{
    static const char *const kName = "ZQJobUserIndMCBytesToTers";
    static const char *const kFn = "ZQJobUserIndMCBytesToTers::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        (void)kFn;
        return 0;
    }
    const uint64_t confId = wc->GetConfId();
    const int termId = wc->GetOwnTermId();
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    const std::vector<int32_t> ids = jobpattern::TermIdsOfUsers(wc, suids, true);
    if (ids.empty())
        return 0;
    ZQ_INFO("Call IndMCBytesToTers.... ");
    client->IndMCBytesToTers(confId, termId, ids, {message.msgid, message.msgdata});
    return 0;
}

} // namespace VimoroRtc

/*
 * Sends one message, an id with its data, to the terminals of the users listed in suids. Execute
 * reads the conference and own terminal ids from the work centre, turns the user ids into terminal
 * ids and hands everything to the client. It returns 0 on every path.
 */
#include "rtcengine/jobs/ZQJobUserCmdBytesToOtherTer.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserCmdBytesToOtherTer::ZQJobUserCmdBytesToOtherTer(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5082;
}

int ZQJobUserCmdBytesToOtherTer::Execute()
{
    static const char *const kName = "ZQJobUserCmdBytesToOtherTer";
    static const char *const kFn = "ZQJobUserCmdBytesToOtherTer::Execute";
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
    const std::vector<int32_t> ids = jobpattern::TermIdsOfUsers(wc, suids, false);
    // When no user resolves to a terminal the job ends here, so the client is never called with an
    // empty target list.
    if (ids.empty())
        return 0;
    ZQ_INFO("Call CmdBytesToOtherTer.... ");
    client->CmdBytesToOtherTer(confId, termId, ids, {message.msgid, message.msgdata});
    return 0;
}

} // namespace VimoroRtc

/*
 * Makes a group of terminals co-hosts, or withdraws that, in a single client call. The conference
 * and own terminal ids are read from the work centre when Execute runs, and opttype, passed on
 * unchanged, applies to the whole group.
 */
#include "rtcengine/jobs/ZQJobUserCmdSetCoHosts.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserCmdSetCoHosts::ZQJobUserCmdSetCoHosts(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5081;
}

int ZQJobUserCmdSetCoHosts::Execute()
{
    static const char *const kName = "ZQJobUserCmdSetCoHosts";
    static const char *const kFn = "ZQJobUserCmdSetCoHosts::Execute";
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
    std::vector<IFOSTREL::MCTermRecord> terms;
    for (uint32_t suid : cohosts_suids) {
        // Each record carries just the suid; its other fields keep their defaults.
        IFOSTREL::MCTermRecord r;
        r.suid = suid;
        terms.push_back(r);
    }
    // An empty list sends nothing, so it cannot be used to clear the co-hosts.
    if (!terms.empty())
        client->CmdSetCoHosts(confId, termId, opttype, terms);
    return 0;
}

} // namespace VimoroRtc

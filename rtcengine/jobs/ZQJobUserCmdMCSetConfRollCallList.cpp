/*
 * Sends a change to the roll-call list through the conference client. Execute rebuilds the
 * engine's list as the client's record type, with the list's id and name at the top and one part
 * per terminal, and passes optype along to go with it.
 */
#include "rtcengine/jobs/ZQJobUserCmdMCSetConfRollCallList.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserCmdMCSetConfRollCallList::ZQJobUserCmdMCSetConfRollCallList(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5075;
}

int ZQJobUserCmdMCSetConfRollCallList::Execute()
{
    [[maybe_unused]] static const char *const kName = "ZQJobUserCmdMCSetConfRollCallList";
    [[maybe_unused]] static const char *const kFn = "ZQJobUserCmdMCSetConfRollCallList::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_INFO(
            "ZQJobUserCmdMCSetConfRollCallList %s:%d conference sts err. conference->eng_status=%d",
            kFn, __LINE__, state);
        return 0;
    }
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    IFOSTREL::RollCallListRecord r;
    r.rcid = list.rcid;
    r.rcname = list.rcname;
    // Order and duplicates are kept, and of each entry's terminal data only suid and name are
    // copied. An empty rcterlist still leads to a call, with the id and name but no parts.
    for (const ZQRollCallTerInfo &t : list.rcterlist) {
        IFOSTREL::TermRecord part;
        part.suid = t.terinfo.suid;
        part.termname = t.terinfo.term_name;
        r.parts.push_back(part);
    }
    client->CmdMCSetConfRollCallList(confId, termId, optype, r);
    return 0;
}

} // namespace VimoroRtc

/*
 * Changes the priority of local video sources in two places: the work centre's own device list
 * and, through the client, the conference. Execute edits the local list entry by entry and then
 * sends the collected changes in one call. Outside a conference neither place is touched.
 */
#include "rtcengine/jobs/ZQJobUserChangeVideoSourcePriority.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserChangeVideoSourcePriority::ZQJobUserChangeVideoSourcePriority(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5067;
}

int ZQJobUserChangeVideoSourcePriority::Execute()
{
    [[maybe_unused]] static const char *const kName = "ZQJobUserChangeVideoSourcePriority";
    [[maybe_unused]] static const char *const kFn = "ZQJobUserChangeVideoSourcePriority::Execute";
    ShareWorkCenter *wc = conference;
    (void)kName;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return 0;
    std::list<ZQSourceInfo> changed;
    for (const ZQSourceInfo &s : sources) {
        ZQ_INFO("change priority  sourceInfo srcid:%d priority:%d", s.srcid, s.priority);
        ZQSourceInfo c;
        c.srcid = s.srcid;
        c.priority = s.priority;
        changed.push_back(c);
        // The local edit comes before the client is looked up, so it stays in place even when
        // there is no client to send through. Only devices of kind 1 are searched, and an srcid
        // that matches no source there changes nothing locally but is still sent.
        wc->EditDevInfos([&s](std::list<TermDeviceInfo> &devices) {
            for (TermDeviceInfo &d : devices)
                if (d.kind == 1)
                    for (ZQSourceInfo &own : d.sources)
                        if (own.srcid == s.srcid)
                            own.priority = s.priority;
        });
    }
    if (!changed.empty())
        if (IFOSTREL::IFostrel *client = jobpattern::Client(wc))
            client->ChangeVideoSourcePriority(wc->GetConfId(), wc->GetOwnTermId(),
                                              jobpattern::SourceRecords(changed));
    return 0;
}

} // namespace VimoroRtc

/*
 * Sends new names for local video sources through the conference client, one call for the whole
 * batch. The conference and terminal ids are read from the work centre when Execute runs. It
 * returns 0 whether or not anything was sent, so the result does not show a skipped rename.
 */
#include "rtcengine/jobs/ZQJobUserChangeVideoSourceName.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserChangeVideoSourceName::ZQJobUserChangeVideoSourceName(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5062;
}

int ZQJobUserChangeVideoSourceName::Execute()
{
    [[maybe_unused]] static const char *const kName = "ZQJobUserChangeVideoSourceName";
    [[maybe_unused]] static const char *const kFn = "ZQJobUserChangeVideoSourceName::Execute";
    ShareWorkCenter *wc = conference;
    (void)kName;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return 0;
    std::list<ZQSourceInfo> changed;
    for (const ZQSourceInfo &s : sources) {
        ZQ_INFO("change name sourceInfo srcid:%d name:%s", s.srcid, s.name.c_str());
        // Only the id and name are copied; every other field of the record keeps its default, not
        // the value held in sources.
        ZQSourceInfo c;
        c.srcid = s.srcid;
        c.name = s.name;
        changed.push_back(c);
    }
    if (!changed.empty())
        if (IFOSTREL::IFostrel *client = jobpattern::Client(wc))
            client->ChangeVideoSourceName(wc->GetConfId(), wc->GetOwnTermId(),
                                          jobpattern::SourceRecords(changed));
    return 0;
}

} // namespace VimoroRtc

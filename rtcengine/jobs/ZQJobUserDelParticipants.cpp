/*
 * Removes terminals from the conference in one client call. Execute checks and converts the whole
 * id list first, and only then looks at the engine state and the client. A bad list is therefore
 * reported even outside a conference.
 */
#include "rtcengine/jobs/ZQJobUserDelParticipants.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserDelParticipants::ZQJobUserDelParticipants(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5042;
}

int ZQJobUserDelParticipants::Execute()
{
    static const char *const kName = "ZQJobUserDelParticipants";
    static const char *const kFn = "ZQJobUserDelParticipants::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    std::vector<int32_t> ids;
    for (uint32_t id : terms) {
        // One zero id rejects the whole request, and -1 is the only failure value here. With terms
        // 7, 0, 9 the 7 is logged, the 0 ends the job, and nobody is removed.
        if (id == 0) {
            ZQ_ERROR("delete  %u  <= 0.", id);
            return -1;
        }
        ZQ_INFO("DelParticipants %d", static_cast<int>(id));
        ids.push_back(static_cast<int32_t>(id));
    }
    ZQ_INFO("joincasconf %d", joincasconf);
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserDelParticipants %s:%d eng_sts err, conference->eng_status=%d", kFn,
                 __LINE__, state);
        return 0;
    }
    const uint64_t confId = wc->GetConfId();
    const int termId = wc->GetOwnTermId();
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    client->DelParticipants(confId, termId, value, ids, joincasconf);
    return 0;
}

} // namespace VimoroRtc

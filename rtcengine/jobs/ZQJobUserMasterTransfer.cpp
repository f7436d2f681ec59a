#include "rtcengine/jobs/ZQJobUserMasterTransfer.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserMasterTransfer::ZQJobUserMasterTransfer(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5012;
}

int ZQJobUserMasterTransfer::Execute()
{
    static const char *const kName = "ZQJobUserMasterTransfer";
    static const char *const kFn = "ZQJobUserMasterTransfer::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserMasterTransfer %s:%d eng_sts err, eng_status=%d", kFn, __LINE__, state);
        return 0;
    }
    const uint64_t confId = wc->GetConfId();
    const int termId = wc->GetOwnTermId();
    wc->chairtermid = newmaster;
    if (ShareWorkCenter::IsTermIdInRange(newmaster)) {
        const TermInfo *t = wc->TermAt(newmaster);
        if (t->termid > 0)
            ZQ_INFO("Transfer to master=%s,suid=%u,termid=%d",
                    t->term_name.empty() ? "null" : t->term_name.c_str(), t->suid, t->termid);
    }
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    client->MasterTransfer(confId, termId, newmaster, 0);
    return 0;
}

} // namespace VimoroRtc

#include "rtcengine/jobs/ZQJobUserChangeTermName.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserChangeTermName::ZQJobUserChangeTermName(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5010;
}

int ZQJobUserChangeTermName::Execute()
{
    static const char *const kName = "ZQJobUserChangeTermName";
    static const char *const kFn = "ZQJobUserChangeTermName::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    if (name.empty()) {
        ZQ_ERROR("new change name is null");
        return -1;
    }
    // The own name changes here whatever the call server answers later;
    // the worker is the one thread that reads it for the join requests.
    if (ZQEngineContext *c = wc->GetConfig())
        c->SetTermUName(name);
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
    ZQ_INFO("change new name %s .", name.c_str());
    client->ChangeTermName(confId, termId, name.c_str());
    return 0;
}

} // namespace VimoroRtc

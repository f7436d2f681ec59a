/*
 * Forwards a request to switch translation in a cascade to the client. It is the counterpart of
 * ZQJobUserCmdMCControlTranslation and shares its job type 5092, so jobType alone does not tell
 * the two apart.
 */
#include "rtcengine/jobs/ZQJobUserCmdTerControlTranslationToCAS.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserCmdTerControlTranslationToCAS::ZQJobUserCmdTerControlTranslationToCAS(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5092;
}

int ZQJobUserCmdTerControlTranslationToCAS::Execute()
{
    static const char *const kName = "ZQJobUserCmdTerControlTranslationToCAS";
    static const char *const kFn = "ZQJobUserCmdTerControlTranslationToCAS::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    // This job needs GSTATUS_INCAS, not GSTATUS_INCONF; while the engine is in an ordinary
    // conference the request is logged and dropped.
    if (state != GSTATUS_INCAS) {
        ZQ_INFO("ZQJobUserCmdTerControlTranslationToCAS %s:%d conference sts err. "
                "conference->eng_status=%d",
                kFn, __LINE__, state);
        return 0;
    }
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    client->CmdTerControlTranslationToCAS(confId, termId, 1, optype);
    return 0;
}

} // namespace VimoroRtc

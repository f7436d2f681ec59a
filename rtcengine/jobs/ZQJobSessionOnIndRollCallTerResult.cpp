/*
 * Turns a roll-call result into a ZQRollCallTerInfo and reports it, with the pass flag beside it,
 * to the room callback. It depends only on the engine status, and no result is stored in the work
 * centre.
 */
#include "rtcengine/jobs/ZQJobSessionOnIndRollCallTerResult.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndRollCallTerResult::ZQJobSessionOnIndRollCallTerResult(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4080;
}

int ZQJobSessionOnIndRollCallTerResult::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndRollCallTerResult";
    static const char *const kFn = "ZQJobSessionOnIndRollCallTerResult::Execute";
    ShareWorkCenter *wc = conference;
    // A roll call is reported while the engine is in the conference, even
    // once the user has asked to leave.
    jobpattern::Start(kName, kFn);
    // Read once, so that the error line below shows the very status that was tested.
    const int state = wc->GetEngStatus();
    if (state == GSTATUS_INCONF) {
        ZQRollCallTerInfo info;
        info.rcid = rcid;
        info.rcname = rcname;
        // The record has no named time fields in use here: text1 carries the start time and text2
        // the end time.
        info.text1 = rcstarttime;
        info.text2 = rcendtime;
        info.terinfo.suid = suid;
        info.terinfo.term_name = tername;
        ZQ_INFO("ispass=%s,rcid=%llu,rcname=%s,suid=%u,tername=%s,rcstarttime=%s,rcendtime=%s.",
                ispass ? "true" : "false", static_cast<unsigned long long>(rcid), rcname.c_str(),
                suid, tername.c_str(), rcstarttime.c_str(), rcendtime.c_str());
        if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
            room->OnIndRollCallTerResult(info, ispass);
    } else {
        // A result arriving outside the conference is logged as an error and not reported, yet the
        // job still ends through jobpattern::End.
        ZQ_ERROR("ZQJobSessionOnIndRollCallTerResult %s:%d conference->sts err, "
                 "conference->eng_status=%d.",
                 kFn, __LINE__, state);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

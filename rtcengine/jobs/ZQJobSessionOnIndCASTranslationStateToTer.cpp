#include "rtcengine/jobs/ZQJobSessionOnIndCASTranslationStateToTer.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndCASTranslationStateToTer::ZQJobSessionOnIndCASTranslationStateToTer(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4091;
}

int ZQJobSessionOnIndCASTranslationStateToTer::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndCASTranslationStateToTer";
    static const char *const kFn = "ZQJobSessionOnIndCASTranslationStateToTer::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCAS) {
        jobpattern::StateError(kName, kFn, __LINE__, state);
        return 0;
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQ_INFO("ZQJobSessionOnIndCASTranslationStateToTer:%d", to_ter);
        ZQConferenceAbnormal result;
        result.errorcode = static_cast<uint32_t>(code);
        result.reason = text.empty() ? "default" : text;
        room->OnTransEnableResult(static_cast<ZQEngineTranEnableType>(to_ter), result);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc

// The engine callback's share requests of other terminals: one asks to share
// (the chair answers it through the conference process, which keeps the
// applicant in the cache), and the newer engine interface's report that a
// user's share started, mapped onto the share's open.

#include "messages/RSingleValue_int_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace Zq::RRtc {

void RRtcEngineCallback::OnReqAssistVideoProxy(int termId)
{
    rtraceLog(2, "RRtcEngineCallback::OnReqAssistVideoProxy:termId:{0}", termId);
    slothjson::RSingleValue_int_t body;
    body.value = termId;
    std::string data;
    slothjson::dump_to_string(body, data);
    post("conference", RTopic::kConferencesIdStatesOtherapplyshare, 1, data);
}

void RRtcEngineCallback::onUserScreenStart(uint64_t userId)
{
    // Only a terminal the cache holds can share; its share's settings come
    // with the conference's later reports.
    const uint32_t termId = termIdOfUser(userId);
    if (termId != 0)
        OnRecvDualVideoOpen(static_cast<int>(termId), VimoroRtc::ZQConfigureDualVideo());
}

} // namespace Zq::RRtc

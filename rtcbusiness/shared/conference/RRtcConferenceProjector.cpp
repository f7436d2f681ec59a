// The sharer and the share state as the engine reports them: kept by the
// conference-state manager; the selection thread and the mode manager hear
// of a change.

#include "messages/RMessageKeyValueType_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq::RRtc {

using RMessage::RMessageTool;

// Takes the reported sharer and share state into the conference-state manager, then tells other
// parts only when the cached value has really moved. Both process handlers follow one pattern:
// read the cache, let the manager apply the message, read the cache again and compare. A changed
// state raises the selection thread's flag, while a changed sharer goes to the mode manager. Both
// need the cache and the state manager, and answer nonsupport without them.
slothjson::RMessageResponse_t RRtcConfStateMgrBusiness::updateProjector(slothjson::RMessage_t *msg)
{
    const slothjson::RMessage_t req = msg ? *msg : slothjson::RMessage_t();
    slothjson::RMessageKeyValueType_t body;
    if (!msg || !slothjson::load_from_string(req.data, body) || body.kvalue < 0)
        return RMessageTool::paramerror_result(req);
    setProjectorId(static_cast<std::uint32_t>(body.kvalue));
    return RMessageTool::make_code_response(req, RMessage::eNoError, req.data);
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::updateProjectorState(slothjson::RMessage_t *msg)
{
    // A null message is replaced by an empty one, so that the parameter-error reply still has a
    // request to be built from.
    const slothjson::RMessage_t req = msg ? *msg : slothjson::RMessage_t();
    slothjson::RMessageKeyValueType_t body;
    if (!msg || !slothjson::load_from_string(req.data, body))
        return RMessageTool::paramerror_result(req);
    // Unlike the sharer id, which is refused when negative because it is cast to unsigned, the
    // state is passed on without a range check.
    setProjectorState(body.kvalue, false);
    return RMessageTool::make_code_response(req, RMessage::eNoError, req.data);
}

slothjson::RMessageResponse_t RRtcConferenceProcess::projector_state(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    RRtcConfStateMgrBusiness *conf = confMgr();
    if (!c || !conf)
        return RMessageTool::nonsupport_result(*msg);
    // Has to be read before the update, which overwrites it.
    const int before = c->selectProjectorState();
    const slothjson::RMessageResponse_t answer = conf->updateProjectorState(msg);
    const int after = c->selectProjectorState();
    rtraceLog(2, "RRtcConferenceProcess::STATES_PROJECTOR:oldProjectorState:{0}, newState:{1}",
              before, after);
    // A move from 0 to 2 raises the flag, while a repeated 2 does not. The answer returned is the
    // manager's own in both cases.
    if (before != after)
        if (RRtcSelectionThreadSeam *selection = masterControl()->getVideoThread())
            selection->setSendMessageFlag();
    return answer;
}

slothjson::RMessageResponse_t RRtcConferenceProcess::sharer_index(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    RRtcConfStateMgrBusiness *conf = confMgr();
    if (!c || !conf)
        return RMessageTool::nonsupport_result(*msg);
    const std::uint32_t before = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
    const slothjson::RMessageResponse_t answer = conf->updateProjector(msg);
    // A refused body stops here, so it is neither compared nor posted on.
    if (answer.result.code != RMessage::eNoError)
        return answer;
    if (before != c->selectConfTermIdByType(Zq::eTerminalType_Sharer))
        if (RRtcModeManagerSeam *modes = masterControl()->getModeMgr())
            modes->updateShareState(msg->data, false);
    // Posted for each accepted report, even when the sharer is the same as before.
    postRequest(*msg);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

} // namespace Zq::RRtc

/*
 * Serves the audience of a large meeting from two sides: routed requests are answered out of the
 * cache, and the REST thread hands the service's answers back through restfulResult. An ended
 * membership is checked against the stored cascade terminal before the engine is told to leave. An
 * accepted hand-up takes the members off the cached list first and publishes the result
 * afterwards, so a listener that reloads the list on that message no longer finds them.
 */
#include "rtcbusiness/shared/conference/RRtcAudiencemgrbusiness.h"

#include "messages/AcceptToPresidium_t.h"
#include "messages/RAudientItems_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RPageRequest_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RStateError_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

namespace Zq::RRtc {

using RMessage::RMessageTool;

namespace {
// The conference activity after the own audience membership ended.
constexpr int kActivityLeftAudience = 3;
} // namespace

RRtcAudiencemgrbusiness::RRtcAudiencemgrbusiness(RRtcBusinessConfig config)
    : RRtcBusiness(config)
{}

RRtcAudiencemgrbusiness::~RRtcAudiencemgrbusiness() = default;

void RRtcAudiencemgrbusiness::setEngine(RRtcConferenceEngine *engine)
{
    m_engine.store(engine);
}

RRtcConferenceEngine *RRtcAudiencemgrbusiness::engine() const
{
    // Callers use the result without a null test, so a fallback has to come back even when no
    // engine was set here.
    return RRtcEnginePort::conferenceEngineOr(m_engine.load());
}

slothjson::RMessageResponse_t RRtcAudiencemgrbusiness::getAudients(slothjson::RMessage_t *msg)
{
    // A null message is replaced by an empty one, so the answer has a header to echo in either
    // case.
    const slothjson::RMessage_t req = msg ? *msg : slothjson::RMessage_t();
    slothjson::RMessageResponse_t answer =
        RMessageTool::make_code_response(req, RMessage::eNoError, std::string());
    // A body that does not decode is served with the request's defaults.
    slothjson::RPageRequest_t page;
    slothjson::load_from_string(req.data, page);
    slothjson::RAudientItems_t body;
    body.index = page.index;
    body.type = page.type;
    body.seek = page.seek;
    if (RRazUvodaCache *c = cache()) {
        int total = 0;
        for (const auto &item : c->selectSearchAudientListOrdered(
                 page.seek, page.type, total, page.index, page.pageNextOrPrev, page.requitcount))
            body.audientItems.push_back(item);
        // The count is the figure the cache call wrote into total, not the size of this page.
        // Without a cache the body goes out with no items.
        body.ncount = total;
    }
    slothjson::dump_to_string(body, answer.data);
    return answer;
}

slothjson::RMessageResponse_t
RRtcAudiencemgrbusiness::getAudientsAskStatus(slothjson::RMessage_t *msg)
{
    const slothjson::RMessage_t req = msg ? *msg : slothjson::RMessage_t();
    slothjson::RSingleValue_int_t body;
    if (RRazUvodaCache *c = cache())
        body.value = c->selectAskForPresidiumStatus().askForPresidiumStatus;
    std::string data;
    slothjson::dump_to_string(body, data);
    return RMessageTool::make_code_response(req, RMessage::eNoError, data);
}

slothjson::RMessageResponse_t RRtcAudiencemgrbusiness::AudienceLeave(slothjson::RMessage_t *msg)
{
    const slothjson::RMessage_t req = msg ? *msg : slothjson::RMessage_t();
    const slothjson::RMessageResponse_t answer =
        RMessageTool::make_code_response(req, RMessage::eNoError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RStateError_t body;
    // A body that does not decode names terminal 0, which is never the
    // stored cascade terminal of a joined audience.
    if (!c || !slothjson::load_from_string(req.data, body))
        return answer;
    // Stored 7 and reported 7 leaves the cascade; stored 7 and reported 9, or nothing stored (0),
    // is answered with success and changes nothing.
    const int own = c->getAudienceRspJoinCASConf().stermid;
    if (own == 0 || body.istate != own)
        return answer;
    // The engine has already reported the membership as ended, so its result is logged and the
    // activity moves to 3 whatever it is.
    AudienceLeave(body.error.brief_reason);
    c->updateConfActivity(kActivityLeftAudience);
    return answer;
}

int RRtcAudiencemgrbusiness::AudienceLeave(const std::string &reason)
{
    const int result = engine()->ExitCAS(reason);
    rtraceLog(2, "RRtcAudiencemgrbusiness::AudienceLeave:ExitCAS:result:{0}", result);
    return result;
}

void RRtcAudiencemgrbusiness::updateAudienceList(const slothjson::RMessageResponse_t &response,
                                                 const slothjson::RMessage_t &request)
{
    RRazUvodaCache *c = cache();
    if (c && response.result.code == RMessage::eNoError) {
        // The ids are taken from the request. A failed call, a refusal or an empty id list leaves
        // the cached audience alone.
        slothjson::AcceptToPresidium_t accepted;
        if (slothjson::load_from_string(request.data, accepted) && accepted.bAccept &&
            !accepted.userIds.empty())
            c->remveAudientListFromUid(accepted.userIds);
    }
    // Pushed for failures as well: the request was answered when it was queued, so this message is
    // what carries the service's verdict to the asker.
    slothjson::RMessageResult_t result;
    result.code = response.result.code;
    result.des = response.result.des;
    std::string data;
    slothjson::dump_to_string(result, data);
    if (RRtcMasterControl *ctrl = masterCtrl())
        ctrl->push_msg(RMessageTool::make_msg(response.header, data));
}

void RRtcAudiencemgrbusiness::restfulResult(const std::string &call,
                                            const slothjson::RMessageResponse_t &response,
                                            const slothjson::RMessage_t &request)
{
    // The text must match the name the REST thread passes; other calls are ignored here.
    if (call == "updateAudienceList")
        updateAudienceList(response, request);
}

} // namespace Zq::RRtc

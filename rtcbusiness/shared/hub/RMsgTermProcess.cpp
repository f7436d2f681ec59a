#include "rtcbusiness/shared/hub/RMsgTermProcess.h"

#include "messages/RSingleValue_int_t.h"
#include "messages/RUserOper_t.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

namespace {

// The three operations on one user: the component, an update, a record that
// loads and the expected operation, or 103 with empty data.
RRtcTermComponent *userOperTarget(slothjson::RMessage_t *msg, int expected,
                                  slothjson::RUserOper_t &oper)
{
    RRtcTermComponent *terms = RRtcPluginMgr::instance()->getTermComponet();
    if (!terms || msg->header.action != RMessage::eActionUpdate ||
        !slothjson::load_from_string(msg->data, oper) || oper.userOper != expected)
        return nullptr;
    return terms;
}

} // namespace

RMsgTermProcess::RMsgTermProcess()
{
    RMsgTermProcess::initHandlers();
}

RMsgTermProcess::~RMsgTermProcess() = default;

void RMsgTermProcess::initHandlers()
{
    clearHandlers();
    registerHandler(RTopic::kTerms, &RMsgTermProcess::handleTerms);
    registerHandler(RTopic::kTermsId, &RMsgTermProcess::handleTermsId);
    registerHandler(RTopic::kTermsName, &RMsgTermProcess::handleTermsName);
    registerHandler(RTopic::kTermsIsHandUp, &RMsgTermProcess::handleTermsIsHandUp);
    registerHandler(RTopic::kTermsAudio, &RMsgTermProcess::handleTermsAudio);
}

std::string RMsgTermProcess::getSignName()
{
    return "RMsgTermProcess";
}

slothjson::RMessageResponse_t RMsgTermProcess::handleMessage(slothjson::RMessage_t *msg,
                                                             bool &notify)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    msg->header.traces.push_back(getSignName());
    return dispatch(this, msg, notify);
}

slothjson::RMessageResponse_t RMsgTermProcess::handleTerms(slothjson::RMessage_t *msg, bool &notify)
{
    notify = true;
    RRtcTermComponent *terms = RRtcPluginMgr::instance()->getTermComponet();
    if (terms && msg->header.action == RMessage::eActionGet)
        return terms->getTermList(msg);
    return RMessageTool::nonsupport_result(*msg);
}

slothjson::RMessageResponse_t RMsgTermProcess::handleTermsId(slothjson::RMessage_t *msg,
                                                             bool &notify)
{
    notify = true;
    slothjson::RMessageResponse_t response = RMessageTool::noerror_result(*msg);
    response.data.clear();
    slothjson::RUserOper_t oper;
    RRtcTermComponent *terms = userOperTarget(msg, 5, oper);
    if (!terms)
        return RMessageTool::nonsupport_result(*msg);
    response.result = terms->dropUser(static_cast<std::uint64_t>(oper.userId));
    response.header.traces.push_back(terms->getSignName());
    return response;
}

slothjson::RMessageResponse_t RMsgTermProcess::handleTermsName(slothjson::RMessage_t *msg,
                                                               bool &notify)
{
    notify = true;
    slothjson::RMessageResponse_t response = RMessageTool::noerror_result(*msg);
    response.data.clear();
    slothjson::RUserOper_t oper;
    RRtcTermComponent *terms = userOperTarget(msg, 4, oper);
    if (!terms)
        return RMessageTool::nonsupport_result(*msg);
    if (!terms->changeLocalName(oper.userName)) {
        response.result.code = 106;
        response.result.des = "ChangeTermName fail";
    }
    response.header.traces.push_back(terms->getSignName());
    return response;
}

slothjson::RMessageResponse_t RMsgTermProcess::handleTermsIsHandUp(slothjson::RMessage_t *msg,
                                                                   bool &notify)
{
    notify = true;
    slothjson::RMessageResponse_t response = RMessageTool::noerror_result(*msg);
    response.data.clear();
    slothjson::RUserOper_t oper;
    RRtcTermComponent *terms = userOperTarget(msg, 6, oper);
    if (!terms)
        return RMessageTool::nonsupport_result(*msg);
    response.result = terms->setHandUp(true);
    response.header.traces.push_back(terms->getSignName());
    return response;
}

slothjson::RMessageResponse_t RMsgTermProcess::handleTermsAudio(slothjson::RMessage_t *msg,
                                                                bool &notify)
{
    notify = true;
    slothjson::RMessageResponse_t response = RMessageTool::noerror_result(*msg);
    response.data.clear();
    RRtcTermComponent *terms = RRtcPluginMgr::instance()->getTermComponet();
    if (!terms)
        return response;
    response.header.traces.push_back(terms->getSignName());
    slothjson::RSingleValue_int_t value;
    if (!slothjson::load_from_string(msg->data, value)) {
        response.result.code = RMessage::eUnknow;
        response.result.des = RMessageTool::code_text(RMessage::eUnknow);
        response.data = "decode fail";
        return response;
    }
    if (value.value == 3)
        response.result = terms->muteAudio();
    else if (value.value == 4)
        response.result = terms->unmuteAudio();
    return response;
}

} // namespace RRtc
} // namespace Zq

#include "rtcbusiness/engine/RRtcTermComponent.h"

#include "messages/RTermsInfo_t.h"
#include "rtcbusiness/hub/RMessageTool.h"

namespace Zq {
namespace RRtc {

namespace {

slothjson::RMessageResult_t result(unsigned code, const std::string &des)
{
    slothjson::RMessageResult_t r;
    r.code = code;
    r.des = des;
    return r;
}

} // namespace

RRtcTermComponent::RRtcTermComponent(slothjson::RTermsInfo_t *termsInfo)
    : m_termsInfo(termsInfo)
{}

RRtcTermComponent::~RRtcTermComponent() = default;

int RRtcTermComponent::componetType() const
{
    return eComponetTerm;
}

std::string RRtcTermComponent::getSignName() const
{
    return "RRtcTermComponent";
}

bool RRtcTermComponent::changeLocalName(const std::string &name)
{
    (void)name;
    return false;
}

slothjson::RMessageResult_t RRtcTermComponent::dropUser(uint64_t userId)
{
    if (userId == 0) {
        slothjson::RMessageResult_t r;
        r.code = RMessage::eParamError;
        return r;
    }
    return result(RMessage::eRtcEngine, "DelParticipants fail");
}

bool RRtcTermComponent::getIsCoHost(uint64_t userId)
{
    (void)userId;
    return false;
}

bool RRtcTermComponent::getOwnIsCoHost()
{
    return false;
}

slothjson::RMessageResponse_t RRtcTermComponent::getTermList(slothjson::RMessage_t *request)
{
    if (!request)
        return RMessage::RMessageTool::make_code_response(slothjson::RMessage_t(),
                                                          RMessage::eParamError, std::string());
    request->header.traces.push_back(getSignName());
    std::string data;
    if (m_termsInfo)
        slothjson::dump_to_string(*m_termsInfo, data);
    return RMessage::RMessageTool::make_msg_response(request->header, RMessage::eNoError, "noerror",
                                                     data);
}

slothjson::RMessageResult_t RRtcTermComponent::muteAudio()
{
    return result(RMessage::eRtcEngine, "sdk MuteAudio fail");
}

slothjson::RMessageResult_t RRtcTermComponent::unmuteAudio()
{
    return result(RMessage::eRtcEngine, "sdk UnMuteAudio fail");
}

slothjson::RMessageResult_t RRtcTermComponent::setHandUp(bool up)
{
    (void)up;
    return result(RMessage::eRtcEngine, "sdk setHandUp fail");
}

} // namespace RRtc
} // namespace Zq

/*
 * Supplies the behaviour a component inherits unless it overrides it: an empty id, a clearData
 * that does nothing, and a ready-made eParamError reply.
 */
#include "rtcbusiness/shared/components/RRtcComponent.h"

#include "rtcbusiness/shared/hub/RMessageTool.h"

namespace Zq {
namespace RRtc {

RRtcComponent::~RRtcComponent() = default;

std::string RRtcComponent::componetId() const
{
    return std::string();
}

void RRtcComponent::clearData() {}

slothjson::RMessageResponse_t RRtcComponent::presetReply(slothjson::RMessage_t *request) const
{
    // Without a request there are no traces to extend, so a default message takes its place in the
    // reply.
    if (!request)
        return RMessage::RMessageTool::make_code_response(slothjson::RMessage_t(),
                                                          RMessage::eParamError, std::string());
    // Written into the caller's own request, before the reply is built from it.
    request->header.traces.push_back(getSignName());
    return RMessage::RMessageTool::make_code_response(*request, RMessage::eParamError,
                                                      std::string());
}

} // namespace RRtc
} // namespace Zq

#pragma once

#include "rtcbusiness/shared/hub/RMessageRouterRuleInterface.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RMessage {

// A rule that matches nothing.
class RTCSHARED_EXPORT RMessageRouterRule : public RMessageRouterRuleInterface
{
public:
    ~RMessageRouterRule() override;
    bool isMatch(const slothjson::RMessage_t *msg) override;
};

} // namespace RMessage
} // namespace Zq

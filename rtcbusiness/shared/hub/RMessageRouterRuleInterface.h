/*
 * Declares the yes-or-no test by which a router chooses the process for a message.
 */
#pragma once

#include "messages/RMessage_t.h"

namespace Zq {
namespace RMessage {

class RMessageRouterRuleInterface
{
public:
    virtual ~RMessageRouterRuleInterface() = default;
    virtual bool isMatch(const slothjson::RMessage_t *msg) = 0;
};

} // namespace RMessage
} // namespace Zq

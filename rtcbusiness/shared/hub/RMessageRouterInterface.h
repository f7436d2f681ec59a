#pragma once

#include "messages/RMessage_t.h"

namespace Zq {
namespace RMessage {

class RMessageProcess;

class RMessageRouterInterface
{
public:
    virtual ~RMessageRouterInterface() = default;
    // The process of the first matching rule, or null.
    virtual RMessageProcess *route(const slothjson::RMessage_t *msg) = 0;
};

} // namespace RMessage
} // namespace Zq

/*
 * Supplies a default rule that turns down every message, so the router always moves on to the next
 * one.
 */
#include "rtcbusiness/shared/hub/RMessageRouterRule.h"

namespace Zq {
namespace RMessage {

RMessageRouterRule::~RMessageRouterRule() = default;

bool RMessageRouterRule::isMatch(const slothjson::RMessage_t *msg)
{
    (void)msg;
    return false;
}

} // namespace RMessage
} // namespace Zq

/*
 * Matches messages by the leading text of their endpoint.
 */
#include "rtcbusiness/shared/hub/RMessageRouterRuleV2.h"

namespace Zq {
namespace RMessage {

RMessageRouterRuleV2::RMessageRouterRuleV2() = default;

RMessageRouterRuleV2::RMessageRouterRuleV2(const std::string &nameSpace,
                                           const std::string &startWith)
    : m_namespace(nameSpace)
    , m_startWith(startWith)
{}

RMessageRouterRuleV2::~RMessageRouterRuleV2() = default;

bool RMessageRouterRuleV2::isMatch(const slothjson::RMessage_t *msg)
{
    if (!msg)
        return false;
    // Compares plain characters, not ":" segments: the namespace "conf" matches "conf:a" and also
    // "config". An endpoint shorter than the namespace compares unequal, so it needs no length
    // check.
    return msg->header.endpoint.compare(0, m_namespace.size(), m_namespace) == 0;
}

void RMessageRouterRuleV2::setNamespace(const std::string &nameSpace)
{
    m_namespace = nameSpace;
}

void RMessageRouterRuleV2::setStartWith(const std::string &startWith)
{
    m_startWith = startWith;
}

} // namespace RMessage
} // namespace Zq

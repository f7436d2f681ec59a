/*
 * Matches messages against a list of whole endpoints, with no prefixes or wildcards; an empty list
 * matches nothing.
 */
#include "rtcbusiness/shared/hub/RMessageRouterRuleV1.h"

#include <algorithm>

namespace Zq {
namespace RMessage {

RMessageRouterRuleV1::RMessageRouterRuleV1() = default;

RMessageRouterRuleV1::RMessageRouterRuleV1(const std::list<std::string> &endpoints)
    : m_endpoints(endpoints)
{}

RMessageRouterRuleV1::~RMessageRouterRuleV1() = default;

bool RMessageRouterRuleV1::isMatch(const slothjson::RMessage_t *msg)
{
    if (!msg)
        return false;
    // With "a:b" in the list, "a:b" matches but "a" and "a:b:c" do not.
    return std::find(m_endpoints.begin(), m_endpoints.end(), msg->header.endpoint) !=
           m_endpoints.end();
}

void RMessageRouterRuleV1::add_can_process_endpoint(const std::string &endpoint)
{
    // Duplicates are kept; they only lengthen the search.
    m_endpoints.push_back(endpoint);
}

void RMessageRouterRuleV1::set_can_process_endpoints(const std::list<std::string> &endpoints)
{
    m_endpoints = endpoints;
}

} // namespace RMessage
} // namespace Zq

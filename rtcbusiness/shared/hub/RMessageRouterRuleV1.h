/*
 * Declares a rule that accepts a fixed set of endpoints, which can be given at construction or
 * changed later.
 */
#pragma once

#include "rtcbusiness/shared/hub/RMessageRouterRuleInterface.h"
#include "rtcshared_export.h"

#include <list>
#include <string>

namespace Zq {
namespace RMessage {

// Matches a message whose endpoint equals one of its endpoints exactly.
class RTCSHARED_EXPORT RMessageRouterRuleV1 : public RMessageRouterRuleInterface
{
public:
    RMessageRouterRuleV1();
    explicit RMessageRouterRuleV1(const std::list<std::string> &endpoints);
    ~RMessageRouterRuleV1() override;

    bool isMatch(const slothjson::RMessage_t *msg) override;
    // Extends the list, while set_can_process_endpoints replaces it whole.
    void add_can_process_endpoint(const std::string &endpoint);
    void set_can_process_endpoints(const std::list<std::string> &endpoints);
    // Refers to the live list, so it shows later changes and must not outlive the rule.
    const std::list<std::string> &endpoints() const { return m_endpoints; }

private:
    std::list<std::string> m_endpoints;
};

} // namespace RMessage
} // namespace Zq

#pragma once

#include "rtcbusiness/shared/hub/RMessageRouterInterface.h"
#include "rtcshared_export.h"

#include <list>
#include <utility>

namespace Zq {
namespace RMessage {

class RMessageRouterRuleInterface;

// Pairs of a rule and a process, tried in the order they were added, so the
// winner among rules that match the same endpoint is the first one added.
// Owns its rules and processes. Filled while the library is set up; only
// read while messages flow.
class RTCSHARED_EXPORT RMessageRouter : public RMessageRouterInterface
{
public:
    RMessageRouter();
    RMessageRouter(const RMessageRouter &) = delete;
    RMessageRouter &operator=(const RMessageRouter &) = delete;
    ~RMessageRouter() override;

    RMessageProcess *route(const slothjson::RMessage_t *msg) override;
    // Takes ownership of both. A rule already held keeps its place and gets
    // the new process; the one it replaces is destroyed.
    virtual void addRuleProcess(RMessageRouterRuleInterface *rule, RMessageProcess *process);
    // Gives the rule and its process back to the caller, who destroys them.
    virtual void removeRule(RMessageRouterRuleInterface *rule);

    std::size_t size() const { return m_rules.size(); }

private:
    std::list<std::pair<RMessageRouterRuleInterface *, RMessageProcess *>> m_rules;
};

} // namespace RMessage
} // namespace Zq

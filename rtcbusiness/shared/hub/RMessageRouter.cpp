/*
 * Picks the process for a message by asking each rule in turn. The list order is the priority, and
 * the list owns both halves of every pair until removeRule lets them go. There is no lock, so
 * changes must not overlap with route().
 */
#include "rtcbusiness/shared/hub/RMessageRouter.h"

#include "rtcbusiness/shared/hub/RMessageProcess.h"
#include "rtcbusiness/shared/hub/RMessageRouterRuleInterface.h"

namespace Zq {
namespace RMessage {

RMessageRouter::RMessageRouter() = default;

RMessageRouter::~RMessageRouter()
{
    for (auto &pair : m_rules) {
        delete pair.first;
        delete pair.second;
    }
    m_rules.clear();
}

RMessageProcess *RMessageRouter::route(const slothjson::RMessage_t *msg)
{
    for (auto &pair : m_rules)
        if (pair.first->isMatch(msg))
            return pair.second;
    return nullptr;
}

void RMessageRouter::addRuleProcess(RMessageRouterRuleInterface *rule, RMessageProcess *process)
{
    if (!rule)
        return;
    for (auto &pair : m_rules) {
        if (pair.first == rule) {
            // Adding the same pair again must change nothing; without this test the process would
            // be deleted and then kept.
            if (pair.second != process) {
                delete pair.second;
                pair.second = process;
            }
            return;
        }
    }
    m_rules.emplace_back(rule, process);
}

void RMessageRouter::removeRule(RMessageRouterRuleInterface *rule)
{
    // Only drops the pair; nothing is deleted, so a caller who needs the process must already hold
    // its pointer.
    m_rules.remove_if([rule](const auto &pair) { return pair.first == rule; });
}

} // namespace RMessage
} // namespace Zq

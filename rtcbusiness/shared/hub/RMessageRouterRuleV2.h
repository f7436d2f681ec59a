#pragma once

#include "rtcbusiness/shared/hub/RMessageRouterRuleInterface.h"
#include "rtcshared_export.h"

#include <string>

namespace Zq {
namespace RMessage {

// Matches a message whose endpoint begins with the namespace (an empty
// namespace matches every endpoint). The start-with text is only stored.
class RTCSHARED_EXPORT RMessageRouterRuleV2 : public RMessageRouterRuleInterface
{
public:
    RMessageRouterRuleV2();
    RMessageRouterRuleV2(const std::string &nameSpace, const std::string &startWith);
    ~RMessageRouterRuleV2() override;

    bool isMatch(const slothjson::RMessage_t *msg) override;
    void setNamespace(const std::string &nameSpace);
    void setStartWith(const std::string &startWith);
    const std::string &startWith() const { return m_startWith; }

private:
    std::string m_namespace;
    std::string m_startWith;
};

} // namespace RMessage
} // namespace Zq

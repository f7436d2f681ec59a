#pragma once

#include "rtcshared_export.h"

#include <string>
#include <vector>

namespace Zq {
namespace RRtc {

// One rule of the first-generation routing table: the process class that
// answers, and the exact endpoints it takes.
struct RRtcRouterRuleEntry
{
    std::string processClass;
    std::vector<std::string> endpoints;
};

// Every first-generation topic the library answers, grouped by the process
// that answers it, in the order the router registers them. The texts are the
// wire texts the user interface sends, odd spellings included
// ("paticipants", "respones", "idmodules"); no endpoint is in two rules.
RTCSHARED_EXPORT const std::vector<RRtcRouterRuleEntry> &routerRuleTable();

// The endpoints of the class's rule in the table; none for a class without one.
RTCSHARED_EXPORT const std::vector<std::string> &
routerRuleEndpoints(const std::string &processClass);

// The side-event topics the application business library answers too; each
// library's side-event rule is these and its own.
RTCSHARED_EXPORT const std::vector<std::string> &sharedSideEventTopics();

} // namespace RRtc
} // namespace Zq

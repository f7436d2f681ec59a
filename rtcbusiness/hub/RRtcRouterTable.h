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

} // namespace RRtc
} // namespace Zq

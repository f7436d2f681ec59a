/*
 * Keeps a set of endpoints that setFilter replaces as a whole; contains matches exact text, not
 * prefixes.
 */
#include "rtcbusiness/shared/hub/RMessageFilter.h"

namespace Zq {
namespace RRtc {

RMessageFilter::~RMessageFilter() = default;

void RMessageFilter::setFilter(const std::set<std::string> &endpoints)
{
    m_endpoints = endpoints;
}

bool RMessageFilter::contains(const std::string &endpoint)
{
    return m_endpoints.count(endpoint) != 0;
}

} // namespace RRtc
} // namespace Zq

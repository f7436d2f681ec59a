/*
 * An abstract set of endpoints, replaced as a whole and then queried for one endpoint at a time.
 */
#pragma once

#include <set>
#include <string>

namespace Zq {
namespace RRtc {

class RMessageFilterInterface
{
public:
    virtual ~RMessageFilterInterface() = default;
    virtual void setFilter(const std::set<std::string> &endpoints) = 0;
    virtual bool contains(const std::string &endpoint) = 0;
};

} // namespace RRtc
} // namespace Zq

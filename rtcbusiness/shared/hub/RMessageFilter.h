#pragma once

#include "rtcbusiness/shared/hub/RMessageFilterInterface.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RRtc {

// A set of endpoint texts.
class RTCSHARED_EXPORT RMessageFilter : public RMessageFilterInterface
{
public:
    ~RMessageFilter() override;
    void setFilter(const std::set<std::string> &endpoints) override;
    bool contains(const std::string &endpoint) override;

private:
    std::set<std::string> m_endpoints;
};

} // namespace RRtc
} // namespace Zq

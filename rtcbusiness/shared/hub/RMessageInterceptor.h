#pragma once

#include "rtcbusiness/shared/hub/RMessageInterceptorInterface.h"
#include "rtcshared_export.h"

#include <memory>

namespace Zq {
namespace RRtc {

// Owns its filter; its hooks do nothing.
class RTCSHARED_EXPORT RMessageInterceptor : public RMessageInterceptorInterface
{
public:
    RMessageInterceptor();
    ~RMessageInterceptor() override;
    // Takes ownership, destroying the previous filter.
    void setFilter(RMessageFilterInterface *filter) override;
    void befor(slothjson::RMessage_t *msg) override;
    void after(slothjson::RMessage_t *msg) override;
    RMessageFilterInterface *filter() const { return m_filter.get(); }

private:
    std::unique_ptr<RMessageFilterInterface> m_filter;
};

} // namespace RRtc
} // namespace Zq

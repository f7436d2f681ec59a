/*
 * Holds a filter without consulting it; both hooks ignore the message.
 */
#include "rtcbusiness/shared/hub/RMessageInterceptor.h"

#include "rtcbusiness/shared/hub/RMessageFilterInterface.h"

namespace Zq {
namespace RRtc {

RMessageInterceptor::RMessageInterceptor() = default;

RMessageInterceptor::~RMessageInterceptor() = default;

void RMessageInterceptor::setFilter(RMessageFilterInterface *filter)
{
    // Resetting to the pointer already held would delete the filter and keep a dangling pointer.
    // Null drops the current filter.
    if (filter != m_filter.get())
        m_filter.reset(filter);
}

void RMessageInterceptor::befor(slothjson::RMessage_t *msg)
{
    (void)msg;
}

void RMessageInterceptor::after(slothjson::RMessage_t *msg)
{
    (void)msg;
}

} // namespace RRtc
} // namespace Zq

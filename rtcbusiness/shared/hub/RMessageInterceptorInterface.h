/*
 * Describes a pair of hooks around message handling, each given a modifiable message, together
 * with a replaceable endpoint filter.
 */
#pragma once

#include "messages/RMessage_t.h"

namespace Zq {
namespace RRtc {

class RMessageFilterInterface;

class RMessageInterceptorInterface
{
public:
    virtual ~RMessageInterceptorInterface() = default;
    virtual void setFilter(RMessageFilterInterface *filter) = 0;
    virtual void befor(slothjson::RMessage_t *msg) = 0;
    virtual void after(slothjson::RMessage_t *msg) = 0;
};

} // namespace RRtc
} // namespace Zq

#pragma once

#include "vordane_export.h"

namespace Zq {

// Told of every expiry of the timers it is registered on.
class VORDANE_EXPORT RTimerBrokerCallback
{
public:
    virtual void r_timeout() = 0;

protected:
    ~RTimerBrokerCallback() = default;
};

} // namespace Zq

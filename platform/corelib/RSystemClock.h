#pragma once

#include "abrevo_export.h"
#include "platform/corelib/RClock.h"

namespace Zq {

// RClock over std::chrono::steady_clock.
class ABREVO_EXPORT RSystemClock : public RClock
{
public:
    std::int64_t nowMs() const override;
    bool sleepMs(std::int64_t ms, RStopSignal &stop) override;
};

} // namespace Zq

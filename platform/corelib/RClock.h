#pragma once

#include "abrevo_export.h"

#include <cstdint>

namespace Zq {

class RStopSignal;

// A millisecond clock and a sleeper that a stop signal cuts short. Classes
// that wait between timed attempts take one, so that tests drive time with
// RManualClock instead of waiting for it.
class ABREVO_EXPORT RClock
{
public:
    RClock() = default;
    RClock(const RClock &) = delete;
    RClock &operator=(const RClock &) = delete;
    virtual ~RClock();

    // Milliseconds on a clock that only goes forward.
    virtual std::int64_t nowMs() const = 0;
    // Waits ms milliseconds (none for ms <= 0); false when stop is requested
    // before or during the wait, true when the time has passed.
    virtual bool sleepMs(std::int64_t ms, RStopSignal &stop) = 0;

    // The process's monotonic clock.
    static RClock &system();
};

} // namespace Zq

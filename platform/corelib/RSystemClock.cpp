#include "platform/corelib/RSystemClock.h"

#include "platform/corelib/RStopSignal.h"

#include <chrono>

namespace Zq {

std::int64_t RSystemClock::nowMs() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool RSystemClock::sleepMs(std::int64_t ms, RStopSignal &stop)
{
    RUniqueLock lock(stop.m_lock);
    if (ms <= 0)
        return !stop.m_requested;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The predicate runs with the lock held.
    const bool stopped = lock.wait_until(
        stop.m_changed, until, [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return stop.m_requested; });
    return !stopped;
}

} // namespace Zq

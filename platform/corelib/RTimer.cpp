/*
 * Keeps the start time in nanoseconds and converts to whole milliseconds only when a caller asks.
 */
#include "platform/corelib/RTimer.h"

#include <chrono>

namespace Zq {

namespace {

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

RTimer::RTimer()
    : m_startNs(nowNs())
{}

void RTimer::reset()
{
    m_startNs = nowNs();
}

std::int64_t RTimer::elapsed() const
{
    // Subtracting before dividing truncates just once: 1999999 ns apart gives 1, wherever the
    // start fell within its millisecond.
    return (nowNs() - m_startNs) / 1000000;
}

std::int64_t RTimer::now()
{
    return nowNs() / 1000000;
}

} // namespace Zq

#include "platform/corelib/private/RTraceStamp.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#if defined(__x86_64__)
#include <cpuid.h>
#include <x86intrin.h>
#endif

namespace Zq {

namespace {

std::int64_t wallClockNs() noexcept
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               spdlog::log_clock::now().time_since_epoch())
        .count();
}

// The counter is used only where the kernel trusts it for its own clock: it
// then runs at one rate on every processor, through sleep states, and the
// wall clock is a linear function of it between the kernel's adjustments.
bool kernelKeepsTimeByTicks() noexcept
{
#if defined(__x86_64__)
    unsigned a = 0, b = 0, c = 0, d = 0;
    // Leaf 0x80000007, EDX bit 8: the invariant counter.
    if (!__get_cpuid(0x80000007, &a, &b, &c, &d) || (d & (1u << 8)) == 0)
        return false;
    FILE *f = std::fopen("/sys/devices/system/clocksource/clocksource0/current_clocksource", "re");
    if (!f)
        return false;
    char source[32] = {0};
    const bool read = std::fgets(source, sizeof source, f) != nullptr;
    std::fclose(f);
    return read && std::strcmp(source, "tsc\n") == 0;
#else
    return false;
#endif
}

// Decided once, on the first line.
bool ticksInUse() noexcept
{
    static const bool ticks = kernelKeepsTimeByTicks();
    return ticks;
}

} // namespace

std::atomic<int> RTraceStamp::s_mode{kUndecided};

int RTraceStamp::decide() noexcept
{
    const int mode = ticksInUse() ? kTicks : kWall;
    s_mode.store(mode, std::memory_order_relaxed);
    return mode;
}

std::uint64_t RTraceStamp::wallNs() noexcept
{
    return static_cast<std::uint64_t>(wallClockNs());
}

bool RTraceStamp::countsTicks() noexcept
{
    return ticksInUse();
}

RTraceStamp::Reader::Reader() noexcept
    : m_first(read())
    , m_last(m_first)
{}

RTraceStamp::Reader::Pair RTraceStamp::Reader::read() noexcept
{
#if defined(__x86_64__)
    if (ticksInUse()) {
        // The counter read on both sides of the clock, its middle taken: the
        // pair's error is half the clock read, not all of it.
        const std::uint64_t before = __rdtsc();
        const std::int64_t ns = wallClockNs();
        const std::uint64_t after = __rdtsc();
        return Pair{before + (after - before) / 2, ns};
    }
#endif
    return Pair{0, wallClockNs()};
}

void RTraceStamp::Reader::calibrate() noexcept
{
    if (!ticksInUse())
        return;
    m_last = read();
    // The rate over everything since the first reading: a step of the wall
    // clock (rare) moves it by the step over that whole time, so a line
    // converted some milliseconds from the latest reading is off by far
    // less than the millisecond it is shown with.
    if (m_last.ticks > m_first.ticks)
        m_nsPerTick = double(m_last.ns - m_first.ns) / double(m_last.ticks - m_first.ticks);
}

spdlog::log_clock::time_point RTraceStamp::Reader::toTime(std::uint64_t stamp) const noexcept
{
    std::int64_t ns = static_cast<std::int64_t>(stamp);
    if (ticksInUse()) {
        // Signed: a line may have been stamped before the latest reading.
        const double ticks = double(static_cast<std::int64_t>(stamp - m_last.ticks));
        ns = m_last.ns + static_cast<std::int64_t>(ticks * m_nsPerTick);
    }
    return spdlog::log_clock::time_point(
        std::chrono::duration_cast<spdlog::log_clock::duration>(std::chrono::nanoseconds(ns)));
}

} // namespace Zq

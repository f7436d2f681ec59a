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

// A reading this far off the line through the earlier ones is a step of the
// wall clock, not its rate: the readings' own error is some nanoseconds, and
// the time between two readings (at most some hundred milliseconds) holds
// far less than this of the clock's slewing.
constexpr std::int64_t kStepNs = 1000000;
// Readings this far apart give the rate to well within what a step is told
// by, and the rate from them is trusted to tell one.
constexpr std::int64_t kSettledNs = 100000000;

// A pair of readings whose counter reads lie this close (some microseconds
// at any counter rate in use; a clock read takes some tens of nanoseconds)
// was not interrupted; at most this many tries for one.
constexpr std::uint64_t kTightTicks = 20000;
constexpr int kPairTries = 4;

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

RTraceStamp::Reader::Reader(WallClock wall) noexcept
    : m_wall(wall ? wall : &wallClockNs)
    , m_ticks(ticksInUse())
    , m_first(read())
    , m_last(m_first)
{}

RTraceStamp::Reader::Pair RTraceStamp::Reader::read() const noexcept
{
#if defined(__x86_64__)
    if (ticksInUse()) {
        // The counter read on both sides of the clock, its middle taken: the
        // pair's error is half the clock read, not all of it. A thread that
        // lost its processor between the reads (a busy machine) would put
        // the pair off by half that pause: the tightest of a few tries is
        // taken, the first that is tight enough at once.
        Pair best{0, 0};
        std::uint64_t bestSpread = ~std::uint64_t(0);
        for (int i = 0; i < kPairTries && bestSpread > kTightTicks; ++i) {
            const std::uint64_t before = __rdtsc();
            const std::int64_t ns = m_wall();
            const std::uint64_t after = __rdtsc();
            if (after - before < bestSpread) {
                bestSpread = after - before;
                best = Pair{before + (after - before) / 2, ns};
            }
        }
        return best;
    }
#endif
    return Pair{0, m_wall()};
}

void RTraceStamp::Reader::calibrate() noexcept
{
    if (!ticksInUse())
        return;
    const Pair now = read();
    // The counter started again (as it may on waking from a suspend), or the
    // reading is off the line through the earlier ones by more than a
    // millisecond: the wall clock was set (the first synchronisation after
    // boot, by hand, a suspend the counter slept through). The readings then
    // start again from this one, the rate kept until the new ones span
    // enough to give it; left in the rate, the step would scale every
    // conversion for as long again as the log had run before it.
    bool restart = now.ticks <= m_last.ticks;
    if (!restart && m_rateSettled) {
        const std::int64_t expected =
            m_last.ns + static_cast<std::int64_t>(double(now.ticks - m_last.ticks) * m_nsPerTick);
        const std::int64_t off = now.ns - expected;
        restart = off > kStepNs || off < -kStepNs;
    }
    m_last = now;
    if (restart) {
        m_first = now;
        return;
    }
    // The rate over everything since the first reading; until that spans
    // long enough, only while there is no better one.
    const bool spanned = m_last.ns - m_first.ns >= kSettledNs;
    if (m_last.ticks > m_first.ticks && (spanned || !m_rateSettled)) {
        m_nsPerTick = double(m_last.ns - m_first.ns) / double(m_last.ticks - m_first.ticks);
        m_rateSettled = spanned;
    }
}

} // namespace Zq

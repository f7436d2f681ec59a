#pragma once

#include "abrevo_export.h"

#include <spdlog/common.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#if defined(__x86_64__)
#include <x86intrin.h>
#endif

namespace Zq {

// A trace line's time as its caller takes it, and as the writer turns it
// into the wall-clock time the line shows. Where the kernel itself keeps
// time by the processor's invariant time-stamp counter (x86-64, clock source
// "tsc"), a line is stamped with the counter, which costs its caller well
// under half a clock read, and the writer converts the counts by two
// readings of both clocks: the first one it made and the latest, taken with
// each batch of lines. Elsewhere a stamp is the wall-clock time itself.
class ABREVO_EXPORT RTraceStamp
{
public:
    // Any thread. Inline: a line's caller takes it without a call.
    static std::uint64_t now() noexcept
    {
        int mode = s_mode.load(std::memory_order_relaxed);
        if (mode == kUndecided)
            mode = decide();
#if defined(__x86_64__)
        if (mode == kTicks)
            return __rdtsc();
#endif
        return wallNs();
    }
    // Whether stamps are counter readings.
    static bool countsTicks() noexcept;

    // The writer's side; one thread uses one reader.
    class Reader
    {
    public:
        // The wall clock in nanoseconds since the epoch; `wall` stands in
        // for the system's (a test's clock that it sets).
        using WallClock = std::int64_t (*)() noexcept;
        explicit Reader(WallClock wall = nullptr) noexcept;
        // Reads both clocks again, for the stamps converted next.
        void calibrate() noexcept;
        // Inline: the writer converts every line's stamp.
        spdlog::log_clock::time_point toTime(std::uint64_t stamp) const noexcept
        {
            std::int64_t ns = static_cast<std::int64_t>(stamp);
            if (m_ticks) {
                // Signed: a line may have been stamped before the latest reading.
                const double ticks = double(static_cast<std::int64_t>(stamp - m_last.ticks));
                ns = m_last.ns + static_cast<std::int64_t>(ticks * m_nsPerTick);
            }
            return spdlog::log_clock::time_point(
                std::chrono::duration_cast<spdlog::log_clock::duration>(
                    std::chrono::nanoseconds(ns)));
        }

    private:
        struct Pair
        {
            std::uint64_t ticks;
            std::int64_t ns; // since the epoch
        };
        Pair read() const noexcept;
        const WallClock m_wall;
        // Whether stamps are counter readings (decided once per process).
        const bool m_ticks;
        Pair m_first;
        Pair m_last;
        double m_nsPerTick = 0;
        // The rate comes from readings far enough apart to be trusted.
        bool m_rateSettled = false;
    };

private:
    enum Mode { kUndecided, kTicks, kWall };
    static int decide() noexcept;
    static std::uint64_t wallNs() noexcept;
    static std::atomic<int> s_mode;
};

} // namespace Zq

#include "platform/corelib/private/RTraceStamp.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>

namespace {

using Clock = spdlog::log_clock;
using std::chrono::milliseconds;

// Waits until the wall clock has moved on by `span`: the readings compared
// below must lie apart for a wrong rate to show.
void passes(milliseconds span)
{
    const Clock::time_point until = Clock::now() + span;
    while (Clock::now() < until) {
    }
}

// A stamp the writer converts reads back as the wall-clock time it was taken
// at, to well within the millisecond a line shows: stamped before the
// reader's first reading, between two readings, and after the latest one.
TEST(RTraceStamp, AStampReadsBackAsTheTimeItWasTakenAt)
{
    enum When { BeforeTheReader, BetweenReadings, AfterTheLatestReading };
    for (const When when : {BeforeTheReader, BetweenReadings, AfterTheLatestReading}) {
        SCOPED_TRACE(testing::Message()
                     << "case " << when << ", counter stamps " << Zq::RTraceStamp::countsTicks());
        Clock::time_point before, after;
        std::uint64_t stamp = 0;
        // Five milliseconds from any reading on either side.
        const auto take = [&] {
            passes(milliseconds(5));
            before = Clock::now();
            stamp = Zq::RTraceStamp::now();
            after = Clock::now();
            passes(milliseconds(5));
        };
        if (when == BeforeTheReader)
            take();
        Zq::RTraceStamp::Reader reader;
        passes(milliseconds(5));
        if (when == AfterTheLatestReading)
            reader.calibrate();
        if (when == BetweenReadings)
            take();
        if (when != AfterTheLatestReading)
            reader.calibrate();
        else
            take();
        const Clock::time_point shown = reader.toTime(stamp);
        EXPECT_GE(shown, before - milliseconds(1));
        EXPECT_LE(shown, after + milliseconds(1));
    }
}

// A wall clock that is set like the system's: the real one moved by a step.
std::atomic<std::int64_t> g_stepNs{0};
std::int64_t steppedWallNs() noexcept
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
               .count() +
           g_stepNs.load();
}

// A wall clock set forward or back while the log runs (the first time
// synchronisation after boot, by hand) moves the lines' times with it, and
// a line stamped after the step still reads back as the time it was taken
// at: the step is no part of the counter's rate.
TEST(RTraceStamp, AStampAfterTheWallClockWasSetReadsBackAsTheNewTime)
{
    if (!Zq::RTraceStamp::countsTicks())
        GTEST_SKIP() << "the stamps are the wall clock here";
    const std::int64_t hour = std::chrono::nanoseconds(std::chrono::hours(1)).count();
    for (const std::int64_t step : {hour, -hour, hour / 120}) {
        SCOPED_TRACE(testing::Message() << "set by " << step << " ns");
        g_stepNs = 0;
        const auto wallNow = [] {
            return Clock::time_point(std::chrono::duration_cast<Clock::duration>(
                std::chrono::nanoseconds(steppedWallNs())));
        };
        // Long enough for the reader to have a rate it trusts.
        Zq::RTraceStamp::Reader reader(&steppedWallNs);
        passes(milliseconds(150));
        reader.calibrate();
        passes(milliseconds(5));
        g_stepNs = step;
        passes(milliseconds(5));
        reader.calibrate();
        passes(milliseconds(5));
        const Clock::time_point before = wallNow();
        const std::uint64_t stamp = Zq::RTraceStamp::now();
        const Clock::time_point after = wallNow();
        passes(milliseconds(5));
        reader.calibrate();
        const Clock::time_point shown = reader.toTime(stamp);
        const auto offMs = [&](Clock::time_point at) {
            return std::chrono::duration<double, std::milli>(shown - at).count();
        };
        EXPECT_GE(offMs(before), -1.0);
        EXPECT_LE(offMs(after), 1.0);
    }
    g_stepNs = 0;
}

} // namespace

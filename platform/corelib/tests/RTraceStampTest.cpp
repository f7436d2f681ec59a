#include "platform/corelib/private/RTraceStamp.h"

#include <gtest/gtest.h>

#include <chrono>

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

} // namespace

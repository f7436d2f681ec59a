// The frame-rate decimator on a clock the test moves: rates in and out, the
// drops spread evenly, gaps that empty the window, a refused target 0.

#include "platform/corelib/RManualClock.h"
#include "rtcbusiness/shared/cache/RVideoDecimator.h"
#include "rtcbusiness/shared/cache/RVideoPreprocessor.h"

#include <gtest/gtest.h>

using Zq::RRtc::RVideoPreprocessor;

namespace {

struct FakeClock
{
    Zq::RManualClock ms{1000000};
    int64_t frame = 0;
    // The next frame of a stream at `fps`, on whole milliseconds.
    void nextFrame(int fps)
    {
        const int64_t before = frame * 1000 / fps;
        ++frame;
        advance(frame * 1000 / fps - before);
    }
    const Zq::RClock &clock() const { return ms; }
    void advance(int64_t d) { ms.advance(d); }
};

// Feeds `frames` frames at `fps` and answers how many were dropped among
// the last `counted`.
int dropsAt(RVideoPreprocessor &p, FakeClock &clock, int fps, int frames, int counted)
{
    static const uint8_t plane[4] = {};
    int drops = 0;
    for (int i = 0; i < frames; ++i) {
        clock.nextFrame(fps);
        const int r = p.preprocessFrame(2, 2, plane, plane, plane, 0);
        if (i >= frames - counted && r == 1)
            ++drops;
    }
    return drops;
}

TEST(VideoDecimator, RatesInAndOut)
{
    struct Row
    {
        int fps;
        unsigned target;
        int expectedDropsOf60;
        unsigned decimated;
    };
    const Row rows[] = {
        {30, 30, 0, 30},  // at the target nothing goes
        {60, 30, 30, 30}, // every second frame
        {20, 30, 0, 20},  // below the target nothing goes
        {50, 25, 30, 25},
    };
    for (const Row &row : rows) {
        FakeClock clock;
        RVideoPreprocessor p(clock.clock());
        ASSERT_EQ(p.setTargetFrameRate(row.target), 0);
        // Enough history to fill the window first, then count.
        const int drops = dropsAt(p, clock, row.fps, 200, 60);
        EXPECT_NEAR(drops, row.expectedDropsOf60, 1) << row.fps << " to " << row.target;
        EXPECT_EQ(p.inputFrameRate(), static_cast<unsigned>(row.fps));
        EXPECT_EQ(p.decimatedFrameRate(), row.decimated);
    }
}

TEST(VideoDecimator, SixtyToThirtyDropsEverySecondFrame)
{
    FakeClock clock;
    RVideoPreprocessor p(clock.clock());
    p.setTargetFrameRate(30);
    dropsAt(p, clock, 60, 150, 0);
    static const uint8_t plane[4] = {};
    int previous = -1;
    for (int i = 0; i < 20; ++i) {
        clock.nextFrame(60);
        const int r = p.preprocessFrame(2, 2, plane, plane, plane, 0);
        if (previous != -1) {
            EXPECT_NE(r, previous) << "frame " << i;
        }
        previous = r;
    }
}

TEST(VideoDecimator, TheFirstFrameAndTheFrameAfterAGapAreKept)
{
    FakeClock clock;
    RVideoPreprocessor p(clock.clock());
    static const uint8_t plane[4] = {};
    EXPECT_EQ(p.preprocessFrame(2, 2, plane, plane, plane, 0), 0);
    EXPECT_EQ(p.inputFrameRate(), 0u);
    p.setTargetFrameRate(5);
    dropsAt(p, clock, 60, 100, 0);
    EXPECT_GT(p.inputFrameRate(), 5u);
    clock.advance(2500);
    EXPECT_EQ(p.inputFrameRate(), 0u);
    EXPECT_EQ(p.preprocessFrame(2, 2, plane, plane, plane, 0), 0);
}

TEST(VideoDecimator, RefusedInputsChangeNothing)
{
    FakeClock clock;
    RVideoPreprocessor p(clock.clock());
    EXPECT_EQ(p.setTargetFrameRate(0), -3);
    dropsAt(p, clock, 60, 100, 0);
    // The target stayed 30.
    EXPECT_EQ(p.decimatedFrameRate(), 30u);
    const unsigned before = p.inputFrameRate();
    static const uint8_t plane[4] = {};
    EXPECT_EQ(p.preprocessFrame(0, 2, plane, plane, plane, 0), -3);
    EXPECT_EQ(p.preprocessFrame(2, 0, plane, plane, plane, 0), -3);
    EXPECT_EQ(p.inputFrameRate(), before);
}

} // namespace

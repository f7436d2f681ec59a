#include "platform/corelib/RClock.h"
#include "platform/corelib/RManualClock.h"
#include "platform/corelib/RStopSignal.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

using Zq::RClock;
using Zq::RManualClock;
using Zq::RStopSignal;

// A sleeper on the manual clock wakes exactly when the time reaches its end.
TEST(RClockTest, ManualSleeperWakesWhenTheTimeReachesItsEnd)
{
    RManualClock clock(1000);
    RStopSignal stop;
    auto done = std::async(std::launch::async, [&] { return clock.sleepMs(8000, stop); });
    clock.waitForSleepers(1);
    clock.advance(7999);
    EXPECT_EQ(clock.sleepers(), 1);
    EXPECT_EQ(done.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    clock.advance(1);
    EXPECT_TRUE(done.get());
    EXPECT_EQ(clock.nowMs(), 9000);
    EXPECT_EQ(clock.sleepers(), 0);
    EXPECT_EQ(clock.requestedSleeps(), (std::list<std::int64_t>{8000}));
}

// A stop ends every wait on it at once, on both clocks, and later waits
// return false straight away until it is reset.
TEST(RClockTest, StopEndsTheWaitOnBothClocks)
{
    RManualClock manual;
    RClock *clocks[] = {&manual, &RClock::system()};
    for (RClock *clock : clocks) {
        RStopSignal stop;
        auto done = std::async(std::launch::async, [&] { return clock->sleepMs(3600000, stop); });
        if (clock == &manual)
            manual.waitForSleepers(1);
        stop.request();
        EXPECT_FALSE(done.get());
        EXPECT_FALSE(clock->sleepMs(0, stop));
        EXPECT_FALSE(clock->sleepMs(5, stop));
        stop.reset();
        EXPECT_TRUE(clock->sleepMs(0, stop));
    }
}

// The system clock goes forward and a short sleep passes it.
TEST(RClockTest, SystemClockSleepPassesTime)
{
    RClock &clock = RClock::system();
    RStopSignal stop;
    const std::int64_t before = clock.nowMs();
    EXPECT_TRUE(clock.sleepMs(2, stop));
    EXPECT_GE(clock.nowMs(), before + 2);
}

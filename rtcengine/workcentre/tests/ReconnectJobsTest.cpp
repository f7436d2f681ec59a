// The reconnect pause on a work centre of its own, with a sleeper that only
// counts: how many 100 ms steps each step count gives, and how a leave ends
// the pause at the next step.

#include "rtcengine/jobs/ZQJobUserToTimeSleep.h"
#include "rtcengine/managers/ZQEngineTypes.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"

#include <gtest/gtest.h>

#include <vector>

using namespace VimoroRtc;

namespace {

struct Pause
{
    ZQEngineContext config;
    ShareWorkCenter wc{nullptr, &config};
    std::vector<int> sleeps;
    int exitAfter = -1; // the user leaves after this many steps
    Pause()
    {
        config.fake_engine = true;
        wc.SetSleeper([this](int ms) {
            sleeps.push_back(ms);
            if (static_cast<int>(sleeps.size()) == exitAfter)
                wc.isUserExit = true;
        });
    }
    size_t run(int count)
    {
        ZQJobUserToTimeSleep job(&wc);
        job.count = count;
        job.Execute();
        for (int ms : sleeps)
            EXPECT_EQ(ms, 100);
        return sleeps.size();
    }
};

} // namespace

TEST(ReconnectPause, StepCountsAndALeaveDuringThePause)
{
    struct Row
    {
        int count;
        int exitAfter;
        bool exitedBefore;
        size_t steps;
    };
    const Row rows[] = {
        {0, -1, false, 1u},   {-5, -1, false, 1u},  {1, -1, false, 1u},
        {30, -1, false, 30u}, {30, 10, false, 10u}, // the leave after 1 s
        {30, -1, true, 0u},   {0, -1, true, 1u},    // a count of 0 pauses once all the same
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << "count " << r.count << " exit " << r.exitAfter
                                        << (r.exitedBefore ? " after leaving" : ""));
        Pause p;
        p.exitAfter = r.exitAfter;
        p.wc.isUserExit = r.exitedBefore;
        EXPECT_EQ(p.run(r.count), r.steps);
    }
}

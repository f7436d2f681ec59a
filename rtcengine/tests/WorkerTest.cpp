#include "platform/webrtckit/EventWrapper.h"
#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/jobs/ZQJobQueue.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <vector>

using namespace VimoroRtc;

namespace {

// Stands in for the worker's event: an auto-reset flag whose waits return
// at once, as a time-out when the flag is clear, so the 150 ms wait is checked
// without waiting. onWait runs at the start of a wait (a post arriving then).
class RecordingEvent : public webrtc::EventWrapper
{
public:
    bool Set() override
    {
        ++sets;
        flag = true;
        return true;
    }
    webrtc::EventTypeWrapper Wait(unsigned long ms) override
    {
        if (onWait) {
            auto fn = std::move(onWait);
            onWait = nullptr;
            fn();
        }
        waits.push_back(ms);
        const bool signalled = flag;
        flag = false;
        results.push_back(signalled ? webrtc::kEventSignaled : webrtc::kEventTimeout);
        return results.back();
    }
    std::atomic<int> sets{0};
    bool flag = false;
    std::function<void()> onWait;
    std::vector<unsigned long> waits;
    std::vector<webrtc::EventTypeWrapper> results;
};

class CountingJob : public ZQJobBase
{
public:
    CountingJob(ShareWorkCenter *wc, std::atomic<int> &runs)
        : ZQJobBase(wc)
        , runs_(runs)
    {}
    int Execute() override
    {
        ++runs_;
        return 0;
    }

private:
    std::atomic<int> &runs_;
};

class WorkerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        config.fake_engine = true;
        auto ev = std::unique_ptr<RecordingEvent>(new RecordingEvent());
        event = ev.get();
        wc.reset(new ShareWorkCenter(nullptr, &config, std::move(ev)));
        ASSERT_EQ(wc->Initialize(nullptr, nullptr), 0);
    }
    ZQEngineContext config;
    std::unique_ptr<ShareWorkCenter> wc;
    RecordingEvent *event = nullptr;
    std::atomic<int> runs{0};
};

} // namespace

TEST_F(WorkerTest, AJobPushedWithoutWakeRunsAfterTheBoundedWait)
{
    wc->PostUserJob(new CountingJob(wc.get(), runs), false);
    EXPECT_EQ(event->sets, 0);
    wc->Iterate();
    EXPECT_EQ(event->waits, (std::vector<unsigned long>{150}));
    EXPECT_EQ(runs, 1);
}

TEST_F(WorkerTest, TwoOrMoreQueuedJobsRunWithoutWaiting)
{
    wc->PostUserJob(new CountingJob(wc.get(), runs), false);
    wc->PostSessionJob(new CountingJob(wc.get(), runs), false);
    wc->PostUserJob(new CountingJob(wc.get(), runs), false);
    wc->Iterate(); // three queued: no wait, one user and one session job
    EXPECT_TRUE(event->waits.empty());
    EXPECT_EQ(runs, 2);
    wc->Iterate(); // one left: waits, then runs it
    EXPECT_EQ(event->waits.size(), 1u);
    EXPECT_EQ(runs, 3);
}

TEST_F(WorkerTest, PostingWithWakeSetsTheEventOnceUntilTheWorkerTakesIt)
{
    wc->PostUserJob(new CountingJob(wc.get(), runs), true);
    wc->PostSessionJob(new CountingJob(wc.get(), runs), true);
    EXPECT_EQ(event->sets, 1); // the second post finds the wake outstanding
    wc->Iterate();             // two queued: runs both without waiting
    EXPECT_EQ(runs, 2);
    wc->PostUserJob(new CountingJob(wc.get(), runs), true);
    wc->Iterate(); // takes the outstanding set
    EXPECT_EQ(runs, 3);
    wc->PostUserJob(new CountingJob(wc.get(), runs), true);
    EXPECT_EQ(event->sets, 2); // taken back by the wait: the next post sets again
    wc->Iterate();
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(event->results.back(), webrtc::kEventSignaled);
}

TEST_F(WorkerTest, PostingAfterReleaseDropsTheJob)
{
    wc->Release();
    wc->PostUserJob(new CountingJob(wc.get(), runs), true); // deleted, not leaked
    wc->Iterate();
    EXPECT_EQ(runs, 0);
}

// Release empties the queue, which stays (the worker and the posters read it
// without a lock), deleting the queued jobs unrun; a later Initialize takes
// posts again.
TEST_F(WorkerTest, ReleaseDeletesTheQueuedJobsAndInitializeTakesPostsAgain)
{
    struct Job : CountingJob
    {
        Job(ShareWorkCenter *wc, std::atomic<int> &runs, std::atomic<int> &deleted)
            : CountingJob(wc, runs)
            , deleted_(deleted)
        {}
        ~Job() override { ++deleted_; }
        std::atomic<int> &deleted_;
    };
    std::atomic<int> deleted{0};
    wc->PostUserJob(new Job(wc.get(), runs, deleted), false);
    wc->PostSessionJob(new Job(wc.get(), runs, deleted), true);
    ZQJobQueue *queue = wc->GetJobQueue();
    ASSERT_EQ(queue->Count(), 2);
    wc->Release();
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(wc->GetJobQueue(), queue);
    EXPECT_EQ(queue->Count(), 0);
    wc->PostUserJob(new Job(wc.get(), runs, deleted), true);
    EXPECT_EQ(deleted, 3);
    EXPECT_EQ(queue->Count(), 0);

    ASSERT_EQ(wc->Initialize(nullptr, nullptr), 0);
    wc->PostUserJob(new Job(wc.get(), runs, deleted), true);
    EXPECT_EQ(queue->SettledCount(), 1);
    wc->Iterate();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(deleted, 4);
}

TEST_F(WorkerTest, AWakeTakenByTheWaitIsPassedOnToTheJobStillQueued)
{
    // A is queued without a wake; B arrives, with its wake, while the worker
    // waits: the wait takes B's wake, but the step runs A.
    wc->PostUserJob(new CountingJob(wc.get(), runs), false);
    event->onWait = [&] { wc->PostUserJob(new CountingJob(wc.get(), runs), true); };
    wc->Iterate();
    EXPECT_EQ(runs, 1);
    wc->Iterate();
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(event->results.size(), 2u);
    // B did not sit out the wait.
    EXPECT_EQ(event->results[1], webrtc::kEventSignaled);
}

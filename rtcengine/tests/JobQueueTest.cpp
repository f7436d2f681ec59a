#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/jobs/ZQJobQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace VimoroRtc;

namespace {

struct Journal
{
    std::mutex lock;
    std::vector<std::string> ran;
    std::atomic<int> deleted{0};
    void add(const std::string &s)
    {
        std::lock_guard<std::mutex> g(lock);
        ran.push_back(s);
    }
};

class NamedJob : public ZQJobBase
{
public:
    NamedJob(Journal &j, std::string name, std::function<void()> body = {})
        : ZQJobBase(nullptr)
        , j_(j)
        , name_(std::move(name))
        , body_(std::move(body))
    {}
    ~NamedJob() override { ++j_.deleted; }
    int Execute() override
    {
        if (body_)
            body_();
        j_.add(name_);
        return 0;
    }

private:
    Journal &j_;
    std::string name_;
    std::function<void()> body_;
};

} // namespace

TEST(ZQJobQueue, EmptyRunDoesNothing)
{
    ZQJobQueue q;
    q.RunOne();
    EXPECT_EQ(q.Count(), 0);
}

TEST(ZQJobQueue, UserAndSessionJobsAlternate)
{
    Journal j;
    ZQJobQueue q;
    for (const char *n : {"u1", "u2", "u3"})
        q.PushUserJob(new NamedJob(j, n));
    for (const char *n : {"s1", "s2"})
        q.PushSessionJob(new NamedJob(j, n));
    EXPECT_EQ(q.Count(), 5);
    for (int i = 0; i < 4; ++i)
        q.RunOne();
    EXPECT_EQ(j.ran, (std::vector<std::string>{"u1", "s1", "u2", "s2", "u3"}));
    EXPECT_EQ(j.deleted, 5);
    EXPECT_EQ(q.Count(), 0);
}

TEST(ZQJobQueue, UserJobPostedDuringASessionJobWaitsForTheNextRun)
{
    Journal j;
    ZQJobQueue q;
    q.PushSessionJob(new NamedJob(j, "s1", [&] { q.PushUserJob(new NamedJob(j, "u-late")); }));
    q.PushSessionJob(new NamedJob(j, "s2"));
    q.RunOne();
    EXPECT_EQ(j.ran, (std::vector<std::string>{"s1"}));
    q.RunOne();
    EXPECT_EQ(j.ran, (std::vector<std::string>{"s1", "u-late", "s2"}));
}

TEST(ZQJobQueue, NullJobIsSkippedAndQueuedJobsDieWithTheQueue)
{
    Journal j;
    {
        ZQJobQueue q;
        q.PushUserJob(nullptr);
        q.PushSessionJob(new NamedJob(j, "s1"));
        q.RunOne();
        EXPECT_EQ(j.ran, (std::vector<std::string>{"s1"}));
        q.PushUserJob(new NamedJob(j, "never1"));
        q.PushSessionJob(new NamedJob(j, "never2"));
    }
    EXPECT_EQ(j.ran.size(), 1u);
    EXPECT_EQ(j.deleted, 3);
}

// A closed queue refuses pushes to either lane (the job stays the caller's)
// and keeps and runs what it held; opened again it takes pushes.
TEST(ZQJobQueue, AClosedQueueRefusesPushesAndKeepsWhatItHolds)
{
    Journal j;
    ZQJobQueue q;
    ASSERT_TRUE(q.PushUserJob(new NamedJob(j, "u1")));
    q.SetOpen(false);
    NamedJob refusedUser(j, "refused"), refusedSession(j, "refused");
    EXPECT_FALSE(q.PushUserJob(&refusedUser));
    EXPECT_FALSE(q.PushSessionJob(&refusedSession));
    EXPECT_EQ(q.Count(), 1);
    EXPECT_EQ(q.SettledCount(), 1);
    q.RunOne();
    EXPECT_EQ(j.ran, (std::vector<std::string>{"u1"}));
    q.SetOpen(true);
    EXPECT_TRUE(q.PushSessionJob(new NamedJob(j, "s1")));
    EXPECT_EQ(q.SettledCount(), 1);
    q.RunOne();
    EXPECT_EQ(j.ran, (std::vector<std::string>{"u1", "s1"}));
    EXPECT_EQ(j.deleted, 2);
}

TEST(ZQJobQueue, ClearAllLeavesTheRunningJobAlone)
{
    Journal j;
    ZQJobQueue q;
    std::mutex m;
    std::condition_variable cv;
    bool started = false, release = false;
    q.PushUserJob(new NamedJob(j, "running", [&] {
        std::unique_lock<std::mutex> lock(m);
        started = true;
        cv.notify_all();
        cv.wait(lock, [&] { return release; });
    }));
    for (int i = 0; i < 3; ++i)
        q.PushUserJob(new NamedJob(j, "dropped"));
    q.PushSessionJob(new NamedJob(j, "dropped"));

    std::thread worker([&] { q.RunOne(); });
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return started; });
    }
    q.ClearAll();
    EXPECT_EQ(j.deleted, 4);
    EXPECT_EQ(q.Count(), 0);
    {
        std::lock_guard<std::mutex> lock(m);
        release = true;
    }
    cv.notify_all();
    worker.join();
    EXPECT_EQ(j.ran, (std::vector<std::string>{"running"}));
    EXPECT_EQ(j.deleted, 5);
}

TEST(ZQJobQueue, ConcurrentPostersLoseNothing)
{
    Journal j;
    ZQJobQueue q;
    constexpr int perThread = 200;
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                if (t % 2)
                    q.PushUserJob(new NamedJob(j, "u"));
                else
                    q.PushSessionJob(new NamedJob(j, "s"));
            }
        });
    int runs = 0;
    while (j.deleted < 4 * perThread && runs < 100000) {
        q.RunOne();
        ++runs;
    }
    for (auto &p : posters)
        p.join();
    while (q.Count() > 0)
        q.RunOne();
    EXPECT_EQ(j.deleted, 4 * perThread);
    EXPECT_EQ(j.ran.size(), static_cast<size_t>(4 * perThread));
}

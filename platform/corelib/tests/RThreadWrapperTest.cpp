#include "platform/corelib/RThreadWrapper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

// A small rendezvous: the thread function reports steps and can be held.
struct Probe
{
    std::mutex mutex;
    std::condition_variable cv;
    int calls = 0;
    int stopAt = -1; // the call that stops the thread from inside
    int endAt = -1;  // the call that returns false
    bool holdInside = false;
    bool released = false;
    bool insideStopResult = true;
    bool insideStopReturned = false;
    unsigned int tid = 0;
    std::string name;
    std::unique_ptr<Zq::RThreadWrapper> thread;

    void waitFor(const std::function<bool()> &pred)
    {
        std::unique_lock<std::mutex> lock(mutex);
        cv.wait(lock, pred);
    }
};

bool probeFn(void *arg)
{
    auto *p = static_cast<Probe *>(arg);
    std::unique_lock<std::mutex> lock(p->mutex);
    const int call = ++p->calls;
    p->tid = static_cast<unsigned int>(::syscall(SYS_gettid));
    char name[16] = {};
    ::pthread_getname_np(::pthread_self(), name, sizeof name);
    p->name = name;
    bool again = call != p->endAt;
    if (call == p->stopAt) {
        lock.unlock();
        const bool r = p->thread->Stop();
        lock.lock();
        p->insideStopResult = r;
        p->insideStopReturned = true;
        p->cv.notify_all();
        if (p->holdInside)
            p->cv.wait(lock, [p] { return p->released; });
    }
    p->cv.notify_all();
    return again;
}

std::unique_ptr<Zq::RThreadWrapper> makeThread(Probe &p, const std::string &name = "RTestThread")
{
    return std::unique_ptr<Zq::RThreadWrapper>(
        Zq::RThreadWrapper::CreateThread(probeFn, &p, Zq::kNormalPriority, name));
}

TEST(RThreadWrapperTest, NullFunctionGivesNoThread)
{
    EXPECT_EQ(Zq::RThreadWrapper::CreateThread(nullptr, nullptr, 2, "x"), nullptr);
}

TEST(RThreadWrapperTest, CallsTheFunctionWhileItReturnsTrue)
{
    Probe p;
    p.endAt = 5;
    p.thread = makeThread(p);
    unsigned int id = 0;
    ASSERT_TRUE(p.thread->Start(id));
    p.waitFor([&] { return p.calls >= 5; });
    EXPECT_TRUE(p.thread->Stop());
    EXPECT_EQ(p.calls, 5); // no call after the one that returned false
    EXPECT_EQ(id, p.tid);
}

TEST(RThreadWrapperTest, NamesTheOsThreadWithAtMost15Bytes)
{
    struct Case
    {
        std::string given;
        std::string expected;
    };
    for (const Case &c : {Case{"RPushMsgThread", "RPushMsgThread"},
                          Case{"RSelectVideoTestThread", "RSelectVideoTes"}}) {
        Probe p;
        p.endAt = 1;
        p.thread = makeThread(p, c.given);
        ASSERT_TRUE(p.thread->Start());
        p.waitFor([&] { return p.calls >= 1; });
        EXPECT_TRUE(p.thread->Stop());
        EXPECT_EQ(p.name, c.expected);
    }
}

TEST(RThreadWrapperTest, StopFromOutsideWaitsForTheCurrentCall)
{
    std::atomic<int> inside{0};
    std::atomic<int> calls{0};
    struct Ctx
    {
        std::atomic<int> *inside;
        std::atomic<int> *calls;
    } ctx{&inside, &calls};
    auto fn = [](void *arg) -> bool {
        auto *c = static_cast<Ctx *>(arg);
        c->inside->store(1);
        for (volatile int i = 0; i < 1000; ++i) {
        }
        c->calls->fetch_add(1);
        c->inside->store(0);
        return true;
    };
    std::unique_ptr<Zq::RThreadWrapper> t(Zq::RThreadWrapper::CreateThread(fn, &ctx, 5, "RBusy"));
    ASSERT_TRUE(t->Start());
    while (calls.load() < 10)
        std::this_thread::yield();
    EXPECT_TRUE(t->Stop());
    EXPECT_EQ(inside.load(), 0);
    const int after = calls.load();
    for (int i = 0; i < 100; ++i)
        std::this_thread::yield();
    EXPECT_EQ(calls.load(), after);
    EXPECT_TRUE(t->Stop()); // a second stop is harmless
}

TEST(RThreadWrapperTest, StopFromInsideMarksAndReturnsWithoutWaitingForItself)
{
    Probe p;
    p.stopAt = 3;
    p.endAt = 4; // reached only if the inside stop did not take
    p.thread = makeThread(p);
    ASSERT_TRUE(p.thread->Start());
    p.waitFor([&] { return p.insideStopReturned; });
    EXPECT_FALSE(p.insideStopResult); // the thread had not ended: its owner must not delete it
    EXPECT_TRUE(p.thread->Stop());
    EXPECT_EQ(p.calls, 3);
}

TEST(RThreadWrapperTest, StartWhileRunningIsRefused)
{
    Probe p;
    p.endAt = 1000000000;
    p.thread = makeThread(p);
    ASSERT_TRUE(p.thread->Start());
    EXPECT_FALSE(p.thread->Start());
    EXPECT_TRUE(p.thread->Stop());
}

TEST(RThreadWrapperTest, StartWhileEndingKeepsTheLoopGoing)
{
    Probe p;
    p.stopAt = 1;
    p.holdInside = true;
    p.endAt = 2;
    p.thread = makeThread(p);
    unsigned int first = 0;
    ASSERT_TRUE(p.thread->Start(first));
    p.waitFor([&] { return p.insideStopReturned; });
    unsigned int second = 0;
    EXPECT_TRUE(p.thread->Start(second)); // marked not alive, still in its call
    EXPECT_EQ(first, second);
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        p.released = true;
    }
    p.cv.notify_all();
    p.waitFor([&] { return p.calls >= 2; });
    EXPECT_TRUE(p.thread->Stop());
    EXPECT_EQ(p.calls, 2);
}

TEST(RThreadWrapperTest, CanBeStartedAgainAfterItEnded)
{
    Probe p;
    p.endAt = 2;
    p.thread = makeThread(p);
    ASSERT_TRUE(p.thread->Start());
    p.waitFor([&] { return p.calls >= 2; });
    EXPECT_TRUE(p.thread->Stop());

    {
        std::lock_guard<std::mutex> lock(p.mutex);
        p.endAt = 4;
    }
    ASSERT_TRUE(p.thread->Start());
    p.waitFor([&] { return p.calls >= 4; });
    EXPECT_TRUE(p.thread->Stop());
    EXPECT_EQ(p.calls, 4);
}

TEST(RThreadWrapperTest, RestartWithoutStopAfterTheFunctionEnded)
{
    Probe p;
    p.endAt = 1;
    p.thread = makeThread(p);
    ASSERT_TRUE(p.thread->Start());
    p.waitFor([&] { return p.calls >= 1; });
    // Wait until the OS thread is gone, so the loop has surely ended.
    const std::string task = "/proc/self/task/" + std::to_string(p.tid);
    while (::access(task.c_str(), F_OK) == 0)
        std::this_thread::yield();
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        p.endAt = 2;
    }
    ASSERT_TRUE(p.thread->Start()); // the ended run is joined, a new one starts
    p.waitFor([&] { return p.calls >= 2; });
    EXPECT_TRUE(p.thread->Stop());
}

TEST(RThreadWrapperTest, DeletingARunningThreadStopsIt)
{
    Probe p;
    p.endAt = 1000000000;
    p.thread = makeThread(p);
    ASSERT_TRUE(p.thread->Start());
    p.waitFor([&] { return p.calls >= 3; });
    p.thread.reset();
    std::lock_guard<std::mutex> lock(p.mutex);
    const int calls = p.calls;
    EXPECT_GE(calls, 3);
}

TEST(RThreadWrapperTest, StopBeforeStartSucceeds)
{
    Probe p;
    p.thread = makeThread(p);
    EXPECT_TRUE(p.thread->Stop());
    EXPECT_EQ(p.calls, 0);
}

TEST(RThreadWrapperTest, AffinityNeedsARunningThread)
{
    Probe p;
    p.stopAt = 1;
    p.holdInside = true;
    p.thread = makeThread(p);
    cpu_set_t allowed;
    ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
    int cpu[] = {0};
    while (!CPU_ISSET(cpu[0], &allowed))
        ++cpu[0];
    EXPECT_FALSE(p.thread->SetAffinity(cpu, 1));
    ASSERT_TRUE(p.thread->Start());
    EXPECT_TRUE(p.thread->SetAffinity(cpu, 1));
    EXPECT_FALSE(p.thread->SetAffinity(nullptr, 0));
    p.waitFor([&] { return p.insideStopReturned; });
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        p.released = true;
    }
    p.cv.notify_all();
    EXPECT_TRUE(p.thread->Stop());
}

} // namespace

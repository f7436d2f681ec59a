#include "rtcengine/workcentre/EngineMutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <thread>
#include <vector>

using namespace VimoroRtc;

namespace {

struct Counted
{
    EngineMutex lock;
    long count ZQ_GUARDED_BY(lock) = 0;
};

} // namespace

// Threads that take the lock at once each add to a plain counter under it:
// no addition is lost, and every thread that slept for the lock was woken
// (a lost wake-up would leave the test hanging).
TEST(EngineMutex, ThreadsTakingItAtOnceExcludeEachOtherAndAreAllWoken)
{
    constexpr int kThreads = 8;
    constexpr long kAdds = 20000;
    Counted c;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&c] {
            for (long i = 0; i < kAdds; ++i) {
                EngineMutexLocker g(c.lock);
                const long seen = c.count;
                if (i % 64 == 0)
                    std::this_thread::yield(); // held across a switch: others sleep
                c.count = seen + 1;
            }
        });
    for (std::thread &t : threads)
        t.join();
    EngineMutexLocker g(c.lock);
    EXPECT_EQ(c.count, kThreads * kAdds);
}

// A thread waiting on a condition variable with the lock lets it go while it
// waits and holds it again when it returns. The lock is taken and the
// notification made only once the waiter has found its condition false under
// the lock, so the lock can be had only if the wait let it go, and the
// notification comes between the waiter's check and its sleep as often as
// not: a wait that kept the lock, or a notification lost in that gap, leaves
// the test hanging.
TEST(EngineMutex, AWaitLetsTheLockGoAndTakesItBack)
{
    Counted c;
    std::condition_variable_any cv;
    std::atomic<bool> checked{false};
    std::thread waiter([&] {
        EngineUniqueLock lock(c.lock);
        lock.wait(cv, [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
            checked.store(true);
            return c.count == 1;
        });
        c.count = 2;
    });
    while (!checked.load())
        std::this_thread::yield();
    {
        EngineMutexLocker g(c.lock);
        c.count = 1;
    }
    cv.notify_one();
    waiter.join();
    EngineMutexLocker g(c.lock);
    EXPECT_EQ(c.count, 2);
}

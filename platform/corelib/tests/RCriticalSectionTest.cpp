#include "platform/corelib/RCriticalSectionScoped.h"
#include "platform/corelib/RCriticalSectionWrapper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Takes the lock again from inside a holder, as nested calls do. (The thread-safety analysis
// knows no re-entrant locks, so the second holder sits in a function of its own.)
void holdAgain(Zq::RCriticalSectionWrapper *cs, long *counter = nullptr)
{
    Zq::RCriticalSectionScoped inner(cs);
    if (counter)
        ++*counter;
}

TEST(RCriticalSectionTest, TheHoldingThreadMayEnterAgain)
{
    std::unique_ptr<Zq::RCriticalSectionWrapper> cs(
        Zq::RCriticalSectionWrapper::CreateCriticalSection());
    ASSERT_NE(cs, nullptr);
    {
        Zq::RCriticalSectionScoped outer(cs.get());
        holdAgain(cs.get()); // would deadlock on a plain mutex
        cs->Enter();
        cs->Leave();
    }
    // Fully left: another thread gets it.
    std::thread other([&] { Zq::RCriticalSectionScoped lock(cs.get()); });
    other.join();
}

TEST(RCriticalSectionTest, OneLeaveOfTwoEntersStillHoldsTheLock)
{
    std::unique_ptr<Zq::RCriticalSectionWrapper> cs(
        Zq::RCriticalSectionWrapper::CreateCriticalSection());
    std::atomic<bool> acquired{false};
    cs->Enter();
    cs->Enter();
    cs->Leave();
    std::thread other([&] {
        cs->Enter();
        acquired = true;
        cs->Leave();
    });
    for (int i = 0; i < 1000; ++i)
        std::this_thread::yield();
    EXPECT_FALSE(acquired.load());
    cs->Leave();
    other.join();
    EXPECT_TRUE(acquired.load());
}

TEST(RCriticalSectionTest, ExcludesOtherThreads)
{
    std::unique_ptr<Zq::RCriticalSectionWrapper> cs(
        Zq::RCriticalSectionWrapper::CreateCriticalSection());
    long counter = 0; // deliberately unsynchronised but for the lock
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 5000; ++i) {
                Zq::RCriticalSectionScoped outer(cs.get());
                holdAgain(cs.get(), &counter);
            }
        });
    }
    for (auto &th : threads)
        th.join();
    EXPECT_EQ(counter, 6 * 5000);
}

// The guard enters once when made and leaves once when it goes, in that
// order; with no lock it does nothing at all (and does not crash).
TEST(RCriticalSectionTest, ScopedEntersOnceLeavesOnceAndWithoutLockDoesNothing)
{
    struct Recording : Zq::RCriticalSectionWrapper
    {
        void Enter() override { events.push_back('E'); }
        void Leave() override { events.push_back('L'); }
        std::string events;
    };
    Recording lock;
    {
        Zq::RCriticalSectionScoped guard(&lock);
        EXPECT_EQ(lock.events, "E");
        Zq::RCriticalSectionScoped none(nullptr);
    }
    EXPECT_EQ(lock.events, "EL");
}

} // namespace

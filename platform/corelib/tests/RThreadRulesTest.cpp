#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadChecker.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// A counter guarded by a named lock: the analysis rejects an unlocked access
// at compile time; here the locked form is exercised from several threads.
class GuardedCounter
{
public:
    void add() ZQ_EXCLUDES(m_lock)
    {
        Zq::RMutexLocker hold(m_lock);
        ++m_value;
    }
    int value() ZQ_EXCLUDES(m_lock)
    {
        Zq::RMutexLocker hold(m_lock);
        return m_value;
    }

private:
    Zq::RMutex m_lock;
    int m_value ZQ_GUARDED_BY(m_lock) = 0;
};

TEST(RThreadRulesTest, GuardedCounterCountsEveryAddFromEveryThread)
{
    GuardedCounter counter;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 10000; ++i)
                counter.add();
        });
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(counter.value(), 80000);
}

TEST(RThreadRulesTest, RecursiveMutexMayBeTakenAgainByItsHolder)
{
    Zq::RRecursiveMutex lock;
    Zq::RRecursiveMutexLocker outer(lock);
    std::thread other([&] { EXPECT_FALSE(lock.try_lock()); });
    other.join();
    EXPECT_TRUE(lock.try_lock());
    lock.unlock();
}

TEST(RThreadRulesTest, CheckerOwnerIsTheFirstThreadThatAsksUntilDetached)
{
    Zq::RThreadChecker checker;
    EXPECT_TRUE(checker.isOwner());
    bool otherOwns = true;
    std::thread([&] { otherOwns = checker.isOwner(); }).join();
    EXPECT_FALSE(otherOwns);

    checker.detach();
    std::thread([&] { otherOwns = checker.isOwner(); }).join();
    EXPECT_TRUE(otherOwns);
    EXPECT_FALSE(checker.isOwner());
    checker.attach();
    EXPECT_TRUE(checker.isOwner());
}

#if !defined(NDEBUG) || defined(QUENLOR_THREAD_CHECKS)
TEST(RThreadRulesDeathTest, RunOnAnotherThreadAborts)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Zq::RThreadChecker checker;
    checker.attach();
    EXPECT_DEATH(std::thread([&] { ZQ_RUN_ON(checker); }).join(), "does not own its members");
}
#endif

} // namespace

/*
 * Tests RTimerCustom and its factory against real time, and a manual timer whose clock the test
 * moves itself. Counter is the callback throughout: timeouts raise its count under a lock and wake
 * the waiting test. To show that something happens, a test waits up to ten seconds for a count; to
 * show that nothing happens, it waits the short kQuiet for one timeout more. Counts run from the
 * creation of a Counter and are not reset.
 */
#include "support/RManualTimerFactory.h"

#include "brokers/RBrokerSetting.h"
#include "brokers/RTimerBrokerCallback.h"
#include "rtcbusiness/shared/hub/RTimerCustom.h"
#include "rtcbusiness/shared/hub/RTimerFactoryCustom.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

using namespace Zq::RRtc;
using namespace std::chrono_literals;

namespace {

// Counts its timeouts and the threads they came on; tests wait on the count.
class Counter : public Zq::RTimerBrokerCallback
{
public:
    // Runs on the timer's thread with RTimerCustom. The lock is released before the waiters are
    // woken and the hook is called, so a hook may call back into the counter or the timer without
    // holding m_lock.
    void r_timeout() override
    {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            ++m_count;
            m_threads.insert(std::this_thread::get_id());
        }
        m_changed.notify_all();
        // The count is already visible here, so waitFor may return in the test while the hook is
        // still running.
        if (onTimeout)
            onTimeout();
    }
    // Waits (generously) for at least n timeouts.
    bool waitFor(int n, std::chrono::milliseconds bound = 10s)
    {
        // The condition is tested under the lock, so a timeout that came before the call is not
        // missed. After the bound it returns false.
        std::unique_lock<std::mutex> hold(m_lock);
        return m_changed.wait_for(hold, bound, [&] { return m_count >= n; });
    }
    int count()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_count;
    }
    std::set<std::thread::id> threads()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_threads;
    }
    // Read without the lock on the timer's thread, so it has to be set before the timer is
    // started.
    std::function<void()> onTimeout;
    virtual ~Counter() = default;

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    int m_count = 0;
    std::set<std::thread::id> m_threads;
};

// A period that cannot pass unnoticed in the checks for "no more timeouts".
constexpr auto kQuiet = 150ms;

} // namespace

TEST(RTimerCustomTest, RepeatsOnItsIntervalOnOneThreadUntilStopped)
{
    RTimerCustom timer;
    // On the heap so that it can be freed while the timer object still exists.
    auto counter = std::make_unique<Counter>();
    timer.addCallback(counter.get());
    timer.addCallback(counter.get()); // once
    timer.r_start(10);
    EXPECT_TRUE(timer.r_isActive());
    EXPECT_GE(timer.r_remainingTime(), 0);
    timer.r_start(); // already running: unchanged
    ASSERT_TRUE(counter->waitFor(3));
    timer.r_stop();
    EXPECT_FALSE(timer.r_isActive());
    EXPECT_EQ(timer.r_remainingTime(), -1);
    // Read after r_stop has returned, so any higher count later on is a timeout that came too
    // late.
    const int stopped = counter->count();
    // All timeouts came on one thread, and the next check shows it is not the thread of the test.
    EXPECT_EQ(counter->threads().size(), 1u);
    EXPECT_EQ(counter->threads().count(std::this_thread::get_id()), 0u);
    EXPECT_FALSE(counter->waitFor(stopped + 1, kQuiet));
    counter.reset(); // a late timeout would now touch freed memory
}

TEST(RTimerCustomTest, SingleShotFiresOnce)
{
    Counter counter; // outlives the timer
    RTimerCustom timer;
    timer.r_setSingleShot(true);
    EXPECT_TRUE(timer.r_isSingleShot());
    timer.addCallback(&counter);
    timer.r_start(5);
    ASSERT_TRUE(counter.waitFor(1));
    EXPECT_FALSE(counter.waitFor(2, kQuiet));
    // A single shot becomes inactive by itself; nobody called r_stop.
    EXPECT_FALSE(timer.r_isActive());
    // Started again after it ended: a new thread, once more.
    timer.r_start();
    // The count is a total, so 2 means exactly one timeout from the second start.
    ASSERT_TRUE(counter.waitFor(2));
    EXPECT_FALSE(counter.waitFor(3, kQuiet));
}

TEST(RTimerCustomTest, StopOnAnIdleTimerDropsTheCallbacks)
{
    Counter counter; // outlives the timer
    RTimerCustom timer;
    timer.addCallback(&counter);
    // The timer was never started, yet the stop still removes the callback. The start after it
    // therefore runs without anyone hearing it.
    timer.r_stop();
    timer.r_start(5);
    EXPECT_FALSE(counter.waitFor(1, kQuiet));
    // Added while the timer is running; it is served without another start.
    timer.addCallback(&counter);
    ASSERT_TRUE(counter.waitFor(1));
}

TEST(RTimerCustomTest, RemovedCallbackIsNotCalledAgain)
{
    Counter kept;
    RTimerCustom timer;
    auto gone = std::make_unique<Counter>();
    timer.addCallback(gone.get());
    timer.addCallback(&kept);
    timer.r_start(2);
    // Makes sure the timer is in full swing when the callback is removed.
    ASSERT_TRUE(gone->waitFor(2));
    // The object is freed right afterwards, so once this returns no call into it may be under way
    // or still to come.
    timer.removeCallback(gone.get());
    gone.reset();
    const int k = kept.count();
    // Three further timeouts show that the timer goes on serving the remaining callback.
    ASSERT_TRUE(kept.waitFor(k + 3));
    timer.r_stop();
}

TEST(RTimerCustomTest, CallbackMayStopRestartOrLeaveItsOwnTimer)
{
    {
        Counter counter;
        RTimerCustom timer;
        // The stop comes from the timer's own thread, where waiting for that thread to end would
        // never finish.
        counter.onTimeout = [&] { timer.r_stop(); };
        timer.addCallback(&counter);
        timer.r_start(2);
        ASSERT_TRUE(counter.waitFor(1));
        EXPECT_FALSE(counter.waitFor(2, kQuiet));
        EXPECT_FALSE(timer.r_isActive());
    }
    {
        Counter counter;
        RTimerCustom timer;
        timer.r_setSingleShot(true);
        // The hook sees 2, 1 and then 0, so it restarts twice: one first timeout plus two more
        // make the three expected below. It is atomic because the hook changes it on timer
        // threads.
        std::atomic<int> rearms{2};
        counter.onTimeout = [&] {
            if (rearms-- > 0)
                timer.r_start();
        };
        timer.addCallback(&counter);
        timer.r_start(2);
        ASSERT_TRUE(counter.waitFor(3));
        EXPECT_FALSE(counter.waitFor(4, kQuiet));
    }
    {
        Counter counter;
        RTimerCustom timer;
        // Removes the callback while it is being called, so the timer has to cope with its list
        // changing during a timeout.
        counter.onTimeout = [&] { timer.removeCallback(&counter); };
        timer.addCallback(&counter);
        timer.r_start(2);
        ASSERT_TRUE(counter.waitFor(1));
        EXPECT_FALSE(counter.waitFor(2, kQuiet));
        timer.r_stop();
    }
}

TEST(RTimerCustomTest, SettersAndFixedAnswers)
{
    RTimerCustom timer;
    EXPECT_EQ(timer.r_interval(), 5);
    EXPECT_EQ(timer.r_timerType(), 1);
    EXPECT_FALSE(timer.r_isSingleShot());
    EXPECT_FALSE(timer.r_isActive());
    timer.r_setInterval(1000);
    timer.r_setTimerType(2);
    EXPECT_EQ(timer.r_interval(), 1000);
    EXPECT_EQ(timer.r_timerType(), 2);
    EXPECT_EQ(timer.r_timerId(), 1);
}

TEST(RTimerCustomTest, FactoryOwnsItsTimersAndKeepsToThem)
{
    auto counter = std::make_unique<Counter>();
    {
        RTimerFactoryCustom factory, other;
        EXPECT_STREQ(factory.getClassName(), "RTimerFactory");
        Zq::RTimerBroker *timer = factory.createTimer();
        ASSERT_NE(timer, nullptr);
        hubtest::RManualTimer foreign;
        // A timer of another class and a null pointer are refused with false. A timer of the right
        // class from another factory gives true but stays alive, which its use below shows.
        EXPECT_FALSE(factory.destroyTimer(&foreign));
        EXPECT_FALSE(factory.destroyTimer(nullptr));
        Zq::RTimerBroker *theirs = other.createTimer();
        EXPECT_TRUE(factory.destroyTimer(theirs)); // not ours: left alone
        theirs->r_setInterval(3);
        EXPECT_EQ(theirs->r_interval(), 3);
        EXPECT_TRUE(other.destroyTimer(theirs));

        Zq::RTimerBroker *running = factory.createTimer();
        running->addCallback(counter.get());
        running->r_start(2);
        ASSERT_TRUE(counter->waitFor(1));
        // Destroys only the idle timer; the running one is left for the factory's destructor to
        // end.
        EXPECT_TRUE(factory.destroyTimer(timer));
    } // the running timer is stopped and joined here
    const int n = counter->count();
    // Freed only after the factory is gone; a timer thread still running would touch it.
    counter.reset();
    EXPECT_GE(n, 1);
}

TEST(RManualTimerTest, FoundThroughTheBrokerSettingAndAdvancedByTheTest)
{
    hubtest::RManualTimerFactory manual;
    Zq::RBrokerSetting setting;
    setting.appendBroker(&manual);
    // getBroker looks the factory up by its class name; the cast relies on that name belonging to
    // an RTimerFactory.
    auto *factory = static_cast<Zq::RTimerFactory *>(setting.getBroker("RTimerFactory"));
    ASSERT_EQ(factory, &manual);
    Zq::RTimerBroker *timer = factory->createTimer();
    Counter counter;
    timer->addCallback(&counter);
    timer->r_start(5000);
    // 4999 ms is one short of the interval and 1 ms more completes it. The next 10000 ms hold two
    // intervals of 5000, so the total becomes 3.
    manual.advanceAll(4999);
    EXPECT_EQ(counter.count(), 0);
    manual.advanceAll(1);
    EXPECT_EQ(counter.count(), 1);
    manual.advanceAll(10000);
    EXPECT_EQ(counter.count(), 3);
    timer->r_stop();
    manual.advanceAll(10000);
    // Even a direct tick must not fire a stopped timer.
    static_cast<hubtest::RManualTimer *>(timer)->tick();
    EXPECT_EQ(counter.count(), 3);
    EXPECT_TRUE(factory->destroyTimer(timer));
    EXPECT_TRUE(manual.timers().empty());
}

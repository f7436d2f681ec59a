/*
 * These tests drive the timer broker that RTimerFactoryQt hands out, on a real Qt event loop. The
 * fixture owns one factory, make() returns a stopped timer with a short interval, CountingCallback
 * records expiries, and runUntil() pumps events until a condition on those records holds. Nothing
 * expires while no events are processed, so a test registers its callback and starts the timer
 * first, then pumps. Checks rest on counts and states rather than on exact times.
 */
#include "brokers/RBrokerSetting.h"
#include "brokers/RTimerBroker.h"
#include "brokers/RTimerBrokerCallback.h"
#include "programkit/qtbrokers/RTimerFactoryQt.h"
#include "programkit/qtbrokers/RTimerQt.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct CountingCallback : Zq::RTimerBrokerCallback
{
    void r_timeout() override
    {
        // Counted before the hook runs, so onTimeout already sees the current expiry: during the
        // first one, count is 1.
        ++count;
        // Calling an empty std::function would throw, and most tests set no hook.
        if (onTimeout)
            onTimeout();
    }
    int count = 0;
    std::function<void()> onTimeout;
};

// Runs the event loop until `done` holds or a generous bound passes.
bool runUntil(const std::function<bool()> &done, int timeoutMs = 30000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // The 20 ms limit on a turn lets the condition and the deadline be looked at again
        // regularly.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
        // Deletions asked for outside any event loop wait for this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

class TimerBrokerTest : public ::testing::Test
{
protected:
    Zq::RTimerBroker *make(int intervalMs = 1)
    {
        Zq::RTimerBroker *t = factory.createTimer();
        t->r_setInterval(intervalMs);
        return t;
    }
    Zq::RTimerFactoryQt factory;
};

TEST_F(TimerBrokerTest, FactoryIsFoundAndTimersStartStopped)
{
    Zq::RBrokerSetting setting;
    setting.appendBroker(&factory);
    EXPECT_EQ(setting.getBroker("RTimerFactory"), &factory);
    Zq::RTimerBroker *t = factory.createTimer();
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->r_isActive());
    EXPECT_FALSE(t->r_isSingleShot());
    // A stopped timer has neither an id nor a remaining time; both read as -1.
    EXPECT_EQ(t->r_timerId(), -1);
    EXPECT_EQ(t->r_remainingTime(), -1);
    EXPECT_EQ(t->r_timerType(), int(Qt::CoarseTimer));
    EXPECT_TRUE(factory.destroyTimer(t));
}

TEST_F(TimerBrokerTest, CallbacksAreCalledOncePerExpiryAndNullIsSkipped)
{
    Zq::RTimerBroker *t = make();
    CountingCallback a;
    t->addCallback(&a);
    t->addCallback(&a);
    // The null goes in before the start, so the passes below would call through it if they did not
    // skip it.
    t->addCallback(nullptr);
    CountingCallback notRegistered;
    t->removeCallback(&notRegistered);
    t->r_start();
    ASSERT_TRUE(runUntil([&] { return a.count >= 3; }));
    t->r_stop();
    // Read after the stop, since more than three expiries may have passed by the time runUntil()
    // returns.
    const int seen = a.count;
    EXPECT_FALSE(t->r_isActive());
    // Gives an expiry that was still queued at the stop its chance to show up.
    QCoreApplication::processEvents();
    EXPECT_EQ(a.count, seen);
    EXPECT_TRUE(factory.destroyTimer(t));
}

TEST_F(TimerBrokerTest, StartKeepsARunningCountdownAndSetIntervalRestartsIt)
{
    // No events are processed in this test, so the 60 s countdown cannot end under it.
    Zq::RTimerBroker *t = make(60000);
    t->r_setTimerType(int(Qt::PreciseTimer)); // coarse timers may run up to 5% long
    EXPECT_EQ(t->r_timerType(), int(Qt::PreciseTimer));
    t->r_start();
    const int id = t->r_timerId();
    ASSERT_NE(id, -1);
    t->r_start();
    EXPECT_EQ(t->r_timerId(), id) << "a running timer is left alone";
    t->r_setInterval(50000);
    EXPECT_TRUE(t->r_isActive());
    EXPECT_EQ(t->r_interval(), 50000);
    // A countdown still running from the old interval would show nearly 60000 here.
    EXPECT_LE(t->r_remainingTime(), 50000);
    t->r_stop();
    t->r_stop();
    EXPECT_FALSE(t->r_isActive());
    factory.destroyTimer(t);
}

TEST_F(TimerBrokerTest, SingleShotTimerStartsAgainAfterItsExpiry)
{
    Zq::RTimerBroker *t = make();
    t->r_setSingleShot(true);
    CountingCallback cb;
    t->addCallback(&cb);
    t->r_start();
    // Waiting for the count alone is not enough: a start on a timer that is still active would be
    // ignored.
    ASSERT_TRUE(runUntil([&] { return cb.count == 1 && !t->r_isActive(); }));
    t->r_start();
    EXPECT_TRUE(t->r_isActive());
    ASSERT_TRUE(runUntil([&] { return cb.count == 2; }));
    factory.destroyTimer(t);
}

TEST_F(TimerBrokerTest, StartWithIntervalSetsItAndStarts)
{
    Zq::RTimerBroker *t = make(60000);
    CountingCallback cb;
    t->addCallback(&cb);
    // With the old interval of 60000 the wait below would run into its 30 s bound and fail.
    t->r_start(1);
    EXPECT_EQ(t->r_interval(), 1);
    EXPECT_TRUE(t->r_isActive());
    ASSERT_TRUE(runUntil([&] { return cb.count >= 1; }));
    factory.destroyTimer(t);
}

TEST_F(TimerBrokerTest, CallbackAddedDuringAPassIsCalledFromTheNextOne)
{
    Zq::RTimerBroker *t = make();
    CountingCallback first;
    CountingCallback late;
    first.onTimeout = [&] {
        // Adds the second callback only once, in the middle of the first pass.
        if (first.count == 1)
            t->addCallback(&late);
    };
    t->addCallback(&first);
    t->r_start();
    ASSERT_TRUE(runUntil([&] { return first.count >= 2; }));
    t->r_stop();
    // The late callback misses just the pass that added it: after two expiries the counts are 2
    // and 1.
    EXPECT_EQ(late.count, first.count - 1);
    factory.destroyTimer(t);
}

TEST_F(TimerBrokerTest, NoCallbackAfterDestroyEvenFromAPassUnderWay)
{
    Zq::RTimerBroker *t = make();
    auto *qtTimer = dynamic_cast<Zq::RTimerQt *>(t);
    // A null here would leave the QPointer empty, and the wait below would succeed at once.
    ASSERT_NE(qtTimer, nullptr);
    // Becomes null when the object is really deleted, which tells the end of the deferred deletion
    // without touching `t`.
    QPointer<Zq::RTimerQt> alive(qtTimer);
    CountingCallback destroyer;
    CountingCallback after;
    destroyer.onTimeout = [&] { factory.destroyTimer(t); };
    t->addCallback(&destroyer);
    t->addCallback(&after);
    t->r_start();
    ASSERT_TRUE(runUntil([&] { return alive.isNull(); }));
    EXPECT_EQ(destroyer.count, 1);
    EXPECT_EQ(after.count, 0) << "the later callback of the same pass is not called";
}

TEST_F(TimerBrokerTest, DestroyRefusesNullAndTimersOfOtherKinds)
{
    EXPECT_FALSE(factory.destroyTimer(nullptr));
    Zq::RTimerFactoryQt other;
    Zq::RTimerBroker *foreign = other.createTimer();
    // True says that the kind matched, not that anything was deleted.
    EXPECT_TRUE(factory.destroyTimer(foreign)) << "right kind, not held: left alone";
    foreign->r_setInterval(7);
    EXPECT_EQ(foreign->r_interval(), 7);
}

TEST_F(TimerBrokerTest, DestroyedFactoryDeletesItsTimersWithoutFurtherCallbacks)
{
    auto local = std::make_unique<Zq::RTimerFactoryQt>();
    Zq::RTimerBroker *t = local->createTimer();
    QPointer<Zq::RTimerQt> alive(dynamic_cast<Zq::RTimerQt *>(t));
    CountingCallback cb;
    t->addCallback(&cb);
    t->r_setInterval(1);
    t->r_start();
    ASSERT_TRUE(runUntil([&] { return cb.count >= 1; }));
    local.reset();
    // Taken after the reset, so earlier expiries do not matter; a 1 ms timer still running would
    // raise the count while the loop waits for the deletion.
    const int seen = cb.count;
    ASSERT_TRUE(runUntil([&] { return alive.isNull(); }));
    EXPECT_EQ(cb.count, seen);
}

} // namespace

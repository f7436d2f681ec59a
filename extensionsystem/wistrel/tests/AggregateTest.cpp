#include "extensionsystem/wistrel/src/aggregate.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include "extensionsystem/common/RReadWriteLock.h"
#include "testsupport/NestedReadProbe.h"

#ifdef ZQBASE_TSAN_LOCKS
// Qt Core's and GLib's own locks and atomics (the event loop's wake-up
// among them) are invisible to the checker, as neither is built for it: what
// it reports inside them is not ours to see.
extern "C" const char *__tsan_default_suppressions()
{
    return "race:libQt5Core.so\nrace:libglib-2.0.so\n";
}
#endif

#include <atomic>
#include <thread>
#include <vector>

using ZqBase::Wistrel::Aggregate;

namespace {

QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (type == QtWarningMsg)
        g_warnings << msg;
    else if (g_previous)
        g_previous(type, ctx, msg);
}

struct WarningCatcher
{
    WarningCatcher()
    {
        g_warnings.clear();
        g_previous = qInstallMessageHandler(collect);
    }
    ~WarningCatcher() { qInstallMessageHandler(g_previous); }
};

// Records its own destruction and what parentAggregate says at that moment.
class Tracer : public QObject
{
public:
    Tracer(const QString &name, QStringList *log)
        : m_log(log)
    {
        setObjectName(name);
    }
    ~Tracer() override
    {
        m_log->append(objectName() + (Aggregate::parentAggregate(this) ? ":held" : ":free"));
    }

private:
    QStringList *m_log;
};

} // namespace

TEST(Aggregate, AddingTwiceSelfOrForeignChangesNothing)
{
    WarningCatcher catcher;
    auto *a = new Aggregate;
    auto *b = new Aggregate;
    QObject x, y;
    QSignalSpy changedA(a, &Aggregate::changed);
    QSignalSpy changedB(b, &Aggregate::changed);

    a->add(&x);
    EXPECT_EQ(changedA.count(), 1);
    a->add(&x);
    a->add(a);
    a->add(nullptr);
    EXPECT_EQ(changedA.count(), 1);
    EXPECT_TRUE(g_warnings.isEmpty());

    b->add(&y);
    a->add(&y);
    a->add(b);
    ASSERT_EQ(g_warnings.size(), 2);
    EXPECT_TRUE(
        g_warnings[0].startsWith("Cannot add a component that belongs to a different aggregate"));
    EXPECT_EQ(changedA.count(), 1);
    EXPECT_EQ(changedB.count(), 1);
    EXPECT_EQ(Aggregate::parentAggregate(&y), b);
    EXPECT_EQ(Aggregate::parentAggregate(&x), a);

    a->remove(&x);
    b->remove(&y);
    delete a;
    delete b;
}

TEST(Aggregate, ParentAggregateOfFreeObjectAndOfAggregate)
{
    QObject never;
    Aggregate a;
    EXPECT_EQ(Aggregate::parentAggregate(&never), nullptr);
    EXPECT_EQ(Aggregate::parentAggregate(&a), &a);
    EXPECT_EQ(Aggregate::parentAggregate(nullptr), nullptr);
}

TEST(Aggregate, DeletingOneComponentDeletesTheRestInOrder)
{
    QStringList log;
    auto *a = new Aggregate;
    QPointer<Aggregate> alive(a);
    auto *x = new Tracer("x", &log);
    auto *y = new Tracer("y", &log);
    auto *z = new Tracer("z", &log);
    a->add(x);
    a->add(y);
    a->add(z);
    QSignalSpy changed(a, &Aggregate::changed);

    delete x;
    EXPECT_TRUE(alive.isNull());
    // x is gone once, then the others in the order they were added, each after
    // its map entry.
    EXPECT_EQ(log, (QStringList{"x:held", "y:free", "z:free"}));
    EXPECT_EQ(changed.count(), 0);
}

TEST(Aggregate, DeletingTheAggregateDeletesComponentsFreed)
{
    QStringList log;
    auto *a = new Aggregate;
    a->add(new Tracer("x", &log));
    a->add(new Tracer("y", &log));
    delete a;
    EXPECT_EQ(log, (QStringList{"x:free", "y:free"}));
}

TEST(Aggregate, RemovedComponentLivesOnAlone)
{
    QStringList log;
    auto *a = new Aggregate;
    QPointer<Aggregate> alive(a);
    auto *x = new Tracer("x", &log);
    auto *y = new Tracer("y", &log);
    a->add(x);
    a->add(y);
    QSignalSpy changed(a, &Aggregate::changed);

    a->remove(x);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Aggregate::parentAggregate(x), nullptr);
    delete x;
    EXPECT_FALSE(alive.isNull());
    EXPECT_EQ(log, QStringList{"x:free"});

    // Removing what the aggregate does not hold still announces a change.
    QObject stranger;
    a->remove(&stranger);
    a->remove(nullptr);
    EXPECT_EQ(changed.count(), 2);
    delete a;
    EXPECT_EQ(log, (QStringList{"x:free", "y:free"}));
}

// Removing what another aggregate holds, or the aggregate itself, leaves the
// holder's membership alone: otherwise the object counted as free, could
// join a second aggregate (or its own) and be deleted by both.
TEST(Aggregate, RemovingWhatItDoesNotHoldFreesNothing)
{
    WarningCatcher catcher;
    QStringList log;
    auto *a = new Aggregate;
    auto *b = new Aggregate;
    auto *c = new Aggregate;
    QPointer<Aggregate> aliveB(b);
    auto *y = new Tracer("y", &log);
    b->add(y);
    QSignalSpy changedA(a, &Aggregate::changed);

    a->remove(y);
    a->remove(b);
    a->remove(a);
    EXPECT_EQ(changedA.count(), 3);
    EXPECT_EQ(Aggregate::parentAggregate(y), b);
    EXPECT_EQ(Aggregate::parentAggregate(b), b);
    EXPECT_EQ(Aggregate::parentAggregate(a), a);

    c->add(y);
    a->add(b);
    a->add(a);
    EXPECT_EQ(g_warnings.size(), 2);
    EXPECT_EQ(Aggregate::parentAggregate(y), b);

    // Each goes once: the aggregate with its component, the others alone.
    delete a;
    delete c;
    EXPECT_FALSE(aliveB.isNull());
    EXPECT_TRUE(log.isEmpty());
    delete y;
    EXPECT_TRUE(aliveB.isNull());
    EXPECT_EQ(log, QStringList{"y:held"});
}

TEST(Aggregate, ChangedSlotMayUseTheAggregateAgain)
{
    Aggregate a;
    QObject x, extra;
    bool answered = false;
    const auto connection = QObject::connect(&a, &Aggregate::changed, [&] {
        // The lock is released before the signal: these must not block.
        answered = Aggregate::parentAggregate(&x) == &a;
        a.add(&extra);
    });
    a.add(&x);
    EXPECT_TRUE(answered);
    EXPECT_EQ(Aggregate::parentAggregate(&extra), &a);
    QObject::disconnect(connection);
    a.remove(&x);
    a.remove(&extra);
}

// Threads build, query and tear down their own aggregates while others read
// the shared map.
TEST(Aggregate, SeveralThreadsShareTheMap)
{
    constexpr int kThreads = 4;
    constexpr int kRounds = 200;
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                auto *a = new Aggregate;
                auto *x = new QObject;
                auto *y = new QObject;
                a->add(x);
                a->add(y);
                if (Aggregate::parentAggregate(x) != a || Aggregate::parentAggregate(y) != a)
                    ++mismatches;
                {
                    QReadLocker reader(&Aggregate::lock());
                }
                a->remove(y);
                if (Aggregate::parentAggregate(y) != nullptr)
                    ++mismatches;
                delete y;
                delete x; // takes the aggregate with it
            }
        });
    }
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(mismatches.load(), 0);
}

// A component destroyed on another thread leaves the map at once; the
// aggregate then goes on its own thread, and never deletes the dead component.
TEST(Aggregate, ComponentDestroyedOnAnotherThread)
{
    QStringList log;
    auto *a = new Aggregate;
    QPointer<Aggregate> alive(a);
    auto *y = new Tracer("y", &log);
    auto *x = new QObject;
    a->add(x);
    a->add(y);

    QThread worker;
    x->moveToThread(&worker);
    worker.start();
    QMetaObject::invokeMethod(
        x, [x] { delete x; }, Qt::BlockingQueuedConnection);
    worker.quit();
    worker.wait();

    // The component is out of the map before the aggregate's thread acts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 30000));
    EXPECT_EQ(log, QStringList{"y:free"});
}

// Code outside the class reads aggregate state under the lock it hands out,
// asking parentAggregate on the way, while another thread waits to change
// an aggregate.
TEST(Aggregate, ReadsUnderTheHeldLockPassAWaitingWriter)
{
    // Left behind if the reads block: the blocked threads still use them.
    auto *a = new Aggregate;
    auto *x = new QObject;
    auto *y = new QObject;
    a->add(x);
    Aggregate *found = nullptr;
    const bool passed = ZqBase::nestedReadPassesWaitingWriter(
        Aggregate::lock(), [a, y] { a->add(y); }, [&] { found = Aggregate::parentAggregate(x); });
    ASSERT_TRUE(passed);
    EXPECT_EQ(found, a);
    EXPECT_EQ(Aggregate::parentAggregate(y), a);
    delete a;
}

#include "app/brokers/RDataBaseFactoryQt.h"
#include "app/brokers/RDataBaseQt.h"
#include "brokers/RDbQuery.h"
#include "platform/corelib/RMutex.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Several threads use one connection object, as the REST thread and the callers of the
// address-book queries do; a lock of the caller serialises their statements, as the table
// objects' locks do. Every thread must see the rows the others committed.
TEST(DataBaseBrokerThreadTest, ThreadsShareOneConnectionObjectThroughTheirOwnConnections)
{
    QTemporaryDir dir;
    Zq::RDataBaseFactoryQt factory;
    std::unique_ptr<Zq::RDbBroker> db(factory.createDataBase("QSQLITE", "threads"));
    db->r_setDatabaseName((dir.path() + "/threads.db").toStdString());
    ASSERT_TRUE(db->r_open());
    db->r_createQuery();
    Zq::RDbQuery *q = db->r_query();
    ASSERT_TRUE(q->r_exec("CREATE TABLE t (n integer)"));

    Zq::RMutex callerLock;
    std::atomic<int> failures{0};
    constexpr int kThreads = 4;
    constexpr int kRounds = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                Zq::RMutexLocker lock(callerLock);
                if (!db->r_transaction()) {
                    ++failures;
                    continue;
                }
                q->r_prepare("INSERT INTO t (n) VALUES (?)");
                q->r_bindValue(0, std::to_string(t * 1000 + i), 1);
                if (!q->r_exec()) {
                    ++failures;
                    db->r_rollback();
                    continue;
                }
                if (!q->r_exec("SELECT count(*) AS c FROM t") || !q->r_next())
                    ++failures;
                if (!db->r_commit())
                    ++failures;
            }
        });
    }
    for (auto &th : threads)
        th.join();
    EXPECT_EQ(failures.load(), 0);
    ASSERT_TRUE(q->r_exec("SELECT count(*) AS c FROM t"));
    ASSERT_TRUE(q->r_next());
    EXPECT_EQ(q->r_valueInt("c"), kThreads * kRounds);
    EXPECT_EQ(static_cast<Zq::RDataBaseQt *>(db.get())->threadConnectionCount(), kThreads + 1);
}

} // namespace

namespace {

// A read one thread left open (its rows not read to the end) must not keep another thread's
// write waiting: the next user of the one query discards it, as a single query would.
TEST(DataBaseBrokerThreadTest, ReadLeftOpenOnOneThreadDoesNotBlockAnotherThreadsWrite)
{
    QTemporaryDir dir;
    Zq::RDataBaseFactoryQt factory;
    std::unique_ptr<Zq::RDbBroker> db(factory.createDataBase("QSQLITE", "open-read"));
    db->r_setDatabaseName((dir.path() + "/open.db").toStdString());
    ASSERT_TRUE(db->r_open());
    db->r_createQuery();
    Zq::RDbQuery *q = db->r_query();
    ASSERT_TRUE(q->r_exec("CREATE TABLE t (n integer)"));
    ASSERT_TRUE(q->r_exec("INSERT INTO t VALUES (1), (2), (3)"));
    // A short busy wait, so a lock still held shows as a failure rather than a slow pass.
    db->r_setConnectOptions("QSQLITE_BUSY_TIMEOUT=100");
    std::mutex m;
    std::condition_variable cv;
    int step = 0;
    auto waitFor = [&](int n) {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return step >= n; });
    };
    auto advance = [&] {
        {
            std::lock_guard<std::mutex> lock(m);
            ++step;
        }
        cv.notify_all();
    };
    std::thread reader([&] {
        EXPECT_TRUE(q->r_exec("SELECT n FROM t"));
        EXPECT_TRUE(q->r_next());
        advance();  // 1: the read is open
        waitFor(2); // the thread stays alive until the write is done
    });
    bool committed = false;
    std::thread writer([&] {
        waitFor(1);
        EXPECT_TRUE(db->r_transaction());
        EXPECT_TRUE(q->r_exec("INSERT INTO t VALUES (4)"));
        committed = db->r_commit();
        if (!committed)
            db->r_rollback();
        advance();
    });
    writer.join();
    reader.join();
    EXPECT_TRUE(committed) << db->r_lastError();
}

} // namespace

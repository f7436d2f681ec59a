#include "brokers/RDbQuery.h"
#include "platform/corelib/RMutex.h"
#include "programkit/qtbrokers/RDataBaseFactoryQt.h"
#include "programkit/qtbrokers/RDataBaseQt.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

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

namespace {

int rowsIn(const QString &file)
{
    static int serial = 0;
    const QString name = QStringLiteral("rows-check-%1").arg(++serial);
    int n = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("SELECT count(*) FROM t") && q.next())
                n = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return n;
}

// The connection object moves to another file (a login to another server re-opens it) while
// a write on another thread is half-way through its transaction. Closing the first file rolls
// the transaction back; the rest of it must fail too rather than land, without a transaction,
// in the file now open, and its commit must report the failure.
TEST(DataBaseBrokerThreadTest, TransactionUnderWayWhenTheFileChangesLandsInNeitherFile)
{
    QTemporaryDir dir;
    const QString first = dir.path() + "/first.db";
    const QString second = dir.path() + "/second.db";
    Zq::RDataBaseFactoryQt factory;
    std::unique_ptr<Zq::RDbBroker> db(factory.createDataBase("QSQLITE", "moving"));
    db->r_createQuery();
    Zq::RDbQuery *q = db->r_query();
    for (const QString &file : {second, first}) {
        db->r_setDatabaseName(file.toStdString());
        ASSERT_TRUE(db->r_open());
        ASSERT_TRUE(q->r_exec("CREATE TABLE t (n integer)"));
    }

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
    bool firstInsert = false;
    bool secondInsert = true;
    bool committed = true;
    std::thread writer([&] {
        if (db->r_transaction()) {
            firstInsert = q->r_prepare("INSERT INTO t (n) VALUES (?)");
            q->r_bindValue(0, "1", 1);
            firstInsert = firstInsert && q->r_exec();
        }
        advance(); // 1: half-way through
        waitFor(2);
        secondInsert = q->r_prepare("INSERT INTO t (n) VALUES (?)");
        if (secondInsert) {
            q->r_bindValue(0, "2", 1);
            secondInsert = q->r_exec();
        }
        committed = db->r_commit();
        if (!committed)
            db->r_rollback();
    });
    waitFor(1);
    db->r_setDatabaseName(second.toStdString());
    EXPECT_TRUE(db->r_open());
    advance();
    writer.join();

    EXPECT_TRUE(firstInsert);
    EXPECT_FALSE(secondInsert);
    EXPECT_FALSE(committed);
    EXPECT_EQ(rowsIn(first), 0);
    EXPECT_EQ(rowsIn(second), 0);

    // The thread's next transaction works on the file now open.
    std::thread again([&] {
        EXPECT_TRUE(db->r_transaction());
        EXPECT_TRUE(q->r_exec("INSERT INTO t (n) VALUES (3)"));
        EXPECT_TRUE(db->r_commit());
    });
    again.join();
    EXPECT_EQ(rowsIn(second), 1);
}

} // namespace

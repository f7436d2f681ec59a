/*
 * Drives SQLite connections through the broker interface, on files in a temporary directory. A
 * test gets a connection from the factory, names the file, opens it and asks for its one query
 * object, which then prepares, binds, runs and steps through statements. The cases cover what
 * callers build on: failure results, transactions, equal connection names, moving to another file,
 * and who owns a connection.
 */
#include "brokers/RBrokerSetting.h"
#include "brokers/RDbQuery.h"
#include "programkit/qtbrokers/RDataBaseFactoryQt.h"
#include "programkit/qtbrokers/RDataBaseQt.h"

#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Zq::RDataBaseFactoryQt;
using Zq::RDbBroker;
using Zq::RDbQuery;

// A new fixture is built for each test, so files and the factory's list start empty. Connections
// held in a test body are destroyed before the directory and the factory.
class DataBaseBrokerTest : public ::testing::Test
{
protected:
    // The caller owns the result. The file name has to be set before opening, and the query object
    // exists only after r_createQuery.
    std::unique_ptr<RDbBroker> open(const std::string &name, const std::string &file)
    {
        std::unique_ptr<RDbBroker> db(factory.createDataBase("QSQLITE", name));
        db->r_setDatabaseName(path(file));
        EXPECT_TRUE(db->r_open());
        db->r_createQuery();
        return db;
    }
    std::string path(const std::string &file) const
    {
        return (dir.path() + "/" + QString::fromStdString(file)).toStdString();
    }

    QTemporaryDir dir;
    RDataBaseFactoryQt factory;
};

TEST_F(DataBaseBrokerTest, FactoryIsFoundUnderItsInterfaceName)
{
    Zq::RBrokerSetting setting;
    setting.appendBroker(&factory);
    EXPECT_EQ(setting.getBroker("RDataBaseFactory"), &factory);
}

TEST_F(DataBaseBrokerTest, OpensCreatesAMissingFileAndRunsBoundStatements)
{
    auto db = open("one", "a.db");
    EXPECT_TRUE(db->r_isOpen());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path("a.db"))));
    RDbQuery *q = db->r_query();
    ASSERT_NE(q, nullptr);
    ASSERT_TRUE(q->r_exec("CREATE TABLE t (k varchar(20), n integer)"));
    ASSERT_TRUE(q->r_prepare("INSERT INTO t (k, n) VALUES (?, ?)"));
    // The quote, semicolon and dashes would break a statement put together as text; bound, they
    // come back unchanged.
    q->r_bindValue(0, "O'Brien; --", 1);
    q->r_bindValue(1, "07", 1);
    ASSERT_TRUE(q->r_exec());
    // The column is an integer, so the text "07" was stored as the number 7 and a search for "7"
    // finds it.
    ASSERT_TRUE(q->r_prepare("SELECT k, n FROM t WHERE n = ?"));
    q->r_bindValue(0, "7", 1);
    ASSERT_TRUE(q->r_exec());
    ASSERT_TRUE(q->r_next());
    EXPECT_EQ(q->r_value("k"), "O'Brien; --");
    EXPECT_EQ(q->r_valueInt(1), 7);
    EXPECT_FALSE(q->r_next());
    // A column the row does not have reads as empty and 0.
    EXPECT_EQ(q->r_value("nothing"), "");
    EXPECT_EQ(q->r_valueInt("nothing"), 0);
}

TEST_F(DataBaseBrokerTest, ReusedPreparedStatementTakesNewValues)
{
    auto db = open("reuse", "r.db");
    RDbQuery *q = db->r_query();
    ASSERT_TRUE(q->r_exec("CREATE TABLE t (n integer)"));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(q->r_prepare("INSERT INTO t (n) VALUES (?)"));
        q->r_bindValue(0, std::to_string(i), 1);
        ASSERT_TRUE(q->r_exec());
    }
    // The three rounds inserted 0, 1 and 2: a sum of 3 over 3 rows shows that no round reused an
    // earlier value.
    ASSERT_TRUE(q->r_exec("SELECT sum(n) AS s, count(*) AS c FROM t"));
    ASSERT_TRUE(q->r_first());
    EXPECT_EQ(q->r_valueInt("s"), 3);
    EXPECT_EQ(q->r_valueInt("c"), 3);
}

TEST_F(DataBaseBrokerTest, EmptyAndFailingStatementsReportFailure)
{
    auto db = open("empty", "e.db");
    RDbQuery *q = db->r_query();
    EXPECT_FALSE(q->r_exec(std::string()));
    // The explicit length of 9 keeps the text behind the null character; without it the string
    // would be empty and repeat the case above.
    EXPECT_FALSE(q->r_exec(std::string("\0SELECT 1", 9)));
    EXPECT_FALSE(q->r_exec("SELECT * FROM missing"));
    EXPECT_FALSE(q->r_lastError().empty());
    EXPECT_FALSE(q->r_prepare("INSERT INTO missing VALUES (?)"));
    // After a failed prepare there is nothing to run, and no earlier statement is run in its
    // place.
    EXPECT_FALSE(q->r_exec());
}

TEST_F(DataBaseBrokerTest, TransactionsCommitRollBackAndRefuseNesting)
{
    auto db = open("tx", "t.db");
    RDbQuery *q = db->r_query();
    ASSERT_TRUE(q->r_exec("CREATE TABLE t (n integer)"));
    EXPECT_FALSE(db->r_commit()) << "no transaction is open";
    EXPECT_FALSE(db->r_rollback());

    ASSERT_TRUE(db->r_transaction());
    // The refused second start leaves the first transaction open, as the rollback below shows.
    EXPECT_FALSE(db->r_transaction()) << "SQLite does not nest transactions";
    ASSERT_TRUE(q->r_exec("INSERT INTO t VALUES (1)"));
    ASSERT_TRUE(db->r_rollback());

    ASSERT_TRUE(db->r_transaction());
    ASSERT_TRUE(q->r_exec("INSERT INTO t VALUES (2)"));
    ASSERT_TRUE(q->r_exec("SELECT n FROM t"));
    ASSERT_TRUE(q->r_next()); // a read still being stepped does not block the commit
    ASSERT_TRUE(db->r_commit());

    ASSERT_TRUE(q->r_exec("SELECT group_concat(n) AS all_n FROM t"));
    ASSERT_TRUE(q->r_next());
    // Only the committed row is there; the 1 was rolled back.
    EXPECT_EQ(q->r_value("all_n"), "2");
}

TEST_F(DataBaseBrokerTest, ConnectionWithoutQueryRunsNothing)
{
    std::unique_ptr<RDbBroker> db(factory.createDataBase("QSQLITE", "noquery"));
    db->r_setDatabaseName(path("n.db"));
    ASSERT_TRUE(db->r_open());
    // Opening alone gives no query object, and r_exec on the connection answers null until there
    // is one.
    EXPECT_EQ(db->r_query(), nullptr);
    EXPECT_EQ(db->r_exec("CREATE TABLE t (n integer)"), nullptr);
    db->r_createQuery();
    RDbQuery *first = db->r_query();
    db->r_createQuery();
    EXPECT_EQ(db->r_query(), first) << "a second call keeps the first query";
    EXPECT_EQ(db->r_exec("CREATE TABLE t (n integer)"), first);
    EXPECT_TRUE(first->r_exec("SELECT n FROM t"));
}

TEST_F(DataBaseBrokerTest, DuplicateConnectionNamesKeepBothWorkingAndDestroyLeavesNothing)
{
    // Qt replaces a connection when another is added under the same name, so two objects called
    // "roster" need distinct names inside Qt while both report the one they were given. Comparing
    // the list at the end shows that neither leaves an entry behind.
    const QStringList before = QSqlDatabase::connectionNames();
    auto a = open("roster", "a.db");
    auto b = open("roster", "b.db");
    EXPECT_EQ(a->r_connectionName(), "roster");
    EXPECT_EQ(b->r_connectionName(), "roster");
    ASSERT_TRUE(a->r_query()->r_exec("CREATE TABLE ta (n integer)"));
    ASSERT_TRUE(b->r_query()->r_exec("CREATE TABLE tb (n integer)"));
    EXPECT_TRUE(a->r_query()->r_exec("SELECT n FROM ta"));
    EXPECT_FALSE(a->r_query()->r_exec("SELECT n FROM tb")) << "each object keeps its own file";
    a.reset();
    EXPECT_TRUE(b->r_query()->r_exec("SELECT n FROM tb"));
    b.reset();
    EXPECT_EQ(QSqlDatabase::connectionNames(), before);
}

TEST_F(DataBaseBrokerTest, ReopenOnAnotherFileMovesTheSameQuery)
{
    auto db = open("move", "first.db");
    // Callers may keep this pointer: it stays the same through closing and reopening, and its
    // statements then run on the new file.
    RDbQuery *q = db->r_query();
    ASSERT_TRUE(q->r_exec("CREATE TABLE one (n integer)"));
    db->r_close();
    EXPECT_FALSE(db->r_isOpen());
    EXPECT_FALSE(q->r_exec("SELECT n FROM one")) << "a closed connection runs nothing";
    db->r_setDatabaseName(path("second.db"));
    ASSERT_TRUE(db->r_open());
    EXPECT_EQ(db->r_query(), q);
    EXPECT_FALSE(q->r_exec("SELECT n FROM one"));
    EXPECT_TRUE(q->r_exec("CREATE TABLE two (n integer)"));
    EXPECT_EQ(db->r_databaseName(), path("second.db"));
}

TEST_F(DataBaseBrokerTest, FactoryListForgetsWithoutDeleting)
{
    RDbBroker *db = factory.createDataBase("QSQLITE", "listed");
    EXPECT_EQ(factory.listedCount(), 1);
    factory.destroyDataBase(nullptr);
    int unrelated = 0;
    // This address does not belong to a broker, so the factory may compare it with its list but
    // not call through it.
    factory.destroyDataBase(reinterpret_cast<RDbBroker *>(&unrelated));
    EXPECT_EQ(factory.listedCount(), 1);
    // Takes the connection off the list and no more; deleting it remains the caller's task.
    factory.destroyDataBase(db);
    EXPECT_EQ(factory.listedCount(), 0);
    db->r_setDatabaseName(path("still.db"));
    EXPECT_TRUE(db->r_open()) << "the connection outlives its listing";
    delete db;
}

// The list is empty even though a table exists, so it cannot be used to find out whether one does.
TEST_F(DataBaseBrokerTest, TablesListIsAlwaysEmpty)
{
    auto db = open("tables", "tables.db");
    ASSERT_TRUE(db->r_query()->r_exec("CREATE TABLE t (n integer)"));
    EXPECT_TRUE(db->r_tables().empty());
}

} // namespace

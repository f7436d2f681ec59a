#include "foundation/sql/ZQDataBaseTable.h"
#include "SqlFixture.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace {

// A small concrete table over an existing "items(name, rank)" table: rows travel as a
// "name|rank" text.
class ItemTable : public ZQDataBaseTable
{
public:
    bool getRecordInfoByKey(const QString &key, QVariant &value) override
    {
        return ZQDataBaseTable::getRecordInfoByKey("name", key, value);
    }
    bool updateRecordInfo(const QString &key, const QVariant &value) override
    {
        return ZQDataBaseTable::updateRecordInfo("name", key, value);
    }
    bool deleteRecordInfo(const QString &key) override
    {
        return ZQDataBaseTable::deleteRecordInfo("name", key);
    }
    bool getByEmptyColumn(QVariant &value)
    {
        return ZQDataBaseTable::getRecordInfoByKey("", "x", value);
    }
    int creates = 0;

protected:
    bool createTable() override
    {
        ++creates;
        return ZQDataBaseTable::createTable();
    }
    bool getRecord(unsigned long row, QVariant &value) override
    {
        const QSqlRecord r = model()->record(static_cast<int>(row));
        value = r.value("name").toString() + "|" + r.value("rank").toString();
        return true;
    }
    bool setRecord(unsigned long row, const QVariant &value) override
    {
        const QStringList parts = value.toString().split('|');
        QSqlRecord r = model()->record(static_cast<int>(row));
        r.setValue("name", parts.value(0));
        r.setValue("rank", parts.value(1).toInt());
        r.setGenerated("name", true);
        r.setGenerated("rank", true);
        return model()->setRecord(static_cast<int>(row), r);
    }
};

class ZQDataBaseTableTest : public SqlFixture
{
protected:
    void SetUp() override
    {
        SqlFixture::SetUp();
        QSqlQuery q(db());
        ASSERT_TRUE(q.exec("create table items (name text primary key, rank integer)"));
        table.setDataBaseObject(db());
        table.setTableName("items");
    }
    void fill(std::initializer_list<const char *> rows)
    {
        for (const char *r : rows)
            ASSERT_TRUE(table.addRecordInfo(QString::fromUtf8(r))) << r;
    }
    QStringList list()
    {
        QList<QVariant> rows;
        table.getAllRecordList(rows);
        QStringList out;
        for (const QVariant &v : rows)
            out << v.toString();
        return out;
    }
    ItemTable table;
};

} // namespace

TEST(ZQDataBaseConnect, Failures)
{
    ZQDataBaseConnect connect;
    tagZQ_DATABASE_CONNECTINFO info;
    EXPECT_FALSE(connect.createDBConnect(info));
    EXPECT_EQ(connect.getLastErrorInfo(), "db name is null");
    EXPECT_FALSE(QSqlDatabase::contains(info.connectName));

    QTemporaryDir dir;
    info.dbName = dir.filePath("missing/folder/x.db");
    info.connectName = "unopenable";
    EXPECT_FALSE(connect.createDBConnect(info));
    EXPECT_FALSE(connect.getLastErrorInfo().isEmpty());
}

TEST(ZQDataBaseConnect, DriverTypesAndReopen)
{
    QTemporaryDir dir;
    for (unsigned int type : {0u, 9u}) {
        ZQDataBaseConnect connect;
        tagZQ_DATABASE_CONNECTINFO info;
        info.dbName = dir.filePath(QString("t%1.db").arg(type));
        info.connectName = QString("driver-%1").arg(type);
        info.dbType = type;
        info.hostName = "ignored";
        info.userName = "u";
        info.password = "p";
        ASSERT_TRUE(connect.createDBConnect(info)) << type;
        EXPECT_EQ(connect.dataBase().driverName(), "QSQLITE");
        connect.closeDBConnect();
        EXPECT_FALSE(connect.dataBase().isOpen());
        connect.openDBConnect();
        EXPECT_TRUE(connect.dataBase().isOpen());
    }
    EXPECT_EQ(ZQDataBaseConnect::driverName(5), "QPSQL");
}

TEST_F(ZQDataBaseTableTest, EmptyTableListsNothing)
{
    table.setErrorInfo("before");
    QList<QVariant> rows{QVariant("stale")};
    EXPECT_FALSE(table.getAllRecordList(rows));
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(table.getLastErrorInfo(), "before");
}

TEST_F(ZQDataBaseTableTest, SortAndLimit)
{
    fill({"c|3", "a|1", "e|5", "b|2", "d|4"});
    table.setSortOrder("rank", Qt::DescendingOrder);
    EXPECT_EQ(list(), (QStringList{"e|5", "d|4", "c|3", "b|2", "a|1"}));
    table.setRecordCount(3);
    EXPECT_EQ(list(), (QStringList{"e|5", "d|4", "c|3"}));
    table.setRecordCount(0);
    fill({"f|6"});
    EXPECT_EQ(list().size(), 6);
    // Not a column: the first column decides.
    table.setSortOrder("nosuch", Qt::AscendingOrder);
    EXPECT_EQ(list().first(), "a|1");
}

TEST_F(ZQDataBaseTableTest, KeysMatchLiterally)
{
    fill({"o'brien|1", "x' OR '1'='1|2", "plain|3"});
    QVariant value;
    ASSERT_TRUE(table.getRecordInfoByKey("o'brien", value));
    EXPECT_EQ(value.toString(), "o'brien|1");
    ASSERT_TRUE(table.getRecordInfoByKey("x' OR '1'='1", value));
    EXPECT_EQ(value.toString(), "x' OR '1'='1|2");

    table.setErrorInfo("untouched");
    EXPECT_FALSE(table.getRecordInfoByKey("nobody", value));
    EXPECT_EQ(table.getLastErrorInfo(), "untouched");
    EXPECT_FALSE(table.getByEmptyColumn(value));
    EXPECT_EQ(table.getLastErrorInfo(), "PrimaryKey is null");
}

TEST_F(ZQDataBaseTableTest, UpdateAndDelete)
{
    fill({"a|1", "b|2"});
    EXPECT_TRUE(table.updateRecordInfo("a", "a|10"));
    EXPECT_TRUE(table.updateRecordInfo("b", "renamed|20"));
    EXPECT_FALSE(table.updateRecordInfo("b", "x|1"));
    table.setSortOrder("name", Qt::AscendingOrder);
    EXPECT_EQ(list(), (QStringList{"a|10", "renamed|20"}));

    // Moving a row onto an existing key fails and changes nothing.
    EXPECT_FALSE(table.updateRecordInfo("a", "renamed|1"));
    EXPECT_TRUE(table.getLastErrorInfo().startsWith(
        QStringLiteral(" 更新items table when PrimaryKey=name failure(")));
    EXPECT_EQ(list(), (QStringList{"a|10", "renamed|20"}));

    EXPECT_TRUE(table.deleteRecordInfo("a"));
    EXPECT_FALSE(table.deleteRecordInfo("a"));
    EXPECT_EQ(list(), QStringList{"renamed|20"});
}

TEST_F(ZQDataBaseTableTest, OperationsNeedAConnectionAndAName)
{
    ItemTable unnamed;
    QVariant value;
    EXPECT_FALSE(unnamed.getRecordInfoByKey("a", value));
    EXPECT_EQ(unnamed.getLastErrorInfo(), "sql db is inVaild");
    unnamed.setDataBaseObject(db());
    EXPECT_FALSE(unnamed.addRecordInfo("a|1"));
    EXPECT_EQ(unnamed.getLastErrorInfo(), "table name is null");
    EXPECT_EQ(unnamed.model(), nullptr);
}

TEST_F(ZQDataBaseTableTest, NamedBeforeConnectedKeepsFailing)
{
    ItemTable early;
    early.setTableName("items");
    early.setDataBaseObject(db());
    EXPECT_FALSE(early.addRecordInfo("a|1"));
    QList<QVariant> rows;
    EXPECT_FALSE(early.getAllRecordList(rows));
    EXPECT_TRUE(early.getLastErrorInfo().startsWith(QStringLiteral(" 获取items table failure(")));
}

TEST_F(ZQDataBaseTableTest, TableNamesMustBeIdentifiers)
{
    for (const char *bad : {"items; drop table items", "1items", "it ems", "", "items--"}) {
        ItemTable other;
        other.setDataBaseObject(db());
        other.setTableName(QString::fromUtf8(bad));
        EXPECT_TRUE(other.tableName().isEmpty()) << bad;
        EXPECT_EQ(other.creates, 0) << bad;
    }
    EXPECT_EQ(column("select name from sqlite_master where type='table'"), QStringList{"items"});
}

TEST_F(ZQDataBaseTableTest, FailedProbeNeverDropsATable)
{
    fill({"a|1"});
    // Fail fast on a locked database instead of waiting seconds per statement.
    QSqlDatabase mine = db();
    mine.close();
    mine.setConnectOptions("QSQLITE_BUSY_TIMEOUT=10");
    ASSERT_TRUE(mine.open());
    // A second connection holds a write lock: probes and writes through the table fail.
    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "locker");
    other.setDatabaseName(info.dbName);
    ASSERT_TRUE(other.open());
    QSqlQuery lock(other);
    ASSERT_TRUE(lock.exec("begin exclusive"));
    table.setTableName("items"); // runs the create hook again
    lock.exec("rollback");
    lock = QSqlQuery();
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase("locker");
    EXPECT_EQ(column("select name from items"), QStringList{"a"});
}

TEST_F(ZQDataBaseTableTest, DestroyingATableLeavesTheConnectionOpen)
{
    {
        ItemTable temporary;
        temporary.setDataBaseObject(db());
        temporary.setTableName("items");
    }
    EXPECT_TRUE(db().isOpen());
    EXPECT_TRUE(table.addRecordInfo("after|1"));
}

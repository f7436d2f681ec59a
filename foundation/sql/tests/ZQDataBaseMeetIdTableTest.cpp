#include "foundation/sql/ZQDataBaseMeetIdTable.h"
#include "SqlFixture.h"

#include <QFile>

namespace {

ZQMeetIdInfo meeting(const QString &no, const QString &time, const QString &password = "pw-1234")
{
    ZQMeetIdInfo info;
    info.meetNo = no;
    info.password = password;
    info.userGuid = "guid-" + no;
    info.lastUseTime = time;
    return info;
}

class MeetIdTableTest : public SqlFixture
{
protected:
    void SetUp() override
    {
        SqlFixture::SetUp();
        table = ZQDataBaseMeetIdTable::instance();
        table->setDataBaseObject(db());
        table->setTableName("recent");
    }
    void TearDown() override { ZQDataBaseMeetIdTable::release(); }

    QStringList listed()
    {
        QList<QVariant> rows;
        table->getAllRecordList(rows);
        QStringList out;
        for (const QVariant &v : rows)
            out << v.value<ZQMeetIdInfo>().meetNo;
        return out;
    }

    ZQDataBaseMeetIdTable *table = nullptr;
};

} // namespace

TEST_F(MeetIdTableTest, FreshTableListsNothing)
{
    QList<QVariant> rows;
    EXPECT_FALSE(table->getAllRecordList(rows));
    EXPECT_TRUE(rows.isEmpty());
}

TEST_F(MeetIdTableTest, NewestFirstWithLimit)
{
    ASSERT_TRUE(table->addRecordInfo(QVariant::fromValue(meeting("100", "2024-01-01 10:00:00"))));
    ASSERT_TRUE(table->addRecordInfo(QVariant::fromValue(meeting("300", "2024-03-01 10:00:00"))));
    ASSERT_TRUE(table->addRecordInfo(QVariant::fromValue(meeting("200", "2024-02-01 10:00:00"))));
    EXPECT_EQ(listed(), (QStringList{"300", "200", "100"}));
    table->setRecordCount(2);
    EXPECT_EQ(listed(), (QStringList{"300", "200"}));
    table->setRecordCount(0);
}

TEST_F(MeetIdTableTest, DuplicateInsertFailsAndKeepsTheRow)
{
    ASSERT_TRUE(table->addRecordInfo(QVariant::fromValue(meeting("100", "t1", "first"))));
    EXPECT_FALSE(table->addRecordInfo(QVariant::fromValue(meeting("100", "t2", "second"))));
    EXPECT_FALSE(table->getLastErrorInfo().isEmpty());
    QVariant value;
    ASSERT_TRUE(table->getRecordInfoByKey("100", value));
    EXPECT_EQ(value.value<ZQMeetIdInfo>().password, "first");
    EXPECT_EQ(value.value<ZQMeetIdInfo>().lastUseTime, "t1");
}

TEST_F(MeetIdTableTest, ReadWriteRoundTripAndKeyMove)
{
    ASSERT_TRUE(table->addRecordInfo(QVariant::fromValue(meeting("100", "t1", "秘密 pass"))));
    QVariant value;
    ASSERT_TRUE(table->getRecordInfoByKey("100", value));
    ZQMeetIdInfo info = value.value<ZQMeetIdInfo>();
    EXPECT_EQ(info.password, QStringLiteral("秘密 pass"));
    EXPECT_EQ(info.userGuid, "guid-100");

    ASSERT_TRUE(table->updateRecordInfo("100", value));
    ASSERT_TRUE(table->getRecordInfoByKey("100", value));
    const ZQMeetIdInfo again = value.value<ZQMeetIdInfo>();
    EXPECT_EQ(again.meetNo, info.meetNo);
    EXPECT_EQ(again.password, info.password);
    EXPECT_EQ(again.userGuid, info.userGuid);
    EXPECT_EQ(again.lastUseTime, info.lastUseTime);

    info.meetNo = "999";
    info.lastUseTime = "t9";
    ASSERT_TRUE(table->updateRecordInfo("100", QVariant::fromValue(info)));
    EXPECT_FALSE(table->getRecordInfoByKey("100", value));
    ASSERT_TRUE(table->getRecordInfoByKey("999", value));
    EXPECT_EQ(value.value<ZQMeetIdInfo>().lastUseTime, "t9");
}

TEST_F(MeetIdTableTest, FailedUpdateText)
{
    ASSERT_TRUE(table->addRecordInfo(QVariant::fromValue(meeting("1", "t1"))));
    ASSERT_TRUE(table->addRecordInfo(QVariant::fromValue(meeting("2", "t2"))));
    EXPECT_FALSE(table->updateRecordInfo("1", QVariant::fromValue(meeting("2", "t3"))));
    const QString text = table->getLastErrorInfo();
    EXPECT_TRUE(
        text.startsWith(QStringLiteral(" 更新recent table when PrimaryKey=MeetNo failure(")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(")"));
}

TEST_F(MeetIdTableTest, PasswordNeverInClearInTheFile)
{
    const QString secret = "very-secret-meeting-pw";
    ASSERT_TRUE(table->addRecordInfo(QVariant::fromValue(meeting("100", "t1", secret))));
    ASSERT_TRUE(table->updateRecordInfo("100", QVariant::fromValue(meeting("100", "t2", secret))));
    const QStringList stored = column("select Password from recent");
    ASSERT_EQ(stored.size(), 1);
    EXPECT_FALSE(stored.first().contains(secret));
    EXPECT_GT(stored.first().size(), 20);

    QFile file(info.dbName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains(secret.toUtf8()));

    // A row written by someone else in clear text is read back as it is.
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec("insert into recent values ('200', 'g', 'clear-text', 't')"));
    QVariant value;
    ASSERT_TRUE(table->getRecordInfoByKey("200", value));
    EXPECT_EQ(value.value<ZQMeetIdInfo>().password, "clear-text");
    // An empty password stays empty.
    ASSERT_TRUE(table->addRecordInfo(QVariant::fromValue(meeting("300", "t", ""))));
    EXPECT_EQ(column("select Password from recent where MeetNo='300'"), QStringList{""});
}

TEST_F(MeetIdTableTest, ForeignValueBecomesAnEmptyRow)
{
    ASSERT_TRUE(table->addRecordInfo(QVariant(42)));
    EXPECT_EQ(column("select count(*) from recent where MeetNo=''"), QStringList{"1"});
    QList<QVariant> rows;
    EXPECT_TRUE(table->getAllRecordList(rows));
    EXPECT_TRUE(rows.isEmpty());
    QVariant value;
    EXPECT_FALSE(table->getRecordInfoByKey("", value));
    EXPECT_TRUE(table->getLastErrorInfo().startsWith(
        QStringLiteral(" 获取recent table when PrimaryKey=MeetNo")));
}

TEST_F(MeetIdTableTest, SingleInstance)
{
    EXPECT_EQ(ZQDataBaseMeetIdTable::instance(), table);
    ZQDataBaseMeetIdTable::release();
    ZQDataBaseMeetIdTable *fresh = ZQDataBaseMeetIdTable::instance();
    EXPECT_TRUE(fresh->tableName().isEmpty());
    QVariant value;
    EXPECT_FALSE(fresh->getRecordInfoByKey("100", value));
    // Releasing a table leaves the connection it was given open.
    EXPECT_TRUE(db().isOpen());
}

TEST_F(MeetIdTableTest, ExistingTableKeepsItsRows)
{
    ASSERT_TRUE(table->addRecordInfo(QVariant::fromValue(meeting("100", "t1"))));
    ZQDataBaseMeetIdTable::release();
    table = ZQDataBaseMeetIdTable::instance();
    table->setDataBaseObject(db());
    table->setTableName("recent");
    EXPECT_TRUE(table->getLastErrorInfo().startsWith("create table recent failure ("));
    EXPECT_EQ(listed(), QStringList{"100"});
}

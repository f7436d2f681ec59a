#include "foundation/sql/ZQDataBaseKestivaTable.h"
#include "SqlFixture.h"
#include "foundation/sql/ZQDataBaseMeetIdTable.h"

namespace {

SharingInfo sharing(const QString &id, const QString &time)
{
    SharingInfo info;
    info.sharingId = id;
    info.sharingGroup = "group-" + id;
    info.sharingTime = time;
    return info;
}

class KestivaTableTest : public SqlFixture
{
protected:
    void SetUp() override
    {
        SqlFixture::SetUp();
        table = ZQDataBaseKestivaTable::instance();
        table->setDataBaseObject(db());
        table->setTableName("sharing");
    }
    void TearDown() override { ZQDataBaseKestivaTable::release(); }
    QStringList listed()
    {
        QList<QVariant> rows;
        table->getAllRecordList(rows);
        QStringList out;
        for (const QVariant &v : rows)
            out << v.value<SharingInfo>().sharingId;
        return out;
    }
    ZQDataBaseKestivaTable *table = nullptr;
};

} // namespace

TEST_F(KestivaTableTest, OldestFirstWithLimit)
{
    ASSERT_TRUE(table->addRecordInfo(QVariant::fromValue(sharing("b", "2024-02"))));
    ASSERT_TRUE(table->addRecordInfo(QVariant::fromValue(sharing("c", "2024-03"))));
    ASSERT_TRUE(table->addRecordInfo(QVariant::fromValue(sharing("a", "2024-01"))));
    EXPECT_EQ(listed(), (QStringList{"a", "b", "c"}));
    table->setRecordCount(2);
    EXPECT_EQ(listed(), (QStringList{"a", "b"}));
    table->setRecordCount(0);
}

TEST_F(KestivaTableTest, DuplicateAndRoundTrip)
{
    ASSERT_TRUE(table->addRecordInfo(QVariant::fromValue(sharing("a", "t1"))));
    EXPECT_FALSE(table->addRecordInfo(QVariant::fromValue(sharing("a", "t2"))));
    QVariant value;
    ASSERT_TRUE(table->getRecordInfoByKey("a", value));
    ASSERT_TRUE(table->updateRecordInfo("a", value));
    EXPECT_EQ(column("select SharingId || '|' || SharingGroup || '|' || SharingTime from sharing"),
              QStringList{"a|group-a|t1"});
    EXPECT_TRUE(table->deleteRecordInfo("a"));
    EXPECT_TRUE(column("select SharingId from sharing").isEmpty());
}

TEST_F(KestivaTableTest, EmptyIdIsSkipped)
{
    ASSERT_TRUE(table->addRecordInfo(QVariant::fromValue(sharing("", "t0"))));
    ASSERT_TRUE(table->addRecordInfo(QVariant::fromValue(sharing("x", "t1"))));
    EXPECT_EQ(listed(), QStringList{"x"});
}

TEST_F(KestivaTableTest, SeparateInstancesSharingAConnection)
{
    ZQDataBaseMeetIdTable *meetings = ZQDataBaseMeetIdTable::instance();
    meetings->setDataBaseObject(db());
    meetings->setTableName("recent");
    ZQDataBaseMeetIdTable::release();
    EXPECT_EQ(ZQDataBaseKestivaTable::instance(), table);
    EXPECT_TRUE(db().isOpen());
    EXPECT_TRUE(table->addRecordInfo(QVariant::fromValue(sharing("y", "t"))));
}

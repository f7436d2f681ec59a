// The join-history store over a real SQLite file in a temporary folder.
#include "plugins/meetingpage/widgets/MeetingHistoryDatebase.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using Pelmark::MeetingHistoryDatebase;
using Pelmark::MeetingHistoryRecord;

namespace {

// A store over a database file in a folder of its own. Members are destroyed in the reverse of
// their declared order, so db ends and lets go of its file before dir removes the folder; swapping
// the two would turn that round.
struct Store
{
    QTemporaryDir dir;
    std::unique_ptr<MeetingHistoryDatebase> db;
    Store()
    {
        // The subfolder db does not exist yet at this point; createDb has to make it.
        db =
            std::make_unique<MeetingHistoryDatebase>(dir.filePath(QStringLiteral("db/a_443_1.db")));
    }
};

// The record is filled by position as identifier, name, start and duration, while the parameters
// put the start second so that name and duration can have defaults.
MeetingHistoryRecord rec(const char *id, const char *start, const char *name = "subject",
                         const char *duration = "00:00")
{
    return MeetingHistoryRecord{QString::fromUtf8(id), QString::fromUtf8(name),
                                QString::fromUtf8(start), QString::fromUtf8(duration)};
}

} // namespace

TEST(HistoryStore, CreatesItsFolderAndTheTableOnce)
{
    Store s;
    ASSERT_TRUE(s.db->createDb());
    EXPECT_TRUE(QFileInfo(s.dir.filePath(QStringLiteral("db/a_443_1.db"))).isFile());
    EXPECT_FALSE(s.db->createTable()) << "a second creation does not reach the database";
    QVector<MeetingHistoryRecord> rows;
    // An empty table answers true with no rows, unlike a missing one, for which queryAll returns
    // false.
    EXPECT_TRUE(s.db->queryAll(rows));
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(s.db->queryRecordCount(), 0);
}

TEST(HistoryStore, InsertSearchUpdateAndOrder)
{
    Store s;
    ASSERT_TRUE(s.db->createDb());
    EXPECT_TRUE(s.db->insert(rec("2", "2024.05.07 10:00:00")));
    // Quotes and a percent sign would upset a statement made by pasting text together; the name
    // has to come back unchanged.
    EXPECT_TRUE(s.db->insert(rec("1@77", "2024.05.06 09:00:00", "it's 100% \"ours\"")));
    // The refused record has another name, and the row read at the end still says "subject", so a
    // duplicate does not overwrite what is stored.
    EXPECT_FALSE(s.db->insert(rec("2", "2030.01.01 00:00:00", "other")))
        << "an existing identifier is not inserted twice";
    EXPECT_EQ(s.db->queryRecordCount(), 2);
    EXPECT_TRUE(s.db->searchId(QStringLiteral("1@77")));
    EXPECT_FALSE(s.db->searchId(QString()));
    // The match is exact: one trailing space is enough to miss.
    EXPECT_FALSE(s.db->searchId(QStringLiteral("1@77 ")));
    EXPECT_TRUE(s.db->updateById(rec("2", "2024.05.07 10:00:00", "subject", "01:02:03")));
    // A true result therefore tells only that the statement ran. Whether the row exists is a
    // question for searchId, and the count of 2 below shows that an update adds no row.
    EXPECT_TRUE(s.db->updateById(rec("none", "2024.05.07 10:00:00")))
        << "no matching row still ran";
    EXPECT_EQ(s.db->queryRecordCount(), 2);

    QVector<MeetingHistoryRecord> rows{rec("kept", "x")};
    ASSERT_TRUE(s.db->queryAll(rows));
    ASSERT_EQ(rows.size(), 3) << "the list is appended to";
    EXPECT_EQ(rows[0].confId, QStringLiteral("kept"));
    EXPECT_EQ(rows[1].confId, QStringLiteral("1@77")) << "oldest start first";
    EXPECT_EQ(rows[1].confName, QStringLiteral("it's 100% \"ours\""));
    EXPECT_EQ(rows[2].confId, QStringLiteral("2"));
    EXPECT_EQ(rows[2].confName, QStringLiteral("subject"));
    EXPECT_EQ(rows[2].duration, QStringLiteral("01:02:03"));
}

// deleteAllRecord drops the table itself, so the calls after it meet a missing table: queryAll and
// updateById fail, and a second deletion gives -1. The count is 0 here as for an empty table, so
// it cannot tell the two apart.
TEST(HistoryStore, AfterDeletingAllTheNextInsertCreatesTheTable)
{
    Store s;
    ASSERT_TRUE(s.db->createDb());
    ASSERT_TRUE(s.db->insert(rec("9", "2024.05.07 10:00:00")));
    EXPECT_EQ(s.db->deleteAllRecord(), 0);
    EXPECT_FALSE(s.db->searchId(QStringLiteral("9")));
    QVector<MeetingHistoryRecord> rows;
    EXPECT_FALSE(s.db->queryAll(rows)) << "the table is gone";
    EXPECT_EQ(s.db->queryRecordCount(), 0);
    EXPECT_FALSE(s.db->updateById(rec("9", "x")));
    EXPECT_EQ(s.db->deleteAllRecord(), -1);
    EXPECT_TRUE(s.db->insert(rec("9", "2024.05.08 10:00:00")));
    EXPECT_EQ(s.db->queryRecordCount(), 1);
    EXPECT_TRUE(s.db->searchId(QStringLiteral("9")));
}

TEST(HistoryStore, AFolderThatCannotBeMadeFailsCleanly)
{
    QTemporaryDir dir;
    // A plain file stands where a folder would be needed, so the path below it cannot be created,
    // and each call has to answer with its own failure value: false, 0 or -1.
    const QString blocker = dir.filePath(QStringLiteral("file"));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    MeetingHistoryDatebase db(blocker + QStringLiteral("/db/x.db"));
    EXPECT_FALSE(db.createDb());
    EXPECT_FALSE(db.insert(rec("1", "x")));
    EXPECT_FALSE(db.searchId(QStringLiteral("1")));
    EXPECT_EQ(db.queryRecordCount(), 0);
    EXPECT_EQ(db.deleteAllRecord(), -1);
}

TEST(HistoryStore, TheEndOfAStoreReleasesItsConnection)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("one.db"));
    // Declared outside the inner block, so the name can still be looked up once the store that
    // used it is gone.
    QString name;
    {
        MeetingHistoryDatebase first(path);
        ASSERT_TRUE(first.createDb());
        ASSERT_TRUE(first.insert(rec("1", "x")));
        name = first.connectionName();
        EXPECT_TRUE(QSqlDatabase::contains(name));
    }
    // Qt keeps named connections in a list for the whole process until they are removed, so the
    // destructor has to take its own out.
    EXPECT_FALSE(QSqlDatabase::contains(name));
    MeetingHistoryDatebase again(path);
    ASSERT_TRUE(again.createDb());
    EXPECT_TRUE(again.searchId(QStringLiteral("1"))) << "the same file, opened anew";
}

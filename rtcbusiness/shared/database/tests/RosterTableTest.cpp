#include "rtcbusiness/shared/database/RRtcDataBaseTableForRoster.h"
#include "rtcbusiness/shared/database/tests/DataBaseTestSupport.h"

#include <QDir>

namespace {

using namespace dbtest;
using Zq::RAppBusiness::RRtcDataBaseForRoster;
using Zq::RAppBusiness::RRtcDataBaseTableForRoster;

RRosterGroup_t vgroup(const std::string &id, const std::string &pid, int status = 1, int order = 1,
                      const std::string &ts = "10")
{
    RRosterGroup_t g;
    g.groupId = id;
    g.pid = pid;
    g.name = "group " + id;
    g.visibility = 1;
    g.status = status;
    g.timestamp = ts;
    g.order_no = order;
    return g;
}

RRosterMember_t vmember(const std::string &id, std::initializer_list<std::string> groups,
                        int status = 1, const std::string &ts = "10")
{
    RRosterMember_t m;
    m.member_id = id;
    m.options.name = "member " + id;
    m.options.status = status;
    m.options.order_no = 1;
    m.timestamp = ts;
    for (const std::string &g : groups) {
        RRosterGroup_t e;
        e.groupId = g;
        m.groups.push_back(e);
    }
    return m;
}

RRosters_t book(const std::string &rid, std::vector<RRosterGroup_t> groups,
                std::vector<RRosterMember_t> members)
{
    RRosters_t r;
    RRoster_t roster;
    roster.roster_options.roster_id = rid;
    roster.roster_options.roster_name = "book " + rid;
    roster.groups = std::move(groups);
    roster.members = std::move(members);
    r.rosters.push_back(roster);
    return r;
}

class RosterTableTest : public ::testing::Test
{
protected:
    void open()
    {
        db = std::make_unique<RRtcDataBaseForRoster>(&factory, "roster");
        ASSERT_TRUE(db->init("host", "app", ""));
        table = db->getRosterTable();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(db->getRosterTableV2(), nullptr);
    }
    int count(const std::string &sql)
    {
        int n = -1;
        {
            QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "v1check");
            c.setDatabaseName(QString::fromStdString(app.dbRoot() + "/host/app/roster.db"));
            if (c.open()) {
                QSqlQuery q(c);
                if (q.exec(QString::fromStdString(sql)) && q.next())
                    n = q.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase("v1check");
        return n;
    }

    AppFolder app;
    Zq::RDataBaseFactoryQt factory;
    std::unique_ptr<RRtcDataBaseForRoster> db;
    RRtcDataBaseTableForRoster *table = nullptr;
};

TEST_F(RosterTableTest, FullInsertAndReadBackPerRoster)
{
    open();
    EXPECT_EQ(table->getTimeStampByType(RRtcDataBaseTableForRoster::eTimeStampGroup), "0");
    ASSERT_TRUE(table->insertRosters(book("1", {vgroup("3", "0"), vgroup("4", "3")},
                                          {vmember("5", {"3", "4"}), vmember("6", {})})));
    ASSERT_TRUE(table->insertRosters(
        book("2", {vgroup("3", "0", 1, 1, "999")}, {vmember("5", {"3"}, 1, "1000")})));
    EXPECT_EQ(count("SELECT count(*) FROM roster WHERE \"update\" = 1 AND timestamp = '0'"), 2);
    const RRosters_t all = table->getRosters();
    ASSERT_EQ(all.rosters.size(), 2u);
    EXPECT_EQ(all.rosters[0].members.size(), 3u) << "member 5 once per group, member 6 once";
    ASSERT_EQ(all.rosters[1].members.size(), 1u) << "only the roster's own members";
    EXPECT_EQ(all.rosters[1].members[0].groups.at(0).timestamp, "999");
    EXPECT_EQ(table->getTimeStampByType(RRtcDataBaseTableForRoster::eTimeStampMember), "1000");
    EXPECT_EQ(table->getTimeStampByType(2), "");
    EXPECT_EQ(table->getAllRosterId(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(RosterTableTest, FailedWriteRollsBackAndTimestampsStayReadable)
{
    open();
    ASSERT_TRUE(table->insertRosters(book("1", {vgroup("3", "0")}, {vmember("5", {"3"})})));
    EXPECT_FALSE(table->insertRosters(book("1", {vgroup("9", "0")}, {})));
    EXPECT_EQ(count("SELECT count(*) FROM rostergroup"), 1);
    EXPECT_EQ(table->getTimeStampByType(RRtcDataBaseTableForRoster::eTimeStampGroup), "10")
        << "the busy flag ends with the failed write";
}

TEST_F(RosterTableTest, IncrementsFollowTheStatusRule)
{
    open();
    ASSERT_TRUE(table->insertRosters(book("1", {vgroup("3", "0"), vgroup("4", "3")},
                                          {vmember("5", {"3", "4"}), vmember("6", {"3"})})));
    ASSERT_TRUE(table->updateRosters(
        book("1", {vgroup("4", "3", 5), vgroup("7", "0", 3), vgroup("8", "0", 0)},
             {vmember("5", {"3"}), vmember("6", {}, 9), vmember("70", {"3"}, 4)})));
    EXPECT_EQ(count("SELECT count(*) FROM rostergroup WHERE gid IN ('4', '7', '8')"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM rostergroupmember WHERE mid = '5'"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM rostermember WHERE mid IN ('6', '70')"), 0);
    ASSERT_TRUE(table->updateRostersGroups("1", {vgroup("8", "0", 0)}));
    EXPECT_EQ(count("SELECT count(*) FROM rostergroup WHERE gid = '8'"), 1)
        << "status 0 inserts here";
    ASSERT_TRUE(table->updateRosterMember("1", vmember("90", {"3"}, 3)));
    EXPECT_TRUE(table->updateRosterMember("1", vmember("91", {"3"}, 0)))
        << "skipped, not a failure";
    RMemberList_t list;
    list.member_list.push_back(vmember("92", {"3", "8"}));
    ASSERT_TRUE(table->updateRosterMembers("1", list));
    EXPECT_EQ(count("SELECT count(*) FROM rostergroupmember WHERE mid = '92'"), 2);
    const RMemberList_t inThree = table->getRostersMemberByRidAndGid("1", "3");
    ASSERT_EQ(inThree.member_list.size(), 2u);
    EXPECT_EQ(inThree.member_list[1].groups.size(), 2u);
    EXPECT_EQ(inThree.currentPage, 0);
    EXPECT_TRUE(table->removeRoster("1"));
    EXPECT_TRUE(table->removeRoster("1"));
    EXPECT_EQ(count("SELECT count(*) FROM rostermember"), 0);
}

TEST_F(RosterTableTest, GroupsSortByParentThenOrderThenNumericId)
{
    std::vector<RRosterGroup_t> groups = {vgroup("5", "3", 1, 0), vgroup("10", "0", 1, 1),
                                          vgroup("9", "0", 1, 1), vgroup("2", "0", 1, 0)};
    RRtcDataBaseTableForRoster::sortGroups(groups);
    std::vector<std::string> ids;
    for (const auto &g : groups)
        ids.push_back(g.groupId);
    EXPECT_EQ(ids, (std::vector<std::string>{"2", "9", "10", "5"}));
}

TEST_F(RosterTableTest, FileWithoutOrdernoColumnStillStoresAndReads)
{
    const std::string dir = app.dbRoot() + "/host/app";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir)));
    {
        QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "old");
        c.setDatabaseName(QString::fromStdString(dir + "/roster.db"));
        ASSERT_TRUE(c.open());
        QSqlQuery q(c);
        ASSERT_TRUE(q.exec("CREATE TABLE rostergroup (id int auto_increment, gid varchar(255), rid "
                           "varchar(255), pid varchar(255), name varchar(255), visibility integer, "
                           "status integer, timestamp varchar(255))"));
    }
    QSqlDatabase::removeDatabase("old");
    open();
    ASSERT_TRUE(table->insertRosters(book("1", {vgroup("3", "0")}, {vmember("5", {"3"})})));
    const RRosters_t all = table->getRosters();
    ASSERT_EQ(all.rosters.size(), 1u);
    EXPECT_EQ(all.rosters[0].groups.size(), 1u);
    ASSERT_EQ(all.rosters[0].members.size(), 1u);
    EXPECT_EQ(all.rosters[0].members[0].groups.at(0).groupId, "3");
}

} // namespace

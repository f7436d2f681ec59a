/*
 * Tests the terminal table: full inserts and their confirmation, increments, replacement, removal,
 * and the reads by list, tree and group. Small builders make the groups, members and rosters, and
 * most tests start from the same two books. Results are checked through the table's own methods
 * and also by SQL counts on the database file, which show rows that the reads might hide. Books,
 * groups, members and the links between members and groups are counted in separate tables.
 */
#include "rtcbusiness/shared/database/tests/DataBaseTestSupport.h"

namespace {

using namespace dbtest;
using Zq::RAppBusiness::RRtcDataBaseTableForTerminal;

// The defaults describe an ordinary stored entry; tests override only the status or the timestamp
// they are about.
RRosterGroup_t tgroup(const std::string &id, const std::string &pid, const std::string &name,
                      int status = 1, const std::string &ts = "10")
{
    RRosterGroup_t g;
    g.groupId = id;
    g.pid = pid;
    g.name = name;
    g.visibility = 1;
    g.status = status;
    g.timestamp = ts;
    g.order_no = 1;
    return g;
}

RRosterMember_t tmember(const std::string &id, const std::string &name,
                        std::initializer_list<std::string> groups, int status = 1,
                        const std::string &ts = "10")
{
    RRosterMember_t m;
    m.member_id = id;
    m.options.name = name;
    m.options.status = status;
    m.options.order_no = 1;
    m.timestamp = ts;
    // Only the group id is filled in for a link. A group name that comes back with a member must
    // therefore have been looked up in the stored groups.
    for (const std::string &g : groups) {
        RRosterGroup_t e;
        e.groupId = g;
        m.groups.push_back(e);
    }
    return m;
}

RRoster_t troster(const std::string &rid, const std::string &name,
                  std::vector<RRosterGroup_t> groups, std::vector<RRosterMember_t> members)
{
    RRoster_t r;
    r.roster_options.roster_id = rid;
    r.roster_options.roster_name = name;
    r.groups = std::move(groups);
    r.members = std::move(members);
    return r;
}

class TerminalTableTest : public LoginDataBases
{
protected:
    // Both books use group id 7 and member id 5, so a query that forgets the roster id mixes them
    // up. Together they hold 2 books, 3 groups, 3 members and 3 links: member 5 of book 1 is in
    // groups 7 and 8, member 6 in none, and member 5 of book 2 in group 7.
    RRosters_t twoBooks()
    {
        RRosters_t r;
        r.rosters.push_back(
            troster("1", "Rooms", {tgroup("7", "-1", "Floor"), tgroup("8", "7", "Wing")},
                    {tmember("5", "Room A", {"7", "8"}), tmember("6", "Room B", {})}));
        r.rosters.push_back(troster("2", "Other", {tgroup("7", "0", "Elsewhere", 1, "999")},
                                    {tmember("5", "Room Z", {"7"}, 1, "1000")}));
        return r;
    }
    int terminalCount(const std::string &sql) { return count(terminalFile(), sql); }
};

TEST_F(TerminalTableTest, FullInsertThenConfirmMakesTheBookUsable)
{
    EXPECT_FALSE(terminal->getAllTerminalEnable()) << "nothing stored";
    ASSERT_TRUE(terminal->insertTerminals(twoBooks()));
    // Until updateTerminalFinishes() confirms it, a freshly inserted book carries updatestate 1
    // and timestamp '0'.
    EXPECT_EQ(
        terminalCount("SELECT count(*) FROM terminal WHERE updatestate = 1 AND timestamp = '0'"),
        2);
    EXPECT_EQ(terminalCount("SELECT count(*) FROM terminalgroup WHERE status = 1"), 3);
    terminal->updateTerminalFinishes("1");
    terminal->updateTerminalFinishes("2");
    EXPECT_TRUE(terminal->getAllTerminalEnable());
    // The second call guards the id list: if it were appended to instead of rebuilt, rosterIds()
    // would give four entries.
    EXPECT_TRUE(terminal->getAllTerminalEnable());
    EXPECT_EQ(terminal->rosterIds(), (std::vector<std::string>{"1", "2"})) << "rebuilt each time";
}

TEST_F(TerminalTableTest, UnconfirmedBookFailsTheCheckAndIsRemoved)
{
    ASSERT_TRUE(terminal->insertTerminals(twoBooks()));
    // Only book 1 is confirmed, yet the failed check empties the tables of both books, so the
    // confirmed one goes too.
    terminal->updateTerminalFinishes("1");
    EXPECT_FALSE(terminal->getAllTerminalEnable());
    EXPECT_EQ(terminalCount("SELECT count(*) FROM terminal"), 0);
    EXPECT_EQ(terminalCount("SELECT count(*) FROM terminalmember"), 0);
}

TEST_F(TerminalTableTest, InsertOfAStoredRosterReplacesItInsteadOfFailing)
{
    ASSERT_TRUE(terminal->insertTerminals(twoBooks()));
    ASSERT_TRUE(terminal->insertTerminals(twoBooks()));
    // Still 3 members and 3 links after two inserts; rows left over from the first one would raise
    // the counts.
    EXPECT_EQ(terminalCount("SELECT count(*) FROM terminalmember"), 3);
    EXPECT_EQ(terminalCount("SELECT count(*) FROM terminalgroupmember"), 3);
}

TEST_F(TerminalTableTest, ReadsGiveEachRosterOnlyItsOwnMembers)
{
    ASSERT_TRUE(terminal->insertTerminals(twoBooks()));
    const RRosters_t read = terminal->getTerminals();
    ASSERT_EQ(read.rosters.size(), 2u);
    // The list has one entry per link and one for a member without any: 2 for member 5 and 1 for
    // member 6.
    EXPECT_EQ(read.rosters[0].members.size(), 3u) << "Room A twice (two groups), Room B once";
    ASSERT_EQ(read.rosters[1].members.size(), 1u);
    EXPECT_EQ(read.rosters[1].members[0].options.name, "Room Z");
    ASSERT_EQ(read.rosters[1].members[0].groups.size(), 1u);
    EXPECT_EQ(read.rosters[1].members[0].groups[0].name, "Elsewhere");
}

TEST_F(TerminalTableTest, NewestTimestampIsNumeric)
{
    // An empty table answers "0", while a type that is neither group nor member answers an empty
    // string, as the last check shows.
    EXPECT_EQ(terminal->getTimeStampByType(RRtcDataBaseTableForTerminal::eTimeStampGroup), "0");
    ASSERT_TRUE(terminal->insertTerminals(twoBooks()));
    // The newest value is taken over both books: the groups carry 10, 10 and 999, the members 10,
    // 10 and 1000.
    EXPECT_EQ(terminal->getTimeStampByType(RRtcDataBaseTableForTerminal::eTimeStampGroup), "999");
    EXPECT_EQ(terminal->getTimeStampByType(RRtcDataBaseTableForTerminal::eTimeStampMember), "1000");
    EXPECT_EQ(terminal->getTimeStampByType(2), "");
}

// One increment mixes entries that take effect with entries that must leave no trace. Status 1 on
// member 5 and status 2 on group 32 store; status 5 removes group 8 and status 9 removes member 6.
// Groups 30 and 31 and member 60, with statuses 3, 0 and 4, were never stored and must not appear.
TEST_F(TerminalTableTest, IncrementsFollowTheStatusRuleAndSkipUnknownStatuses)
{
    ASSERT_TRUE(terminal->insertTerminals(twoBooks()));
    RRosters_t inc;
    inc.rosters.push_back(troster("1", "Renamed",
                                  {tgroup("8", "7", "Wing", 5), tgroup("30", "7", "Never", 3),
                                   tgroup("31", "7", "Odd", 0), tgroup("32", "7", "New", 2)},
                                  {tmember("5", "Room A2", {"32"}), tmember("6", "Room B", {}, 9),
                                   tmember("60", "Odd", {"7"}, 4)}));
    ASSERT_TRUE(terminal->updateTerminals(inc)) << "the odd entries are passed over";
    EXPECT_EQ(terminalCount("SELECT count(*) FROM terminalgroup WHERE rid = '1' AND gid = '8'"), 0);
    EXPECT_EQ(
        terminalCount("SELECT count(*) FROM terminalgroupmember WHERE rid = '1' AND gid = '8'"), 0)
        << "member 5's links were replaced by its new list";
    EXPECT_EQ(terminalCount("SELECT count(*) FROM terminalgroup WHERE gid IN ('30', '31')"), 0);
    EXPECT_EQ(terminalCount("SELECT count(*) FROM terminalgroup WHERE gid = '32'"), 1);
    EXPECT_EQ(terminalCount("SELECT count(*) FROM terminalmember WHERE rid = '1' AND mid = '5' AND "
                            "name = 'Room A2'"),
              1);
    // Member 5 was linked to groups 7 and 8; the increment names only 32, so a single link
    // remains. The links are replaced, not merged.
    EXPECT_EQ(
        terminalCount("SELECT count(*) FROM terminalgroupmember WHERE rid = '1' AND mid = '5'"), 1);
    // No roster id is needed in this query, since only book 1 has a member 6.
    EXPECT_EQ(terminalCount("SELECT count(*) FROM terminalmember WHERE mid = '6'"), 0);
    EXPECT_EQ(terminalCount("SELECT count(*) FROM terminalmember WHERE mid = '60'"), 0);
    // The increment calls the book "Renamed", but updateTerminals() leaves the stored name alone.
    EXPECT_EQ(terminalCount("SELECT count(*) FROM terminal WHERE name = 'Rooms'"), 1);
}

// A replacement removes the old books and writes the new ones. If the writing fails midway, the
// removal must be undone as well.
TEST_F(TerminalTableTest, ReplaceIsOneTransaction)
{
    ASSERT_TRUE(terminal->insertTerminals(twoBooks()));
    RRosters_t bad;
    bad.rosters.push_back(troster("3", "New", {}, {}));
    bad.rosters.push_back(troster("3", "New again", {}, {}));
    RRosters_t good;
    good.rosters.push_back(
        troster("3", "New", {tgroup("1", "0", "G")}, {tmember("1", "M", {"1"})}));
    {
        // A trigger refuses the second roster, so the write fails after the removal ran.
        const QString name = QStringLiteral("trigger");
        {
            // The connection and the query live in an inner scope, because
            // QSqlDatabase::removeDatabase() needs them to be gone already.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
            db.setDatabaseName(QString::fromStdString(terminalFile()));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec("CREATE TRIGGER refuse BEFORE INSERT ON terminal WHEN NEW.name = "
                               "'New again' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        }
        QSqlDatabase::removeDatabase(name);
    }
    // The first roster, "New", passes the trigger and "New again" is refused. A count of 2 then
    // means that the removal and the first insert were both rolled back.
    EXPECT_FALSE(terminal->replaceTerminals(bad));
    EXPECT_EQ(terminalCount("SELECT count(*) FROM terminal"), 2) << "the stored books stay";
    // The trigger is still in the file but matches only the name "New again", so this replacement
    // goes through.
    ASSERT_TRUE(terminal->replaceTerminals(good));
    EXPECT_EQ(terminalCount("SELECT count(*) FROM terminal"), 1);
    EXPECT_EQ(terminalCount("SELECT count(*) FROM terminalmember"), 1);
}

TEST_F(TerminalTableTest, TreePlacesGroupsUnderTheirParentsAndMembersInEachGroup)
{
    RRosters_t r = twoBooks();
    // An id that is not a number can be stored, but the tree must leave it out.
    r.rosters.push_back(troster("abc", "Not a number", {tgroup("1", "0", "x")}, {}));
    r.rosters[0].groups.push_back(tgroup("9", "7", "Nine"));
    r.rosters[0].groups.push_back(tgroup("10", "7", "Ten"));
    ASSERT_TRUE(terminal->insertTerminals(r));
    const RRostersMapData_t tree = terminal->getTerminalsTreeData();
    ASSERT_EQ(tree.rosters.list.size(), 2u) << "a roster id that is no positive number is left out";
    // The tree is looked up by parent id and then by group id, not by nesting: map.at("7") holds
    // the children of group 7, and "0" holds the roots.
    const RTerminalTreeLevel_t &one = tree.datas.at("1");
    ASSERT_EQ(one.map.count("0"), 1u) << "a negative parent is a root";
    EXPECT_EQ(one.map.at("0").map.at("7").group.name, "Floor");
    std::vector<std::string> keys;
    for (const auto &e : one.map.at("7").map)
        keys.push_back(e.first);
    // The keys are strings, so "10" comes before "8" and "9".
    EXPECT_EQ(keys, (std::vector<std::string>{"10", "8", "9"}));
    EXPECT_EQ(one.map.at("0").map.at("7").members.count("5"), 1u);
    EXPECT_EQ(one.map.at("7").map.at("8").members.count("5"), 1u)
        << "a member of two groups is in both";
    EXPECT_EQ(one.map.at("0").map.at("7").members.count("6"), 0u) << "no link, no place";
    EXPECT_EQ(tree.datas.at("2").map.at("0").map.at("7").members.at("5").name, "Room Z");
}

TEST_F(TerminalTableTest, MembersOfAGroupCarryAllTheirGroups)
{
    ASSERT_TRUE(terminal->insertTerminals(twoBooks()));
    const RMemberList_t members = terminal->getTerminalsMemberByRidAndGid("1", "8");
    ASSERT_EQ(members.member_list.size(), 1u);
    EXPECT_EQ(members.member_list[0].options.name, "Room A");
    // Asking for group 8 selects the member, but its group list is complete and names 7 as well.
    EXPECT_EQ(members.member_list[0].groups.size(), 2u);
    EXPECT_EQ(members.total, 0);
    EXPECT_EQ(members.currentPage, 0);
    EXPECT_TRUE(terminal->getTerminalsMemberByRidAndGid("1", "99").member_list.empty());
}

TEST_F(TerminalTableTest, RemoveOfAnUnknownRosterSucceeds)
{
    ASSERT_TRUE(terminal->insertTerminals(twoBooks()));
    // Nothing to remove counts as success, so a caller need not check first whether the roster
    // exists.
    EXPECT_TRUE(terminal->removeTerminalRoster("nope"));
    EXPECT_TRUE(terminal->removeTerminalRoster("1"));
    // What remains is member 5 of book 2, which the removal of book 1 must not touch despite the
    // equal id.
    EXPECT_EQ(terminalCount("SELECT count(*) FROM terminalmember"), 1);
}

} // namespace

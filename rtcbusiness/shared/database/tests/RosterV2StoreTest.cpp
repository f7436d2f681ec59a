/*
 * Checks the roster store from outside: tests feed it service answers and increments, then compare
 * its query results with rows read straight from the SQLite file. Reading the file separately
 * matters because the store also answers from memory, so a correct answer alone does not prove a
 * correct write. Most company-shaped tests begin with loadCompany, whose small tree explains the
 * counts and paths they expect. Limit tests set the own user id and the limit options, then look
 * at internal paths and levels through a probe object. The parameterised suites run one rule over
 * a table of cases.
 */
#include "rtcbusiness/shared/database/tests/DataBaseTestSupport.h"

#include <algorithm>
#include <set>

namespace {

using namespace dbtest;
using Zq::RAppBusiness::RRtcDataBaseTableForRosterV2;
using Zq::RAppBusiness::RRtcDataBaseTableForRosterV2Probe;

// Fixture shared by the tests below, including the two parameterised suites. Its helpers use
// ASSERT_TRUE, which returns from the helper only, so a test carries on after a failed load and
// may report further mismatches caused by it.
class RosterV2StoreTest : public LoginDataBases
{
protected:
    // Roster 12 "Company": 1 (top) > 3 > 7, and 9 and 10 under 1; members 5 (in 7 and 9),
    // 6 (in 3), 8 (no group link written).
    void loadCompany()
    {
        ASSERT_TRUE(store->insertRosters(books({{12, "Company"}})));
        // The last number of each group is its display order, chosen to differ from id order:
        // under group 1 the orders are 10 first, 3 second and 9 third.
        ASSERT_TRUE(store->insertRosterGroups(groupPage(
            "12", {group(1, 0, "Top", 1, 1), group(3, 1, "Three", 1, 2), group(7, 3, "Seven", 1, 1),
                   group(9, 1, "Nine", 1, 3), group(10, 1, "Ten", 1, 1)})));
        // Three entries describe two members, because member 5 appears once per group. This gives
        // two member rows and three links, the source of the 2 and 3 in later counts.
        ASSERT_TRUE(store->insertRosterMembers(
            memberPage("12", {member(5, 7, "Li Lei", "1", 2), member(5, 9, "Li Lei", "1", 1),
                              member(6, 3, "Alice", "1", 1)})));
    }
    // Reads the links through a connection of its own, so the result shows what is in the file and
    // not what the store holds in memory. Each group id appears once in the returned set, in
    // ascending order.
    std::set<int> linksOf(int mid, const std::string &rid = "12")
    {
        std::set<int> out;
        const QString name = QStringLiteral("links");
        {
            // The query and the database handle live in this inner block so that both are
            // destroyed before removeDatabase runs. Qt warns and leaves the connection's resources
            // in trouble if a handle or query still refers to it.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
            db.setDatabaseName(QString::fromStdString(rosterFile()));
            db.open();
            QSqlQuery q(db);
            q.prepare("SELECT gid FROM rostergroupmember WHERE rid = ? AND mid = ?");
            q.addBindValue(QString::fromStdString(rid));
            q.addBindValue(mid);
            q.exec();
            while (q.next())
                out.insert(q.value(0).toInt());
        }
        QSqlDatabase::removeDatabase(name);
        return out;
    }
    // Changes the file without going through the store, for states that its own methods would not
    // produce, such as a trigger that refuses a row.
    void runOnFile(const std::string &sql) { ASSERT_TRUE(execOnFile(rosterFile(), sql)) << sql; }
};

TEST_F(RosterV2StoreTest, NewStoreAnswersItsNameAndNoLimits)
{
    EXPECT_EQ(store->name(), "rosterV2");
    RRtcDataBaseTableForRosterV2Probe probe(*store);
    EXPECT_EQ(probe.subMaxLevel(), -1);
    // The key joins roster id and group id with a dash. With no path known for it, the answer is
    // index 0 and group 0.
    const Zq::UpperMaxGroupInfo info = probe.upperMax("12-7");
    EXPECT_EQ(info.upperIndex, 0);
    EXPECT_EQ(info.upperMaxGid, 0);
}

TEST_F(RosterV2StoreTest, InsertRostersKeepsStoredRowsAndListsOnlyNewIds)
{
    ASSERT_TRUE(store->insertRosters(books({{1, "One"}})));
    store->updateRosterFinishes("1", true, true, true);
    // Roster 1 is already stored, so its new name is ignored; roster 2 is new; -4 is not a usable
    // id. That leaves two rows and only "2" in the list of new ids, while the answer kept in
    // memory still has three entries.
    ASSERT_TRUE(store->insertRosters(books({{1, "One renamed"}, {2, "Two"}, {-4, "Bad"}})));
    EXPECT_EQ(store->getRosters_forCache(), std::vector<std::string>{"2"});
    EXPECT_EQ(store->getRosters(true).list.size(), 3u) << "the answer's list as given";
    EXPECT_EQ(rosterCount("SELECT count(*) FROM roster"), 2);
    EXPECT_EQ(rosterCount("SELECT count(*) FROM roster WHERE rid = '1' AND name = 'One' AND "
                          "updatestate = 0"),
              1);
    // The list itself is valid here, so the refusal can come only from the answer's failure flag.
    RRostersRestful_Response_t failed = books({{3, "Three"}});
    failed.isSuccess = false;
    EXPECT_FALSE(store->insertRosters(failed));
}

TEST_F(RosterV2StoreTest, InsertPagesStoreGroupsMembersAndOneLinkPerGroup)
{
    loadCompany();
    EXPECT_EQ(rosterCount("SELECT count(*) FROM rostermember WHERE rid = '12' AND mid = 5"), 1);
    EXPECT_EQ(linksOf(5), (std::set<int>{7, 9}));
    // The top group is stored with parent 0, the value that the top-level queries and the start of
    // each complete path rely on.
    EXPECT_EQ(rosterCount("SELECT pid FROM rostergroup WHERE gid = 1"), 0);
    // The same pages again change nothing and still succeed; bad ids are passed over.
    ASSERT_TRUE(
        store->insertRosterGroups(groupPage("12", {group(1, -5, "Top"), group(-2, 0, "x")})));
    // Member 5 is already known, and member 77 names group -1, so neither adds a member row: the
    // count stays at 2, for members 5 and 6.
    ASSERT_TRUE(store->insertRosterMembers(
        memberPage("12", {member(5, 7, "Li Lei"), member(77, -1, "No group")})));
    EXPECT_EQ(rosterCount("SELECT count(*) FROM rostergroup"), 5);
    EXPECT_EQ(rosterCount("SELECT count(*) FROM rostermember"), 2);
    // An empty roster id fails the whole call, unlike a bad group id, which only drops that one
    // entry.
    EXPECT_FALSE(store->insertRosterGroups(groupPage("", {group(20, 0, "x")})));
}

// One row of the increment rule, used for both groups and members. Statuses 1 and 2 write the
// entry whether or not it was stored; 3 and 0 remove a stored one; for an absent one, 3, 0 and an
// unknown value such as 7 write nothing.
struct StatusCase
{
    const char *label;
    bool stored;
    int status;
    bool rowAfter; // does the group or member row exist afterwards
    bool changed;  // was a stored row updated (name changed)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// StatusCase. Without it a failure would show the parameter as raw bytes instead of its label.
void PrintTo(const StatusCase &c, std::ostream *os)
{
    *os << c.label;
}

class RosterV2StatusTest : public RosterV2StoreTest,
                           public ::testing::WithParamInterface<StatusCase>
{
};

TEST_P(RosterV2StatusTest, GroupIncrementFollowsTheStatusRule)
{
    const StatusCase &c = GetParam();
    loadCompany();
    // Group 7 is in the loaded tree and 40 is not, so the same call exercises update or delete in
    // one case and insert or skip in the other.
    const int gid = c.stored ? 7 : 40;
    ASSERT_TRUE(store->updateRosterGroups("12", 500, {group(gid, 3, "Renamed", c.status, 4)}))
        << "an unknown status is passed over, not a failure";
    const std::string where = "FROM rostergroup WHERE rid = '12' AND gid = " + std::to_string(gid);
    EXPECT_EQ(rosterCount("SELECT count(*) " + where), c.rowAfter ? 1 : 0);
    if (c.rowAfter) {
        // The stored name was "Seven", so finding "Renamed" proves that the row was rewritten and
        // not merely left in place.
        EXPECT_EQ(rosterCount("SELECT count(*) " + where + " AND name = 'Renamed'"), 1);
    }
    if (c.stored && !c.rowAfter) {
        EXPECT_EQ(linksOf(5).count(7), 0u) << "a deleted group loses its links";
    }
}

TEST_P(RosterV2StatusTest, MemberIncrementFollowsTheStatusRule)
{
    const StatusCase &c = GetParam();
    loadCompany();
    // Member 6 is stored with a link to group 3, and 60 is unknown. Both are sent with group 3, so
    // a surviving member must end with exactly that link.
    const int mid = c.stored ? 6 : 60;
    // Members carry their status as text, whereas groups carry a number, hence the conversion.
    ASSERT_TRUE(
        store->updateMembers("12", 500, {member(mid, 3, "Renamed", std::to_string(c.status), 1)}));
    const std::string where = "FROM rostermember WHERE rid = '12' AND mid = " + std::to_string(mid);
    EXPECT_EQ(rosterCount("SELECT count(*) " + where), c.rowAfter ? 1 : 0);
    if (c.rowAfter) {
        EXPECT_EQ(rosterCount("SELECT count(*) " + where + " AND name = 'Renamed'"), 1);
        EXPECT_EQ(linksOf(mid), std::set<int>{3});
    } else {
        // Covers both ways to have no row: a deleted member must not leave links behind, and a
        // skipped one must not gain any.
        EXPECT_TRUE(linksOf(mid).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Rule, RosterV2StatusTest,
                         ::testing::Values(StatusCase{"stored_1_updates", true, 1, true, true},
                                           StatusCase{"stored_2_updates", true, 2, true, true},
                                           StatusCase{"stored_3_deletes", true, 3, false, false},
                                           StatusCase{"stored_0_deletes", true, 0, false, false},
                                           StatusCase{"absent_1_inserts", false, 1, true, true},
                                           StatusCase{"absent_2_inserts", false, 2, true, true},
                                           StatusCase{"absent_3_nothing", false, 3, false, false},
                                           StatusCase{"absent_0_skipped", false, 0, false, false},
                                           StatusCase{"absent_7_skipped", false, 7, false, false}),
                         [](const ::testing::TestParamInfo<StatusCase> &info) {
                             // The label becomes part of the test name, so labels must be unique
                             // and contain only letters, digits and underscores.
                             return info.param.label;
                         });

TEST_F(RosterV2StoreTest, MemberNewOrStoredUnderTwoGroupsKeepsBothLinks)
{
    loadCompany();
    // One increment holds two entries for the new member 50. The second must add a link and not
    // replace the one written a moment earlier by the first.
    ASSERT_TRUE(
        store->updateMembers("12", 600, {member(50, 7, "New", "1"), member(50, 9, "New", "1")}));
    EXPECT_EQ(linksOf(50), (std::set<int>{7, 9}));
    // A stored member's earlier links are replaced by exactly those of the increment.
    ASSERT_TRUE(
        store->updateMembers("12", 601, {member(6, 7, "Alice", "1"), member(6, 10, "Alice", "2")}));
    EXPECT_EQ(linksOf(6), (std::set<int>{7, 10}));
    // The same group twice in one increment is one link, not a failure.
    ASSERT_TRUE(
        store->updateMembers("12", 602, {member(6, 7, "Alice", "1"), member(6, 7, "Alice", "1")}));
    EXPECT_EQ(linksOf(6), std::set<int>{7});
}

TEST_F(RosterV2StoreTest, FailedWriteLeavesFileAndCachesUnchanged)
{
    loadCompany();
    // Reading before the failed write keeps a copy to compare with and gives the store a chance to
    // hold this list in memory.
    const RMemberListNew_t before = store->getMembersByRosterIdAndGroupId("12", 3, true);
    ASSERT_EQ(before.member_list.size(), 1u);
    // RAISE(ABORT) undoes only the statement that fired the trigger and leaves the transaction
    // open. Undoing the earlier change to member 6 is therefore the store's task, through a
    // rollback.
    runOnFile("CREATE TRIGGER refuse BEFORE INSERT ON rostergroupmember WHEN NEW.mid = 666 "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Member 6 comes first on purpose: its change is acceptable by itself and must still vanish
    // when the link of member 666 is refused.
    EXPECT_FALSE(store->updateMembers(
        "12", 700, {member(6, 3, "Changed", "1"), member(666, 3, "Refused", "1")}));
    EXPECT_EQ(rosterCount("SELECT count(*) FROM rostermember WHERE mid = 6 AND name = 'Alice'"), 1);
    EXPECT_EQ(rosterCount("SELECT count(*) FROM rostermember WHERE mid = 666"), 0);
    EXPECT_EQ(linksOf(6), std::set<int>{3});
    const RMemberListNew_t after = store->getMembersByRosterIdAndGroupId("12", 3, true);
    EXPECT_TRUE(after == before);
    // And a following write can begin: nothing was left open.
    EXPECT_TRUE(store->updateMembers("12", 701, {member(6, 3, "Changed", "1")}));
}

TEST_F(RosterV2StoreTest, WriteThenQueryReturnsFreshData)
{
    loadCompany();
    // These first reads matter as much as the later ones: they let the store fill its caches, so
    // the repeated reads after the writes would expose a stale answer.
    EXPECT_EQ(store->getMembersByRosterIdAndGroupId("12", 3, true).member_list.size(), 1u);
    EXPECT_EQ(
        store->getSubGroupsByRosterIdAndParentIdNoMember("12", 1, -1, false).group_list.size(), 3u);
    EXPECT_EQ(store->getAllMembers().at("12").member_list.size(), 3u);
    ASSERT_TRUE(store->updateMembers("12", 800, {member(61, 3, "Bob", "1")}));
    ASSERT_TRUE(store->insertRosterGroups(groupPage("12", {group(11, 1, "Eleven", 1, 9)})));
    // One added member and one added group raise each count by one: 1 to 2 in group 3, 3 to 4
    // below group 1, and 3 to 4 in the whole list, which counts links.
    EXPECT_EQ(store->getMembersByRosterIdAndGroupId("12", 3, true).member_list.size(), 2u);
    EXPECT_EQ(
        store->getSubGroupsByRosterIdAndParentIdNoMember("12", 1, -1, false).group_list.size(), 4u);
    EXPECT_EQ(store->getAllMembers().at("12").member_list.size(), 4u);
}

TEST_F(RosterV2StoreTest, NewestTimestampsCompareAsNumbersAndPerRoster)
{
    EXPECT_EQ(store->getTimeStampByType(RRtcDataBaseTableForRosterV2::eTimeStampGroup), 0);
    ASSERT_TRUE(store->insertRosters(books({{1, "One"}, {2, "Two"}})));
    // The pair 999 and 1000 is chosen because text comparison would rank "999" higher. The newest
    // over all rosters must be 1000.
    ASSERT_TRUE(store->insertRosterGroups(groupPage("1", {group(1, 0, "a")}, 999)));
    ASSERT_TRUE(store->insertRosterGroups(groupPage("2", {group(2, 0, "b")}, 1000)));
    ASSERT_TRUE(store->insertRosterMembers(memberPage("1", {member(1, 1, "x")}, 5000)));
    EXPECT_EQ(store->getTimeStampByType(RRtcDataBaseTableForRosterV2::eTimeStampGroup), 1000);
    EXPECT_EQ(store->getTimeStampByType(RRtcDataBaseTableForRosterV2::eTimeStampGroup, "1"), 999);
    EXPECT_EQ(store->getTimeStampByType(RRtcDataBaseTableForRosterV2::eTimeStampMember, "1"), 5000);
    // Roster 2 has no members, which gives 0, while a type that is neither group nor member gives
    // -1.
    EXPECT_EQ(store->getTimeStampByType(RRtcDataBaseTableForRosterV2::eTimeStampMember, "2"), 0);
    EXPECT_EQ(
        store->getTimeStampByType(static_cast<RRtcDataBaseTableForRosterV2::eTimeStampType>(2)),
        -1);
}

TEST_F(RosterV2StoreTest, UnfinishedRosterMakesTheCheckFailAndIsRemoved)
{
    ASSERT_TRUE(store->insertRosters(books({{1, "One"}, {2, "Two"}})));
    // True flags do not complete a roster: neither 1, named here, nor 2 passes the check, and the
    // failed check removes both rows.
    store->updateRosterFinishes("1", true, true, true);
    store->updateRosterFinishes("", true, true, true);
    EXPECT_FALSE(store->getAllRosterEnable());
    EXPECT_EQ(rosterCount("SELECT count(*) FROM roster"), 0);
    ASSERT_TRUE(store->insertRosters(books({{1, "One"}, {2, "Two"}})));
    store->updateRosterFinishes("1", false, false, false);
    store->updateRosterFinishes("2", false, false, false);
    EXPECT_TRUE(store->getAllRosterEnable());
    // The second call checks that the id list is rebuilt. Appending would give 1, 2, 1, 2 in the
    // probe below.
    EXPECT_TRUE(store->getAllRosterEnable());
    RRtcDataBaseTableForRosterV2Probe probe(*store);
    EXPECT_EQ(probe.rosterIds(), (std::vector<std::string>{"1", "2"})) << "rebuilt, not appended";
}

TEST_F(RosterV2StoreTest, RemoveRosterDeletesItsRowsOnly)
{
    loadCompany();
    ASSERT_TRUE(store->insertRosters(books({{13, "Other"}})));
    // Roster 13 reuses group id 1, which roster 12 also has. Deleting by group id alone would
    // remove this row too, and the remaining count would be 0 instead of 1.
    ASSERT_TRUE(store->insertRosterGroups(groupPage("13", {group(1, 0, "Top")})));
    EXPECT_TRUE(store->removeRoster("12"));
    // Removing a roster that was never stored counts as success.
    EXPECT_TRUE(store->removeRoster("999"));
    EXPECT_EQ(rosterCount("SELECT count(*) FROM rostergroup"), 1);
    EXPECT_EQ(rosterCount("SELECT count(*) FROM rostermember"), 0);
    EXPECT_EQ(rosterCount("SELECT count(*) FROM rostergroupmember"), 0);
}

TEST_F(RosterV2StoreTest, SubGroupsComeInDisplayOrderWithFirstChildAndMembers)
{
    loadCompany();
    // Parent -1 asks for the top level. It yields group 1, whose stored parent is 0.
    const auto top = store->getSubGroupsByRosterIdAndParentId("12", -1, false);
    ASSERT_EQ(top.size(), 1u);
    ASSERT_EQ(top[0].subGroups.size(), 1u);
    EXPECT_EQ(top[0].subGroups[0].curGroup.id, 1);
    EXPECT_EQ(top[0].subGroups[0].curGroup.parentId, 0);
    // The last argument asks for members. With false, the same group 3 comes back below with an
    // empty member list.
    const auto children = store->getSubGroupsByRosterIdAndParentId("12", 1, true);
    ASSERT_EQ(children.size(), 1u);
    std::vector<int> ids;
    for (const auto &c : children[0].subGroups)
        ids.push_back(c.curGroup.id);
    EXPECT_EQ(ids, (std::vector<int>{10, 3, 9})) << "ordered by orderNo, then id";
    const auto &three = children[0].subGroups[1];
    EXPECT_EQ(three.subGroup.id, 7) << "first child marker";
    EXPECT_EQ(children[0].subGroups[0].subGroup.id, -1) << "no child";
    ASSERT_EQ(three.curMembers.size(), 1u);
    EXPECT_EQ(three.curMembers[0].options.name, "Alice");
    EXPECT_EQ(three.curMembers[0].options.groupId, 3);
    EXPECT_TRUE(store->getSubGroupsByRosterIdAndParentId("12", 1, false)[0]
                    .subGroups[1]
                    .curMembers.empty());
}

TEST_F(RosterV2StoreTest, MembersOfAGroupSkipLinksWithStatusTwoAndCarryEveryField)
{
    loadCompany();
    ASSERT_TRUE(store->updateMembers("12", 900, {member(70, 9, "Gone link", "2")}));
    // Sets the status on the link itself, since the reader filters on the link. Member 70 must
    // then be missing from group 9.
    runOnFile("UPDATE rostergroupmember SET status = '2' WHERE mid = 70");
    ASSERT_TRUE(store->updateMembers("12", 901, {member(71, 9, "Kept", "1")}));
    const RMemberListNew_t nine = store->getMembersByRosterIdAndGroupId("12", 9, true);
    std::vector<int> mids;
    for (const auto &m : nine.member_list)
        mids.push_back(m.id);
    // Member 71 comes before 5 although its id is larger, which rules out ordering by id.
    EXPECT_EQ(mids, (std::vector<int>{71, 5})) << "in link order numbers";
    EXPECT_TRUE(store->getMembersByRosterIdAndGroupId("", 9, true).member_list.empty());
    // Filled by the all-member reader, the group cache still carries every field.
    ASSERT_TRUE(store->updateMembers("12", 902, {member(72, 10, "Fresh", "1")}));
    // The order of these two reads is the point: the list of all members runs first, so an entry
    // it leaves in the group cache must be as complete as one read for the group alone.
    store->getAllMembers();
    const RMemberListNew_t ten = store->getMembersByRosterIdAndGroupId("12", 10, true);
    ASSERT_EQ(ten.member_list.size(), 1u);
    EXPECT_EQ(ten.member_list[0].options.sculptureUrl, "pic72");
    EXPECT_EQ(ten.member_list[0].options.currentPage, "1");
    EXPECT_EQ(ten.member_list[0].options.status, "1");
}

TEST_F(RosterV2StoreTest, SearchEscapesWildcardsAndStaysInsideEachRoster)
{
    ASSERT_TRUE(store->insertRosters(books({{1, "One"}, {2, "Two"}})));
    ASSERT_TRUE(store->insertRosterGroups(groupPage("1", {group(3, 0, "Group of one")})));
    // Both rosters have a group 3, and member id 5 also exists in both. A join on the id alone
    // would attach "Group of two" to Lily or add a wrong hit.
    ASSERT_TRUE(store->insertRosterGroups(
        groupPage("2", {group(3, 0, "Group of two"), group(4, 0, "Four")})));
    ASSERT_TRUE(store->insertRosterMembers(
        memberPage("1", {member(5, 3, "Lily"), member(6, 3, "100% sure"), member(7, 3, "a_b"),
                         member(8, 3, "axb"), member(9, 3, "ALIce")})));
    ASSERT_TRUE(store->insertRosterMembers(memberPage("2", {member(5, 4, "Someone else")})));
    // This name contains "li" but has status 2, so the search must leave it out.
    ASSERT_TRUE(store->updateMembers("1", 1, {member(10, 3, "li but gone", "2")}));

    // Sorts the names so that this test depends on which members are found, not on their order.
    auto names = [](const RSearchMemberInfo_t &info) {
        std::vector<std::string> out;
        for (const auto &m : info.members)
            out.push_back(m.options.name);
        std::sort(out.begin(), out.end());
        return out;
    };
    // There is one result entry per roster, even for a roster without a hit, so index 1 exists and
    // is empty. "ALIce" is found because the match ignores case.
    const RSearchMembers_t li = store->searchMembers("li");
    ASSERT_EQ(li.searchInfos.size(), 2u);
    EXPECT_EQ(names(li.searchInfos[0]), (std::vector<std::string>{"ALIce", "Lily"}));
    EXPECT_TRUE(li.searchInfos[1].members.empty());
    ASSERT_FALSE(li.searchInfos[0].members.empty());
    ASSERT_EQ(li.searchInfos[0].members[0].groups.size(), 1u);
    EXPECT_EQ(li.searchInfos[0].members[0].groups[0].name, "Group of one")
        << "the group of the member's own roster only";

    // Unescaped, % would match all names and _ any name with at least one character. Escaped, each
    // finds only the name that really contains it; "axb" is there to catch a wrong match for "_".
    EXPECT_EQ(names(store->searchMembers("%").searchInfos[0]),
              std::vector<std::string>{"100% sure"});
    EXPECT_EQ(names(store->searchMembers("_").searchInfos[0]), std::vector<std::string>{"a_b"});
    EXPECT_EQ(names(store->searchMembers("'; DROP TABLE rostermember; --").searchInfos[0]),
              std::vector<std::string>{});
    // Five members from the first page, one from roster 2 and the later member 10 make seven rows.
    EXPECT_EQ(rosterCount("SELECT count(*) FROM rostermember"), 7);
}

// Found members come in the order of their links' numbers, a link without a number first,
// each link with its own group, and a link to a group the book does not hold without one.
TEST_F(RosterV2StoreTest, SearchOrdersByTheLinksNumberAndJoinsEachLinksGroup)
{
    ASSERT_TRUE(store->insertRosters(books({{1, "One"}})));
    ASSERT_TRUE(store->insertRosterGroups(
        groupPage("1", {group(3, 0, "Three", 1, 1), group(4, 3, "Four", 1, 2)})));
    ASSERT_TRUE(store->insertRosterMembers(
        memberPage("1", {member(5, 3, "li twenty", "1", 20), member(6, 3, "li ten", "1", 10),
                         member(7, 3, "li none", "1", 40), member(8, 3, "li both", "1", 5),
                         member(8, 4, "li both", "1", 30), member(9, 77, "li lost", "1", 25),
                         member(10, 3, "li tie b", "1", 10), member(11, 3, "nobody", "1", 1)})));
    // Member 7 was loaded with number 40, which would put it last. SQLite sorts NULL before
    // numbers, so it now comes first and its number reads as 0.
    rosterCount("UPDATE rostergroupmember SET orderno = NULL WHERE mid = 7");

    const RSearchMembers_t found = store->searchMembers("li");
    ASSERT_EQ(found.searchInfos.size(), 1u);
    std::vector<std::string> order;
    for (const auto &m : found.searchInfos[0].members) {
        // A dash marks a hit without a group, as for member 9, whose link names group 77 that
        // roster 1 does not have.
        std::string group = m.groups.empty() ? "-" : m.groups[0].name;
        EXPECT_LE(m.groups.size(), 1u);
        order.push_back(std::to_string(m.id) + "/" + std::to_string(m.options.orderno) + "/" +
                        group);
    }
    // Member 8 appears twice, at 5 and at 30, because each link is a separate hit. Members 6 and
    // 10 share number 10 and come in id order.
    EXPECT_EQ(order,
              (std::vector<std::string>{"7/0/Three", "8/5/Three", "6/10/Three", "10/10/Three",
                                        "5/20/Three", "9/25/-", "8/30/Four"}));
    ASSERT_EQ(found.searchInfos[0].members.size(), 7u);
    const auto &both = found.searchInfos[0].members[1];
    ASSERT_EQ(both.groups.size(), 1u);
    EXPECT_EQ(both.groups[0].id, 3);
    EXPECT_EQ(both.groups[0].parentId, 0);
    // The group of a hit is given in its group list; the groupId option keeps its default value
    // and must not be read for this.
    EXPECT_EQ(both.options.groupId, RRosterMemberNewOptions_t().groupId);
    EXPECT_EQ(found.searchInfos[0].members.back().groups[0].parentId, 3);
}

TEST_F(RosterV2StoreTest, OwnPathsLevelsAndSubLimit)
{
    loadCompany();
    Zq::RAppBusiness::RRtcDataBaseTableForRosterV2Probe probe(*store);
    store->setMySuid(5);
    RAddrBookLimitOptions_t limits;
    limits.scope = 2;
    limits.sub.level = 1;
    EXPECT_TRUE(store->setRosterLimitOptions(limits));
    // The return value tells whether the options changed, so setting the same ones again gives
    // false.
    EXPECT_FALSE(store->setRosterLimitOptions(limits));
    EXPECT_EQ(probe.myGroups().at("12"), (std::vector<int>{7, 9}));
    // A path runs from the root marker 0 down to the own group, and the level is the index of its
    // last entry: 0, 1, 3, 7 gives level 3.
    EXPECT_EQ(probe.myPaths().at("12-7").paths, (std::vector<int>{0, 1, 3, 7}));
    EXPECT_EQ(probe.myPaths().at("12-7").level, 3);
    EXPECT_EQ(probe.myPaths().at("12-9").paths, (std::vector<int>{0, 1, 9}));
    // Own groups 7 and 9 have levels 3 and 2. Group 9 comes last, so the limit is 2 + 1 = 3, not 3
    // + 1 = 4.
    EXPECT_EQ(probe.subMaxLevel(), 3) << "the last own group decides: level 2 + 1";
    EXPECT_EQ(probe.level("12", 0), 0);
    EXPECT_EQ(probe.level("99", 3), -1);
    // Under scope 1 the stored depth limit goes back to -1, meaning none, although sub.level is
    // still 1.
    limits.scope = 1;
    ASSERT_TRUE(store->setRosterLimitOptions(limits));
    EXPECT_EQ(probe.subMaxLevel(), -1);
}

TEST_F(RosterV2StoreTest, OwnPathEndsAtAMissingParentAndOnACycle)
{
    ASSERT_TRUE(store->insertRosters(books({{12, "Company"}})));
    // 30 hangs under a group that is not stored; 20 and 21, and 40 and 41, are each other's
    // parents.
    ASSERT_TRUE(store->insertRosterGroups(
        groupPage("12", {group(30, 3, "Thirty"), group(20, 21, "A"), group(21, 20, "B"),
                         group(40, 41, "C"), group(41, 40, "D")})));
    ASSERT_TRUE(store->insertRosterMembers(
        memberPage("12", {member(5, 20, "Me"), member(5, 30, "Me"), member(6, 21, "Other")})));
    Zq::RAppBusiness::RRtcDataBaseTableForRosterV2Probe probe(*store);
    store->setMySuid(5);
    RAddrBookLimitOptions_t limits;
    limits.scope = 2;
    limits.sub.level = 1;
    limits.upper.level = 5;
    ASSERT_TRUE(store->setRosterLimitOptions(limits));
    // The missing parent 3 is kept as the first entry although it has no row, so this path does
    // not start with 0.
    EXPECT_EQ(probe.myPaths().at("12-30").paths, (std::vector<int>{3, 30}));
    EXPECT_EQ(probe.myPaths().at("12-30").level, 1);
    // From 20 the walk goes up to 21, whose parent is 20 again. It stops at the repeat, leaving
    // each group in the path once.
    EXPECT_EQ(probe.myPaths().at("12-20").paths, (std::vector<int>{21, 20}));
    EXPECT_EQ(probe.level("12", 40), -1) << "a walk round a cycle ends";
    EXPECT_EQ(probe.level("12", 99), -1) << "a group without a row ends the walk";
    // The limited member walk starts inside the cycle (the upper group is 21) and ends.
    const auto members = store->getAllMembers();
    std::set<int> ids;
    for (const auto &m : members.at("12").member_list)
        ids.insert(m.id);
    EXPECT_EQ(ids, (std::set<int>{5, 6}));
    store->getRostersTreeData();
}

// For the path 0, 10, 20, 30 with last index 3, the expected index is the larger of 3 minus level
// and limit, and not below 0; -1 leaves that side out. Level 2 with limit 0 gives the larger of 1
// and 0, so index 1 and group 10. Level 5 would give -2 and becomes 0.
struct UpperCase
{
    int level;
    int limit;
    int index;
    int gid;
};

class RosterV2UpperTest : public RosterV2StoreTest, public ::testing::WithParamInterface<UpperCase>
{
};

TEST_P(RosterV2UpperTest, UpperGroupOfPathZeroTenTwentyThirty)
{
    const UpperCase &c = GetParam();
    RAddrBookLimitOptions_t limits;
    limits.scope = 2;
    limits.upper.level = c.level;
    limits.upper.limit = c.limit;
    store->setRosterLimitOptions(limits);
    Zq::RAppBusiness::RRtcDataBaseTableForRosterV2Probe probe(*store);
    // The path is set directly and no groups are stored, so only the choice of the upper group is
    // tested, not the building of paths.
    probe.setPath("12-30", {0, 10, 20, 30});
    const Zq::UpperMaxGroupInfo info = probe.upperMax("12-30");
    EXPECT_EQ(info.upperIndex, c.index);
    EXPECT_EQ(info.upperMaxGid, c.gid);
}

INSTANTIATE_TEST_SUITE_P(Limits, RosterV2UpperTest,
                         ::testing::Values(UpperCase{1, -1, 2, 20}, UpperCase{-1, 1, 1, 10},
                                           UpperCase{1, 2, 2, 20}, UpperCase{0, 3, 3, 30},
                                           UpperCase{5, -1, 0, 0}, UpperCase{-1, -1, 0, 0},
                                           UpperCase{2, 0, 1, 10}, UpperCase{0, 0, 3, 30}));

// A service answer whose groups form one chain tens of thousands deep (garbage, or hostile)
// must not overflow the stack of the thread that builds the tree or the member list: the walks
// stop at a depth no real book reaches and keep what lies above it.
TEST_F(RosterV2StoreTest, TreeAndMemberWalksStopOnAChainTooDeepForAnyBook)
{
    constexpr int kChain = 50000;
    ASSERT_TRUE(store->insertRosters(books({{12, "Company"}})));
    std::vector<RRosterGroupNew_t> chain;
    // Group i has parent i - 1, so group 1 hangs under 0 as the only top group and each later
    // group is one step deeper.
    for (int i = 1; i <= kChain; ++i)
        chain.push_back(group(i, i - 1, "G" + std::to_string(i)));
    ASSERT_TRUE(store->insertRosterGroups(groupPage("12", chain)));
    ASSERT_TRUE(store->insertRosterMembers(
        memberPage("12", {member(5, 1, "Me"), member(6, 2, "Near"), member(7, kChain, "Deep")})));

    const RRostersTreeData_t tree = store->getRostersTreeData();
    const auto &top = tree.datas.at("12");
    ASSERT_EQ(top.child.count("1"), 1u);
    int depth = 0;
    const auto *node = &top.child.at("1");
    // Goes down with a pointer in a loop, since recursion here would risk the same stack overflow
    // that the test guards against. The whole chain would take 49999 steps from group 1.
    while (node->child.size() == 1) {
        node = &node->child.begin()->second;
        ++depth;
    }
    EXPECT_GT(depth, 100) << "a deep but bounded part of the chain is kept";
    EXPECT_LT(depth, kChain - 1) << "the walk stopped before the end of the chain";
    EXPECT_EQ(top.child.at("1").child.at("2").members.member_list.size(), 1u);

    // The limited member list walks down from the own group the same way.
    store->setMySuid(5);
    RAddrBookLimitOptions_t limits;
    limits.scope = 1;
    ASSERT_TRUE(store->setRosterLimitOptions(limits));
    const auto members = store->getAllMembers();
    std::set<int> ids;
    for (const auto &m : members.at("12").member_list)
        ids.insert(m.id);
    // Starting from own group 1, the walk reaches member 6 in group 2 but not member 7 at the far
    // end of the chain.
    EXPECT_EQ(ids, (std::set<int>{5, 6}));
}

TEST_F(RosterV2StoreTest, TreeListsTopGroupsTheirSubtreesAndTextOrderedKeys)
{
    loadCompany();
    const RRostersTreeData_t tree = store->getRostersTreeData();
    ASSERT_EQ(tree.rosters.list.size(), 1u);
    const auto &top = tree.datas.at("12");
    EXPECT_EQ(top.groups.group_list.size(), 1u);
    ASSERT_EQ(top.child.size(), 1u);
    const auto &one = top.child.at("1");
    std::vector<std::string> keys;
    for (const auto &entry : one.child)
        keys.push_back(entry.first);
    // Children are keyed by the id as text, so "10" sorts before "3". Display order is not kept in
    // these keys.
    EXPECT_EQ(keys, (std::vector<std::string>{"10", "3", "9"}));
    EXPECT_EQ(one.child.at("3").child.at("7").members.member_list.size(), 1u);
    EXPECT_EQ(one.child.at("9").members.member_list.at(0).options.name, "Li Lei");
}

TEST_F(RosterV2StoreTest, TreeUnderAnUpperLimitStartsAtTheUpperGroup)
{
    loadCompany();
    store->setMySuid(6); // Alice, in group 3 (path 0, 1, 3)
    RAddrBookLimitOptions_t limits;
    limits.scope = 2;
    // Upper level 0 means no step above the own group: path 0, 1, 3 has last index 2, which
    // selects group 3. Sub level 1 then allows levels up to 2 + 1 = 3, the level of group 7.
    limits.upper.level = 0;
    limits.sub.level = 1;
    ASSERT_TRUE(store->setRosterLimitOptions(limits));
    const RRostersTreeData_t tree = store->getRostersTreeData();
    const auto &top = tree.datas.at("12");
    ASSERT_EQ(top.groups.group_list.size(), 1u);
    EXPECT_EQ(top.groups.group_list[0].id, 3);
    // Group 3 is stored under parent 1 but is shown with parent 0, because it acts as the top of
    // the limited tree.
    EXPECT_EQ(top.groups.group_list[0].parentId, 0);
    ASSERT_EQ(top.child.size(), 1u);
    const auto &three = top.child.at("3");
    ASSERT_EQ(three.child.count("7"), 1u);
    EXPECT_TRUE(three.child.at("7").groups.group_list.empty()) << "level 3 is the deepest offered";
    const auto members = store->getAllMembers();
    ASSERT_EQ(members.count("12"), 1u);
    std::set<int> ids;
    for (const auto &m : members.at("12").member_list)
        ids.insert(m.id);
    // Member 5 is included through group 7, below group 3. The link to group 9 lies outside the
    // limited part.
    EXPECT_EQ(ids, (std::set<int>{5, 6})) << "only the members below the upper group";
}

TEST_F(RosterV2StoreTest, AllMemberListsOneEntryPerLinkOrPerMember)
{
    loadCompany();
    ASSERT_TRUE(store->insertRosters(books({{9, "Nine"}})));
    const auto all = store->getAllMembers();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.begin()->first, "12") << "keys compare as text";
    EXPECT_EQ(all.at("12").member_list.size(), 3u);
    // A roster without members keeps its key with an empty list, so a caller can look it up
    // without a special case.
    EXPECT_TRUE(all.at("9").member_list.empty());
    const auto unique = store->getAllMembersNoDuplicates();
    EXPECT_EQ(unique.at("12").member_list.size(), 2u);
}

TEST_F(RosterV2StoreTest, ListingsReadTheRosterTable)
{
    loadCompany();
    // Empties what the store holds in memory while the stored rows remain, so the listings that
    // follow have to come from the file.
    store->clearData();
    EXPECT_EQ(store->getAllRosterId(), std::vector<std::string>{"12"});
    const RRosterListNew_t list = store->getRosters(true);
    ASSERT_EQ(list.list.size(), 1u);
    EXPECT_EQ(list.list[0].name, "Company");
    const auto groups = store->getAllGroups();
    ASSERT_EQ(groups.count("12"), 1u);
    EXPECT_EQ(groups.at("12").group_list.front().id, 1) << "ordered by parent id";
    // Unlike getAllGroups, this reader finds nothing after clearData, even though the group rows
    // are still stored.
    EXPECT_TRUE(store->getGroupsByRosterId("12").group_list.empty());
}

} // namespace

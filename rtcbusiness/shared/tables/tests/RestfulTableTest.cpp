/*
 * Checks RRazuvodarRestfulTable, the store of server answers, by writing records into a fresh
 * table and reading them back through its selectors. The first tests cover version numbers and the
 * rule that a failed answer must not overwrite a good record. The later ones build small rosters
 * with the helpers below and check group trees, group membership and parent chains. The last test
 * is one long sequence on a single table, so its counts depend on the steps before them.
 */
#include "rtcbusiness/shared/tables/RRazuvodarRestfulTable.h"

#include <gtest/gtest.h>

using namespace Zq::RRtc;

namespace {

// An empty name falls back to the id, so a group made without a name still has readable text.
slothjson::RRosterGroup_t group(const std::string &id, const std::string &pid,
                                const std::string &name = "")
{
    slothjson::RRosterGroup_t g;
    g.groupId = id;
    g.pid = pid;
    g.name = name.empty() ? id : name;
    return g;
}

// The groups get an empty parent id on purpose: a parent seen later on a stored member can only
// have come from the roster.
slothjson::RRosterMember_t member(const std::string &id, std::vector<std::string> groups,
                                  int status = 1)
{
    slothjson::RRosterMember_t m;
    m.member_id = id;
    m.options.status = status;
    for (const auto &g : groups)
        m.groups.push_back(group(g, ""));
    return m;
}

std::vector<std::string> ids(const std::list<std::string> &l)
{
    return std::vector<std::string>(l.begin(), l.end());
}

} // namespace

TEST(RestfulTable, VersionsAndCheckRecord)
{
    RRazuvodarRestfulTable t;
    EXPECT_EQ(t.selectLoginRestfulVersion(), 3);
    EXPECT_EQ(t.checkVersion().version, "");
    // clear() is what brings the "v2" record version in; the login version stays 3 because no
    // domains were stored.
    t.clear();
    EXPECT_EQ(t.checkVersion().version, "v2");
    EXPECT_EQ(t.selectLoginRestfulVersion(), 3);
    slothjson::RSandripDoamins_t d;
    d.version = "v2";
    t.updateDomains(d);
    EXPECT_EQ(t.selectLoginRestfulVersion(), 2);
    // The version text is matched by case: "v2" gives 2, while "V2" is not recognised and gives 0.
    d.version = "V2";
    t.updateDomains(d);
    EXPECT_EQ(t.selectLoginRestfulVersion(), 0);
    t.updateLoginRestfulVersion(3);
    // The value written through the login setter is also what the meeting selector answers.
    EXPECT_EQ(t.selectMeetingRestfulVersion(), 3);
    EXPECT_EQ(t.selectLiveOption("https://w").watchAddr, "https://w");
}

TEST(RestfulTable, FailedAnswersKeepGoodRecords)
{
    RRazuvodarRestfulTable t;
    slothjson::RSandripGetSystemConfigRsp_t good;
    good.result.code = "200";
    good.configPlatformUrls = "https://a.example";
    EXPECT_EQ(t.updateSystemConfigRspIfSuccess(good), 0);
    slothjson::RSandripGetSystemConfigRsp_t failed;
    failed.result.code = "808";
    EXPECT_EQ(t.updateSystemConfigRspIfSuccess(failed), -1);
    EXPECT_EQ(t.selectSystemConfigRsp().configPlatformUrls, "https://a.example");
    slothjson::RDictionaryInfo_t empty;
    // A success flag alone is not enough: a dictionary answer without content is refused with -1.
    empty.result.isSuccess = true;
    EXPECT_EQ(t.updateDictionaryInfoRspIfSuccess(empty), -1);
    slothjson::RRosterGroupMember_Response_t noMember;
    noMember.result.code = "200";
    EXPECT_EQ(t.updateRosterGroupMemberRspIfSuccess(noMember), -1);
    // A read-change-store step under the lock.
    t.modify([](RRazuvodarRestfulTable::Records &r) { r.loginRsp.exclusiveConf += "x"; });
    t.modify([](RRazuvodarRestfulTable::Records &r) { r.loginRsp.exclusiveConf += "y"; });
    EXPECT_EQ(t.selectLoginRsp().exclusiveConf, "xy");
}

TEST(RestfulTable, SubGroupsInDepthFirstOrderAndCycles)
{
    slothjson::RRoster_t roster;
    // D is stored before B, so it comes first among the children of A; C follows its parent B,
    // giving A, D, B, C.
    roster.groups = {group("A", ""), group("D", "A"), group("B", "A"), group("C", "B")};
    std::list<std::string> out;
    RRazuvodarRestfulTable::selectAllSubGroupId("A", out, roster);
    EXPECT_EQ(ids(out), (std::vector<std::string>{"A", "D", "B", "C"}));
    roster.groups = {group("A", ""), group("B", "A"), group("C", "B"), group("D", "A")};
    out.clear();
    RRazuvodarRestfulTable::selectAllSubGroupId("A", out, roster);
    EXPECT_EQ(ids(out), (std::vector<std::string>{"A", "B", "C", "D"}));
    // X and Y are each other's parent. The walk must stop at a group it has already listed, or it
    // would never end.
    roster.groups = {group("X", "Y"), group("Y", "X")};
    out.clear();
    RRazuvodarRestfulTable::selectAllSubGroupId("X", out, roster);
    EXPECT_EQ(ids(out), (std::vector<std::string>{"X", "Y"}));
}

TEST(RestfulTable, MembersOfGroupsAndParentChains)
{
    RRazuvodarRestfulTable t;
    slothjson::RRosters_Response_t rosters;
    slothjson::RRoster_t r;
    r.roster_options.roster_id = "r1";
    r.groups = {group("A", ""), group("B", "A"), group("C", "B")};
    rosters.rosters.rosters = {r};
    t.updateRosters(rosters);
    slothjson::RMemberList_t members;
    members.member_list = {member("m1", {"B", "C"}), member("m2", {"A"})};
    t.updateRosterMembers("r1", members);
    // The same list is written twice to show that members are merged by id: the count stays 2, not
    // 4.
    t.updateRosterMembers("r1", members);
    EXPECT_EQ(t.selectAllMembers().member_list.size(), 2u);
    EXPECT_EQ(t.selectAllMembers().member_list[0].groups[0].pid,
              "A"); // takes the roster group's fields
    const auto all = t.selectAllMembersByGroupId("r1", "A", 0);
    EXPECT_EQ(all.size(), 3u); // m2 once for A, m1 for B and for C
    // Without "All" only direct members count: A has m2 alone, B has m1 alone.
    EXPECT_EQ(t.selectMembersByGroupId("r1", "A", 0).member_list.size(), 1u);
    EXPECT_EQ(t.selectMembersByGroupId("r1", "B", 0).member_list.size(), 1u);
    // For a group the roster does not have, the Top variant answers both members of the roster,
    // once each.
    EXPECT_EQ(t.selectAllMembersByGroupIdTop("r1", "zzz", 0).size(), 2u);
    EXPECT_TRUE(t.selectAllMembersByGroupId("nope", "A", 0).empty());

    slothjson::RMemberList_t inC;
    inC.member_list = {member("m3", {"C"})};
    t.updateRosterMembers("r1", inC);
    // The chain starts at the member's own group and climbs: C has parent B, B has parent A, and A
    // has none.
    const auto chain = t.selectMemebeGroupByMemberId("m3");
    std::vector<std::string> got;
    for (const auto &g : chain.groups)
        got.push_back(g.groupId + "<" + g.pid);
    EXPECT_EQ(got, (std::vector<std::string>{"C<B", "B<A", "A<"}));

    // Status 0 takes the member out, so three members become two; status 1 for the unknown m9 adds
    // it.
    t.updateMember("r1", member("m2", {"A"}, 0), 0);
    EXPECT_EQ(t.selectAllMembers().member_list.size(), 2u);
    t.updateMember("r1", member("m9", {"A"}, 1), 0);
    EXPECT_EQ(t.selectAllMembers().member_list.size(), 3u);
    t.updateMember("r1", member("m9", {"A"}, 1), 1); // terminal rosters: none named r1
    t.removeMember("r1", "m9", 0);
    EXPECT_EQ(t.selectAllMembers().member_list.size(), 2u);

    slothjson::RRosterList_t list;
    slothjson::RRosterOptions_t renamed, added;
    renamed.roster_id = "r1";
    renamed.roster_name = "book";
    added.roster_id = "r2";
    // A roster list updates the options only: r1 takes the new name and keeps its two members, and
    // the unknown r2 is added without groups.
    list.roster_list = {renamed, added};
    t.updateRosters(list);
    const auto stored = t.selectRosters();
    ASSERT_EQ(stored.rosters.rosters.size(), 2u);
    EXPECT_EQ(stored.rosters.rosters[0].roster_options.roster_name, "book");
    EXPECT_EQ(stored.rosters.rosters[0].members.size(), 2u);
    EXPECT_TRUE(stored.rosters.rosters[1].groups.empty());
}

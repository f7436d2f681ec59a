// Edge cases of the RTC message types that depend on their own schemas:
// kinds that differ from what a key suggests, unusual defaults, keys with a
// trailing blank or differing only in case, equality, assignment that also
// copies the flags, alias types and the self-nesting maps.

#include "messages/tests/RtcTypesTestSupport.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

// Names the main program gives to records of the RTC library.
#include "messages/RConfProperty_t.h"
#include "messages/RInviteUIOption_t.h"
#include "messages/RRestfulHead_t.h"
#include "messages/RRosterGroupsOptions_t.h"
#include "messages/RRosterPageOptions_t.h"

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

using rtctest::dumpOf;
using namespace slothjson;

namespace {

// Exercises what the record types do beyond plain defaults: loading into a record that already
// holds data, leaving members out, copying the per-member flags, comparing, nesting and encoding.
// Most tests build a record, pass it through the library's load or dump calls and compare the
// resulting text or members. The equality checks are table-driven instead: this type pairs a name
// with a function that carries its own expectations, and one parameterised test runs them all. A
// record's members come with has_ flags, set by loading, and skip_ flags, which suppress output,
// and much of the file settles which operations respect or carry them. The last part compares the
// main program's records with the RTC library's.
struct Case
{
    // Becomes the last part of the test's name, so it must be unique in its table and use only
    // letters, digits and underscores.
    std::string name;
    // Returns nothing; a case reports its outcome through the expectations it makes while running.
    std::function<void()> run;
};

// Test names show the case, not the bytes of the parameter.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

// A named function, not a lambda, so that any table of Case rows can be instantiated with it.
std::string caseName(const ::testing::TestParamInfo<Case> &info)
{
    return info.param.name;
}

// ---------------------------------------------------------------------------
// Wide integers keep their value through a dump and a load.

TEST(RtcTypesWideIntegers, SurviveDumpAndLoad)
{
    RRtcSDKZQTemplateLayout_t t;
    // 2^53 + 1 is 9007199254740993, the first whole number a double can't hold. If the value
    // passed through a double on the way, it would come back as 9007199254740992 and the
    // comparison would fail.
    t.templateid = (int64_t(1) << 53) + 1;
    RRtcSDKZQTemplateLayout_t back;
    ASSERT_TRUE(slothjson::load_from_string(dumpOf(t), back));
    EXPECT_EQ(back.templateid, t.templateid);

    RStartScreenShare_t s;
    // Needs 39 bits. Cut to 32 it would be 0xffffffff, so a narrow member or a narrow read would
    // show.
    s.sharehwnd = 0x7fffffffffLL;
    RStartScreenShare_t sback;
    ASSERT_TRUE(slothjson::load_from_string(dumpOf(s), sback));
    EXPECT_EQ(sback.sharehwnd, s.sharehwnd);

    RGroupMeetingRoomInfo_t g;
    // Above the signed 32-bit limit of 2147483647 but within the unsigned one. Written as a signed
    // int it would appear as -294967296, which is why the test looks at the text itself.
    g.groupId = 4000000000u;
    EXPECT_NE(dumpOf(g).find("\"groupId\":4000000000"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Decoding lists and maps adds to what a record already holds.

TEST(RtcTypesAppend, ListsAndMapsKeepWhatTheyHeld)
{
    RLockVideoOptions_t v;
    // The element held beforehand is what tells appending apart from replacing: the load below has
    // to leave 1 in front of 3 and 5.
    v.videoids = {1};
    EXPECT_FALSE(
        slothjson::load_from_string(R"({"videoids":[3,5],"videopris":[1,"2"],"islock":true})", v));
    // A failed load is not rolled back. The ids read before the failure stay, so a caller that
    // gets false holds a partly changed record.
    EXPECT_EQ(v.videoids, (std::vector<int>{1, 3, 5}));
    // The first element was accepted before the string "2" was refused in a list of numbers.
    EXPECT_EQ(v.videopris, (std::vector<int>{1}));
    // The text says true, but decoding stopped at videopris and never got to this member.
    EXPECT_FALSE(v.islock);

    RAppConfigGroup_t g;
    ASSERT_TRUE(slothjson::load_from_string(R"({"modules":{"b":{"name":"old"}}})", g));
    // Loads a second text into the same record. "b" is in both texts and "a" is new, so the map
    // ends up with two entries, not three.
    ASSERT_TRUE(slothjson::load_from_string(R"({"modules":{"b":{"type":"t"},"a":{}}})", g));
    ASSERT_EQ(g.modules.size(), 2u);
    // A map entry is replaced by a freshly decoded value, not merged.
    EXPECT_EQ(g.modules.at("b").name, "");
    // Taken from the second text, while the name from the first one is gone: the entry was decoded
    // from scratch.
    EXPECT_EQ(g.modules.at("b").type, "t");
    // "a" comes out ahead of "b" although it arrived last, since entries are written in key order.
    EXPECT_EQ(dumpOf(g),
              R"({"modules":{"a":{"name":"","type":"","options":{"options":{}},"child":{}},)"
              R"("b":{"name":"","type":"t","options":{"options":{}},"child":{}}}})");
}

// ---------------------------------------------------------------------------
// Skip flags leave members out; nested records still write their key.

TEST(RtcTypesSkip, SkippedMembersAreLeftOut)
{
    RMessageIntsString_t m;
    m.skip_vvalue = true;
    EXPECT_EQ(dumpOf(m), R"({"ivalue":0,"iivalue":0,"iiivalue":0})");

    RShareOperate_t s;
    // Sets the skip flag on each of the nine members of configure. The key must still appear, with
    // an empty object, because the flags belong to the inner members and not to configure itself.
    s.configure.skip_avtype = s.configure.skip_sharedaudio = s.configure.skip_isPauseSendDualVideo =
        true;
    s.configure.skip_isAllowMark = s.configure.skip_allow_share_actor =
        s.configure.skip_shareLimitTimes = true;
    s.configure.skip_isWaterMark = s.configure.skip_framerate = s.configure.skip_profiletype = true;
    EXPECT_NE(dumpOf(s).find(R"("configure":{})"), std::string::npos);

    RTermListRsp_t t;
    // Here the flag sits on the outer record's own member, so the key disappears along with its
    // value.
    t.skip_termInfos = true;
    EXPECT_EQ(
        dumpOf(t),
        R"({"chair_stermid":0,"dualvideo_stermid":0,"result":{"isok":false,"error":{"cur_error":0,)"
        R"("brief_reason":"","detail_reason":""}}})");

    RBeforeJoiningInfos_t b;
    b.skip_sdkinofs = true;
    // rfind with a start position of 0 can match only at the very beginning, so this is a "starts
    // with" test. With sdkinofs skipped, otherinfos has to be the first key.
    EXPECT_EQ(dumpOf(b).rfind(R"({"otherinfos":{)", 0), 0u);
}

// ---------------------------------------------------------------------------
// Assignment copies values only, except in the layout options document,
// whose assignment carries the flags too. Copy construction always does.

TEST(RtcTypesAssignment, PlainAssignmentKeepsTargetFlags)
{
    RResult_t decoded;
    // isok is given as the number 1, and the load accepts it as true. The load also sets the has_
    // flags at both levels, giving the assignments below something to carry or leave behind.
    ASSERT_TRUE(slothjson::load_from_string(R"({"isok":1,"error":{"cur_error":5}})", decoded));
    RResult_t assigned;
    assigned = decoded;
    EXPECT_TRUE(assigned.isok);
    EXPECT_EQ(assigned.error.cur_error, 5);
    // False although the source's flag is true. Code that needs to know which members arrived must
    // ask the record that was loaded, or a copy constructed from it.
    EXPECT_FALSE(assigned.has_isok);
    EXPECT_FALSE(assigned.error.has_cur_error);

    // Copy construction, unlike the assignment above, brings the flags along, including those of
    // the nested error.
    RResult_t copied(decoded);
    EXPECT_TRUE(copied.has_isok);
    EXPECT_TRUE(copied.error.has_cur_error);

    // A move is an assignment too: the data moves, the flags stay the target's.
    RResult_t moved;
    // Set by hand before the move so that the outcome is telling: the flag survives as the
    // target's own, while error.has_cur_error, left unset here, stays false although the source
    // has it set.
    moved.has_isok = true;
    moved = std::move(copied);
    EXPECT_TRUE(moved.isok);
    EXPECT_EQ(moved.error.cur_error, 5);
    EXPECT_TRUE(moved.has_isok);
    EXPECT_FALSE(moved.error.has_cur_error);

    RRoomInfo_t room;
    ASSERT_TRUE(slothjson::load_from_string(R"({"roomId":"r","tranPower":4})", room));
    // Assigning a fresh record resets the values, tranPower going from 4 back to its default of 1,
    // but it does not clear the flags. A record reused this way still claims that roomId was
    // loaded.
    room = RRoomInfo_t();
    EXPECT_EQ(room.roomId, "");
    EXPECT_EQ(room.tranPower, 1);
    EXPECT_TRUE(room.has_roomId);
}

// Source and target start with different flags, so the test can tell copying from merging: flags
// set in the source must arrive, and a flag set only in the target must go.
TEST(RtcTypesAssignment, LayoutOptionsAssignmentCopiesFlags)
{
    RRtcLayoutConfig_t source;
    ASSERT_TRUE(slothjson::load_from_string(R"({"rectState":7,"poll":{"duration":5}})", source));
    source.skip_margin = true;
    RRtcLayoutConfig_t target;
    target.skip_lecture = true;
    target = source;
    EXPECT_EQ(target.rectState, 7);
    EXPECT_TRUE(target.has_rectState);
    EXPECT_TRUE(target.has_poll);
    // The flags of the nested record travel too, not just those of the outer one.
    EXPECT_TRUE(target.poll.has_duration);
    EXPECT_FALSE(target.has_margin);
    EXPECT_TRUE(target.skip_margin);
    // Was true before the assignment. The source's false overwrote it, so the flags are replaced
    // and not combined.
    EXPECT_FALSE(target.skip_lecture);

    RRtcLayoutModeList_t list;
    ASSERT_TRUE(slothjson::load_from_string(R"({"layoutModeList":[]})", list));
    RRtcLayoutModeList_t other;
    other = list;
    // The loaded list was empty, so this flag is the one visible trace of the assignment.
    EXPECT_TRUE(other.has_layoutModeList);
}

// ---------------------------------------------------------------------------
// Equality compares values only: lists in order, maps whatever the order of
// insertion.

class RtcTypesEquality : public ::testing::TestWithParam<Case>
{
};

// The row's function does the work, so a failure is reported from inside the equality helper; the
// test name tells which row it was.
TEST_P(RtcTypesEquality, ComparesValuesOnly)
{
    GetParam().run();
}

// Makes a case from two default records, a change applied to them and the result expected of a ==
// b. T must be named by the caller, since it can't be deduced from a lambda. The returned function
// captures by value because change and equal are parameters and are gone by the time the test
// runs.
template <class T> Case equality(std::string name, std::function<void(T &, T &)> change, bool equal)
{
    return {std::move(name), [=] {
                T a, b;
                // Both records are equal before this call, so any difference comes from the
                // change. With an empty change, as in TermVideoIdSame, the row checks that two
                // defaults compare equal.
                change(a, b);
                EXPECT_EQ(a == b, equal);
            }};
}

// Varies only the id, so two devices differ in exactly one member and a reordered list is the sole
// difference between records.
RTermDevInfo_t devInfo(const char *id)
{
    RTermDevInfo_t d;
    d.id = id;
    return d;
}

// Gives the tree cases below members that can differ in phone alone.
RRosterMemberNewOptions_t member(int id, const char *phone)
{
    RRosterMemberNewOptions_t m;
    m.id = id;
    m.phone = phone;
    return m;
}

// Rows come in two kinds. Those expecting false change one value or the order of a list, and show
// that the comparison looks at that member. Those expecting true change flags or insertion order,
// or nothing at all, and show that the comparison ignores them.
const Case kEqualities[] = {
    equality<RTerminalInfo_t>(
        "TerminalDeviceOrder",
        [](RTerminalInfo_t &a, RTerminalInfo_t &b) {
            a.videoDev = {devInfo("1"), devInfo("2")};
            b.videoDev = {devInfo("2"), devInfo("1")};
        },
        false),
    equality<RTerminalInfo_t>(
        "TerminalFlagsOnly",
        [](RTerminalInfo_t &a, RTerminalInfo_t &) {
            // One flag of each kind is set on a alone; neither may influence the result.
            a.has_termid = true;
            a.skip_ip = true;
        },
        true),
    equality<RTermDevInfo_t>(
        "TermDevName", [](RTermDevInfo_t &a, RTermDevInfo_t &) { a.name = "cam"; }, false),
    equality<RTermVideoId_t>(
        "TermVideoIdSame", [](RTermVideoId_t &, RTermVideoId_t &) {}, true),
    equality<RSDKTransOptions_t>(
        "TransScreensOrder",
        [](RSDKTransOptions_t &a, RSDKTransOptions_t &b) {
            RTranNetScreenOptions_t s1, s2;
            s1.ip = "10.0.0.1";
            s2.ip = "10.0.0.2";
            a.trans_options = {s1, s2};
            b.trans_options = {s2, s1};
        },
        false),
    equality<RRtcLayoutInfoRect_t>(
        "LayoutRectNickname",
        [](RRtcLayoutInfoRect_t &a, RRtcLayoutInfoRect_t &) { a.nickname = "n"; }, false),
    equality<RRtcLayoutInfoRect_t>(
        "LayoutRectFlagsOnly",
        [](RRtcLayoutInfoRect_t &a, RRtcLayoutInfoRect_t &) { a.has_nickname = true; }, true),
    equality<RRtcSDKZQPaneInfo_t>(
        "PaneTerminal", [](RRtcSDKZQPaneInfo_t &a, RRtcSDKZQPaneInfo_t &) { a.terid = 3; }, false),
    equality<RPageOptions_t>(
        "PageOptionsSize", [](RPageOptions_t &a, RPageOptions_t &) { a.pageSize = 20; }, false),
    equality<RExtensionalStyle_t>(
        "ExtensionalStyleItems",
        [](RExtensionalStyle_t &a, RExtensionalStyle_t &) {
            a.items.push_back(RExtensionalStyleItem_t());
        },
        false),
    equality<RLives_Response_t>(
        "LivesOrder",
        [](RLives_Response_t &a, RLives_Response_t &b) {
            RLiveOptionNew_t x, y;
            x.liveId = 1;
            y.liveId = 2;
            a.data.list = {x, y};
            b.data.list = {y, x};
        },
        false),
    equality<RLives_Response_t>(
        "LivesSameEntries",
        [](RLives_Response_t &a, RLives_Response_t &b) {
            RLiveOptionNew_t x;
            x.confId = 4294967296LL;
            a.data.list = {x};
            b.data.list = {x};
            // Set on one side only, while the lists hold the same entry, so equality must hold in
            // spite of the flag.
            b.has_data = true;
        },
        true),
    equality<RAddrBookLimitOptions_t>(
        "LimitUpper",
        [](RAddrBookLimitOptions_t &a, RAddrBookLimitOptions_t &) { a.upper.limit = 2; }, false),
    equality<RAddrBookLimitOptions_t>(
        "LimitFlagsOnly",
        [](RAddrBookLimitOptions_t &a, RAddrBookLimitOptions_t &) {
            // Covers a flag of the outer record and one of a nested record in the same case.
            a.has_scope = a.sub.has_level = true;
        },
        true),
    equality<RRosterGroupNew_t>(
        "GroupTimestamp", [](RRosterGroupNew_t &a, RRosterGroupNew_t &) { a.timestamp = 1; },
        false),
    equality<RRosterMemberNewOptions_t>(
        "MemberFlagsOnly",
        [](RRosterMemberNewOptions_t &a, RRosterMemberNewOptions_t &) { a.has_phone = true; },
        true),
    equality<RRosterListNew_t>(
        "RosterListOrder",
        [](RRosterListNew_t &a, RRosterListNew_t &b) {
            RRosterOptionsNew_t x, y;
            x.id = 1;
            y.id = 2;
            a.list = {x, y};
            b.list = {y, x};
        },
        false),
    equality<RRostersMapData_t>(
        "TreeInsertionOrder",
        [](RRostersMapData_t &a, RRostersMapData_t &b) {
            // The square brackets create each missing level on the way down, so one line builds
            // the whole path. The two records get the same entries in opposite order, both at the
            // top level and among the members.
            a.datas["1"].map["g"].map["10"].members["m1"] = member(1, "1");
            a.datas["1"].map["g"].map["10"].members["m2"] = member(2, "2");
            // Not a leftover: the bare access adds an empty entry under "0". Without it a would
            // have one entry fewer than b and the records would differ.
            a.datas["0"];
            b.datas["0"];
            b.datas["1"].map["g"].map["10"].members["m2"] = member(2, "2");
            b.datas["1"].map["g"].map["10"].members["m1"] = member(1, "1");
        },
        true),
    equality<RRostersMapData_t>(
        "TreeMemberPhone",
        [](RRostersMapData_t &a, RRostersMapData_t &b) {
            // The two trees differ in a single phone number at the bottom, so the comparison has
            // to descend through every map to notice it.
            a.datas["1"].map["g"].map["10"].members["m1"] = member(1, "1");
            b.datas["1"].map["g"].map["10"].members["m1"] = member(1, "2");
        },
        false),
    equality<RRostersMapData_t>(
        "TreeRosters",
        [](RRostersMapData_t &a, RRostersMapData_t &) {
            a.rosters.list.push_back(RRosterOptionsNew_t());
        },
        false),
    equality<RTerminalGroupNode_t>(
        "NodeGroup", [](RTerminalGroupNode_t &a, RTerminalGroupNode_t &) { a.group.name = "g"; },
        false),
    equality<RInviteOptions_t>(
        "InviteText", [](RInviteOptions_t &a, RInviteOptions_t &) { a.inviteTypeMsg = "x"; },
        false),
    equality<RInviteOptions_t>(
        "InviteFlagsOnly", [](RInviteOptions_t &a, RInviteOptions_t &) { a.has_enabled = true; },
        true),
    equality<PelmarkLists_t>(
        "MeetingsOrder",
        [](PelmarkLists_t &a, PelmarkLists_t &b) {
            RMeetListItem_t x, y;
            x.meetoption.confId = "1";
            y.meetoption.confId = "2";
            a.meetlists = {x, y};
            b.meetlists = {y, x};
        },
        false),
    equality<PelmarkLists_t>(
        "MeetingsFlagsOnly",
        [](PelmarkLists_t &a, PelmarkLists_t &b) {
            // Both lists get one default element, so they match in length and value, and the flags
            // set next are the only difference.
            a.meetlists.resize(1);
            b.meetlists.resize(1);
            b.meetlists[0].meetoption.skip_confId = true;
            a.has_total = true;
        },
        true),
    equality<RMeetListOption_t>(
        "MeetOptionInvite", [](RMeetListOption_t &a, RMeetListOption_t &) { a.msgType.oa = 1; },
        false),
    equality<RMeetListOtherMessage_t>(
        "MeetOtherAudience",
        [](RMeetListOtherMessage_t &a, RMeetListOtherMessage_t &) { a.maxAudientNum = "5"; },
        false),
    equality<RMeetListTime_t>(
        "MeetTimeEnd", [](RMeetListTime_t &a, RMeetListTime_t &) { a.endTime = "e"; }, false),
};

// Gives names such as Types/RtcTypesEquality.ComparesValuesOnly/TerminalDeviceOrder, so one case
// can be selected by filter.
INSTANTIATE_TEST_SUITE_P(Types, RtcTypesEquality, ::testing::ValuesIn(kEqualities), caseName);

// ---------------------------------------------------------------------------
// Alias types share their original's schema under their own name.

TEST(RtcTypesAliases, EncodeLikeTheirOriginal)
{
    RConfNoticeSubscribeReq_t sub;
    RConfNoticeUnSubscribeReq_t unsub;
    sub.type = unsub.type = "audioToText";
    sub.confId = unsub.confId = "123";
    // Compares the two dumps with each other and not with a fixed text, so a schema change made to
    // both passes, while one made to a single type fails.
    EXPECT_EQ(dumpOf(sub), dumpOf(unsub));

    EXPECT_EQ(dumpOf(ROkError_t()), dumpOf(RResult_t()));
    EXPECT_EQ(dumpOf(RRestfulParam_t()), dumpOf(RRestfulRequestHead_t()));
    // Checked against a literal, which pins the keys and the default numbers as well.
    EXPECT_EQ(dumpOf(RCaptureOptions_t()),
              R"({"width":1280,"height":720,"resolution":720,"fps":30})");
    EXPECT_EQ(dumpOf(Lurmonts_t()), dumpOf(RLayouts_t()));
}

TEST(RtcTypesAliases, ResultOnlyAnswersLoadAlike)
{
    // Leaves out errorCode and des on purpose. The load must still succeed, and the dump must fill
    // them in with their defaults, 0 and an empty string.
    const std::string text = R"({"result":{"code":"200","isSuccess":true}})";
    const std::string expected =
        R"({"result":{"code":"200","errorCode":0,"isSuccess":true,"des":""}})";
    RRSignadd_Response_t add;
    RRSignStop_Response_t stop;
    RAskForPresidiumRsp_t ask;
    RSandripGetCertCodeRsp_t cert;
    RSandripInviteOnLineRsp_t invite;
    RSandripResetPasswordRsp_t reset;
    ASSERT_TRUE(slothjson::load_from_string(text, add));
    ASSERT_TRUE(slothjson::load_from_string(text, stop));
    ASSERT_TRUE(slothjson::load_from_string(text, ask));
    ASSERT_TRUE(slothjson::load_from_string(text, cert));
    ASSERT_TRUE(slothjson::load_from_string(text, invite));
    ASSERT_TRUE(slothjson::load_from_string(text, reset));
    // Six types, one text in and one text out. The records are loaded separately first, so a
    // failed load is reported at its own line.
    for (const std::string &d :
         {dumpOf(add), dumpOf(stop), dumpOf(ask), dumpOf(cert), dumpOf(invite), dumpOf(reset)})
        EXPECT_EQ(d, expected);
}

// ---------------------------------------------------------------------------
// Types that nest themselves through a map.

TEST(RtcTypesRecursiveMaps, TreeNodesNestThreeLevels)
{
    // Written exactly as a dump would write it, so the same string serves as input and as expected
    // output. The totals 0, 2 and 3 mark the three levels, so a level read into the wrong node
    // would show.
    const std::string text =
        R"({"groups":{"group_map":{},"group_list":[]},"members":{"member_list":[],"total":0,"currentPage":1},)"
        R"("child":{"a":{"groups":{"group_map":{},"group_list":[]},"members":{"member_list":[],"total":2,)"
        R"("currentPage":1},"child":{"b":{"groups":{"group_map":{},"group_list":[]},"members":{"member_list":[],)"
        R"("total":3,"currentPage":1},"child":{}}}}}})";
    RRosterGroupsMembers_treeData_t node;
    ASSERT_TRUE(slothjson::load_from_string(text, node));
    ASSERT_EQ(node.child.size(), 1u);
    EXPECT_EQ(node.child.at("a").members.total, 2);
    EXPECT_EQ(node.child.at("a").child.at("b").members.total, 3);
    EXPECT_EQ(dumpOf(node), text);
}

TEST(RtcTypesRecursiveMaps, FailureDeepInTheTreeFailsTheTree)
{
    RRostersTreeData_t tree;
    // The innermost total is a string where a number is needed. The refusal has to climb from
    // members through child and datas to the outermost call, and not be swallowed along the way.
    EXPECT_FALSE(slothjson::load_from_string(
        R"({"datas":{"r":{"child":{"x":{"members":{"total":"2"}}}}}})", tree));
}

TEST(RtcTypesRecursiveMaps, ModulesNestAndWriteInKeyOrder)
{
    RAppConfigModule_t m;
    m.name = "root";
    m.options.options["z"] = "1";
    m.options.options["a"] = "2";
    // "b" is created before "a", and the next line adds a grandchild under "a", so the expected
    // text shows both the sorting and the nesting.
    m.child["b"].name = "second";
    m.child["a"].child["c"].type = "leaf";
    EXPECT_EQ(
        dumpOf(m),
        R"({"name":"root","type":"","options":{"options":{"a":"2","z":"1"}},"child":{)"
        R"("a":{"name":"","type":"","options":{"options":{}},"child":{"c":{"name":"","type":"leaf",)"
        R"("options":{"options":{}},"child":{}}}},"b":{"name":"second","type":"","options":{"options":{}},)"
        R"("child":{}}}})");
    RAppConfigModule_t back;
    // Reads the dump back, so the nested modules are shown to survive both directions.
    ASSERT_TRUE(slothjson::load_from_string(dumpOf(m), back));
    EXPECT_EQ(back.child.at("a").child.at("c").type, "leaf");
}

// Text from outside the process may nest deeper than any real document;
// loading it must fail cleanly rather than exhaust the stack.
TEST(RtcTypesRecursiveMaps, DeeplyNestedTextIsRefused)
{
    std::string text;
    const int depth = 100000;
    // Each pass opens two objects, so the text reaches 200000 levels. The loop after it closes
    // them all, which keeps the text well-formed: a refusal is then due to the depth and not to
    // bad syntax.
    for (int i = 0; i < depth; ++i)
        text += R"({"child":{"k":)";
    text += "{}";
    for (int i = 0; i < depth; ++i)
        text += "}}";
    RRosterGroupsMembers_treeData_t node;
    EXPECT_FALSE(slothjson::load_from_string(text, node));
    // The same text suits this type because it also nests itself under "child".
    RAppConfigModule_t module;
    EXPECT_FALSE(slothjson::load_from_string(text, module));
}

// ---------------------------------------------------------------------------
// Plain-data types that never travel as JSON still have their defaults and
// the copy rules of every record.

TEST(RtcTypesPlainData, DefaultsAndCopies)
{
    RExtensionalStyle_t style;
    EXPECT_EQ(style.style, -1);
    EXPECT_EQ(style.count, 0);
    EXPECT_TRUE(style.items.empty());
    style.items.resize(2);
    // Marks one element of the list, so that the copy below can show that flags inside a list are
    // carried along as well as the record's own.
    style.items[1].has_pri = true;
    style.has_count = true;
    const RExtensionalStyle_t copy(style);
    EXPECT_TRUE(copy.has_count);
    ASSERT_EQ(copy.items.size(), 2u);
    EXPECT_TRUE(copy.items[1].has_pri);
    EXPECT_EQ(copy.items[1].style, -1);

    RScheduleTerminalItem_t terminal;
    EXPECT_EQ(terminal.type, -1);
    EXPECT_EQ(terminal.id, "");

    RVideoSelectBean_t bean;
    EXPECT_EQ(bean.termId, 0);
    EXPECT_FALSE(bean.isDelay);
    RModeVideoSelectBean_t mode;
    mode.selecteds.push_back(bean);
    EXPECT_EQ(RModeVideoSelectBean_t(mode).selecteds.size(), 1u);
}

// ---------------------------------------------------------------------------
// Built-in ids and keys come from the build settings, not from the types.

TEST(RtcTypesSettings, PublicCacheDefaultsComeFromTheBuild)
{
    RPublicCache_t cache;
    // Compared with the support header's constants and not with literals, so the expectation stays
    // in step with the settings the tests are built with.
    EXPECT_EQ(cache.appid, rtctest::kSettingAppId);
    EXPECT_EQ(cache.secretkey, rtctest::kSettingSecretKey);
    EXPECT_EQ(cache.ServerId, rtctest::kSettingServerId);
    EXPECT_EQ(cache.domains, rtctest::kSettingServiceAddress);
    EXPECT_TRUE(cache.isMute);
    EXPECT_TRUE(cache.isDisAudioDev);
    EXPECT_FALSE(cache.isCameraOn);
    EXPECT_EQ(cache.apiver, 3);

    RJoinMeetingInfo_t join;
    // A second type that draws on the same setting, under a differently spelled member name.
    EXPECT_EQ(join.serverid, rtctest::kSettingServerId);
    EXPECT_TRUE(join.bstartvideo);
    EXPECT_FALSE(join.bdisconaudio);
}

// ---------------------------------------------------------------------------
// Encoding copies string values: an encoded value stays valid after the
// record it came from has changed or gone.

TEST(RtcTypesEncoding, EncodedValueOwnsItsStrings)
{
    // Supplies the allocator that holds the encoded data. It and the value are declared outside
    // the block because they must outlive the record.
    rapidjson::Document doc;
    rapidjson::Value value;
    {
        RLiveSetInfo_t info;
        // Long enough that the characters live in heap memory and not inside the string object. An
        // encoder that kept a pointer to them would read changed or released memory later on.
        info.subject = std::string(300, 's');
        info.liveId = "live-7";
        ASSERT_TRUE(info.encode(doc.GetAllocator(), value));
        // Overwrites the text at the same length, so a value that still pointed at the record
        // would come out as x's. Clearing liveId does the same for a short string.
        info.subject.assign(300, 'x');
        info.liveId.clear();
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // Runs after the record has been destroyed, which is the moment the test is about.
    ASSERT_TRUE(value.Accept(writer));
    const std::string text = buffer.GetString();
    EXPECT_NE(text.find(std::string(300, 's')), std::string::npos);
    EXPECT_NE(text.find(R"("liveId":"live-7")"), std::string::npos);
}

// A double that JSON cannot hold never yields a truncated text reported as
// a success.
TEST(RtcTypesEncoding, NonFiniteDoublesNeverGiveTruncatedText)
{
    for (double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        RAnnotation_t mark;
        mark.rightdownpoints_y = bad;
        std::string text;
        // Either answer is accepted: the dump may refuse the number, or it may report success with
        // a complete text. The checks below apply only in the second case.
        const bool ok = slothjson::dump_to_string(mark, text);
        if (ok) {
            rapidjson::Document check;
            check.Parse(text.c_str());
            EXPECT_FALSE(check.HasParseError()) << text;
            // Has to come before the member lookup, which RapidJSON allows only on an object.
            ASSERT_TRUE(check.IsObject());
            // Parsing catches a text that was cut short; this catches one that parses but has lost
            // another member.
            EXPECT_TRUE(check.HasMember("resolution_y")) << text;
        }
        RRecvStream_t stats;
        // The same check with the bad number one level down, inside an element of a list.
        stats.audiostream.resize(1);
        stats.audiostream[0].relaymc_info = bad;
        // Empties the string so that text left from the first record can't be taken for this
        // one's.
        text.clear();
        if (slothjson::dump_to_string(stats, text)) {
            rapidjson::Document check;
            check.Parse(text.c_str());
            EXPECT_FALSE(check.HasParseError()) << text;
            EXPECT_TRUE(check.HasMember("network_download_status")) << text;
        }
    }
}

} // namespace

namespace {

// ---------------------------------------------------------------------------
// The main program's records beside the RTC library's.

TEST(AppTypes, StartRequestIsTheJoinRequestsFirst33Members)
{
    rapidjson::Document start;
    rapidjson::Document join;
    // The dump is a temporary string, gone at the end of the statement. Parse copies what it
    // needs, so the document does not depend on it.
    ASSERT_FALSE(start.Parse(dumpOf(RSandripStartMeetingReq_t{}).c_str()).HasParseError());
    ASSERT_FALSE(join.Parse(dumpOf(RSandripJoinMeetingReq_t{}).c_str()).HasParseError());
    // These counts must hold before the loop, which stops at the end of start alone and moves j
    // along unchecked. The three extra members of join are the keys named in rest, 36 being 33 +
    // 3.
    ASSERT_EQ(start.MemberCount(), 33u);
    ASSERT_EQ(join.MemberCount(), 36u);
    auto s = start.MemberBegin();
    auto j = join.MemberBegin();
    for (; s != start.MemberEnd(); ++s, ++j) {
        // Both iterators follow the order of the text, so this checks the position of a key and
        // not merely its presence.
        EXPECT_STREQ(s->name.GetString(), j->name.GetString());
        EXPECT_TRUE(s->value == j->value) << s->name.GetString();
    }
    // j is not reset: after the loop it stands at the 34th member, the first that the start
    // request lacks.
    const char *const rest[] = {"domains", "isReconnect", "supportAudientMode"};
    for (const char *key : rest) {
        ASSERT_NE(j, join.MemberEnd());
        EXPECT_STREQ(j->name.GetString(), key);
        ++j;
    }
}

TEST(AppTypes, OtherNamesAreTheSameRecordType)
{
    // Checked by the compiler, so a name that comes to mean a separate type breaks the build
    // before any test runs.
    static_assert(std::is_same_v<RRestfulHead_t, RRestfulRequestHead_t>);
    static_assert(std::is_same_v<RConfProperty_t, RRtcConfProperty_t>);
    static_assert(std::is_same_v<RInviteUIOption_t, RInviteUiOption_t>);
    static_assert(std::is_same_v<RRosterGroupsOptions_t, RRosterGroups_t>);
    static_assert(std::is_same_v<RRosterPageOptions_t, RPageOptionsText_t>);
    // A record nesting the other name holds the RTC record itself.
    RConfPropertyInvite_t invite;
    // A non-const reference does not bind to a converted copy, so this line compiles only if the
    // nested member really is the RTC record.
    RRtcConfProperty_t &property = invite.confProperty;
    EXPECT_EQ(property.confStatus, "1");
    RRosterGroupsList_t groups;
    groups.list.emplace_back();
    EXPECT_EQ(groups.list[0].rosterInfo.id, -1);
}

TEST(AppTypes, RenamedRecordsKeepTheirOwnSchemas)
{
    // Both summaries read one text under their own keys and kinds.
    const std::string text = R"({"confid":"81","confname":"n","ispeer":false,"confmode":2})";
    RMeetingPageConfSummary_t page;
    // confmode is not one of this record's keys. It is passed over without failing the load, and
    // it does not reappear in the dump.
    ASSERT_TRUE(slothjson::load_from_string(text, page));
    EXPECT_EQ(dumpOf(page), R"({"confid":"81","confname":"n","starttime":"","companyid":"",)"
                            R"("ispeer":false})");
    // Reads the same text by its own schema: here confmode is known and ispeer is not.
    RConfSummary_t rtc;
    ASSERT_TRUE(slothjson::load_from_string(text, rtc));
    EXPECT_EQ(rtc.confmode, 2);
    EXPECT_EQ(rtc.confid, "81");

    // One terminal with its list of video ids, in contrast to the next type, which holds a list of
    // terminals under "terms".
    RTermVideoIdList_t one;
    EXPECT_TRUE(slothjson::load_from_string(R"({"termid":4,"videoids":[1]})", one));
    RTermVideoIds_t terms;
    EXPECT_TRUE(slothjson::load_from_string(R"({"terms":[{"termid":4}]})", terms));
    EXPECT_EQ(terms.terms.size(), 1u);

    RInviteRosterMemberList_t roster;
    EXPECT_TRUE(slothjson::load_from_string(R"({"rmemberlist_t":{"total":3}})", roster));
    EXPECT_EQ(roster.rmemberlist_t.total, 3);
    RInviteMemberList_t participants;
    // A key the type did not know would be passed over, so the refusal shows that rparticipants_t
    // is read here and that a list is the wrong kind for it.
    EXPECT_FALSE(slothjson::load_from_string(R"({"rparticipants_t":[]})", participants));
}

TEST(AppTypes, RosterTreeOfThreeLevelsRoundTrips)
{
    RRostersTreeData_t tree;
    tree.mysuid = 42;
    tree.rosters.list.emplace_back();
    tree.rosters.list.back().id = 7;
    tree.rosters.list.back().name = "Company";
    // The references top, middle and bottom each point into a map that gets no further entry, so
    // they stay valid while the tree is built downwards.
    RRosterGroupsMembers_treeData_t &top = tree.datas["7"];
    top.groups.group_list.emplace_back();
    top.groups.group_list.back().id = 100;
    RRosterGroupsMembers_treeData_t &middle = top.child["100"];
    middle.members.total = 1;
    middle.members.member_list.emplace_back();
    middle.members.member_list.back().id = 5;
    // The quotes have to be escaped in the dump and restored by the load.
    middle.members.member_list.back().options.name = "Ana \"A\"";
    middle.members.member_list.back().timestamp = INT64_C(1700000000123);
    RRosterGroupsMembers_treeData_t &bottom = middle.child["101"];
    bottom.groups.group_map["101"].name = "Team";
    // Different from the default of 1, so a value lost on the way would not go unnoticed.
    bottom.members.currentPage = 3;

    const std::string text = dumpOf(tree);
    RRostersTreeData_t back;
    ASSERT_TRUE(slothjson::load_from_string(text, back));
    // Equality covers the values but ignores flags; comparing the dumps as well shows that the
    // reloaded record also writes the same text.
    EXPECT_TRUE(back == tree);
    EXPECT_EQ(dumpOf(back), text);
    const RRosterGroupsMembers_treeData_t &b = back.datas.at("7").child.at("100").child.at("101");
    EXPECT_EQ(b.groups.group_map.at("101").name, "Team");
    EXPECT_EQ(b.members.currentPage, 3);
    EXPECT_EQ(back.datas.at("7").child.at("100").members.member_list.at(0).timestamp,
              INT64_C(1700000000123));
}

TEST(AppTypes, LoadFlagsAssignmentKeepsTheTargetsSkipFlags)
{
    RPluginLoadedInfo_t source;
    source.meetingDllIsLoader = true;
    RPluginLoadedInfo_t target;
    // Set on the target alone. The source's own flag is false, so if assignment copied skip flags
    // the key would return in the dump below.
    target.skip_addressBookPluginsInfo = true;
    target = source;
    // Holds although the skip flags differ, since equality looks at values only.
    EXPECT_TRUE(target == source);
    const std::string text = dumpOf(target);
    EXPECT_EQ(text.find("addressBookPluginsInfo"), std::string::npos);
    // Shows that the value did arrive, so the missing key above is the work of the flag and not of
    // an assignment that did nothing.
    EXPECT_NE(text.find(R"("meetingDllIsLoader":true)"), std::string::npos);
}

} // namespace

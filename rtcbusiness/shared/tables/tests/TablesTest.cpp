/*
 * Checks the in-memory tables that hold conference state: audience, groups, options, commands,
 * devices, pages, layouts, rendering and the key/value caches. Each test makes its own table,
 * writes to it and reads it back, so no table is shared between tests, but the steps inside a test
 * build on one another and their order matters. Much of what is checked is what a reader gets for
 * something absent: a default record, -1, an empty text or a null pointer. The information table
 * tests also watch its revision count, which tells readers whether they have work to redo.
 */
#include "rtcbusiness/shared/layout/RRtcTitleOptionsTable.h"
#include "rtcbusiness/shared/tables/RAppOptionsTable.h"
#include "rtcbusiness/shared/tables/RAudientsTable.h"
#include "rtcbusiness/shared/tables/RCmdTable.h"
#include "rtcbusiness/shared/tables/RGroupTable.h"
#include "rtcbusiness/shared/tables/RInformationTable.h"
#include "rtcbusiness/shared/tables/RProductOptionsTable.h"
#include "rtcbusiness/shared/tables/RRtcCmdOptionsTable.h"
#include "rtcbusiness/shared/tables/RRtcConfigOptionsTable.h"
#include "rtcbusiness/shared/tables/RRtcControlbarOptionsTable.h"
#include "rtcbusiness/shared/tables/RRtcLayoutOptionsTable.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

using namespace Zq::RRtc;

namespace {

slothjson::RAudientStateChangeContent_t change(const std::string &user, const std::string &device,
                                               int handup)
{
    slothjson::RAudientStateChangeContent_t c;
    c.userId = user;
    c.deviceInfo = device;
    c.isHandup = handup;
    c.terName = "n" + user;
    return c;
}

} // namespace

TEST(AudientsTable, StateChanges)
{
    RAudientsTable t;
    // The three results are told apart: 1 for a change without a user id, -1 when the change added
    // a new member, 0 when a known member was updated. So -1 is not a failure here.
    EXPECT_EQ(t.changeItemState(change("", "pc", 0)), 1);
    EXPECT_EQ(t.changeItemState(change("12", "pc", 0)), -1); // new member
    EXPECT_TRUE(t.selectAudienceOnlineState(12, "pc"));
    EXPECT_EQ(t.changeItemState(change("12", "pc", 1)), 0);
    EXPECT_TRUE(t.selectAudienceHandupState(12, "pc"));
    EXPECT_EQ(t.changeItemState(change("12", "pc", -1)), 0); // a negative value leaves the hand up
    EXPECT_TRUE(t.selectAudienceHandupState(12, "pc"));
    t.changeItemState(change("12", "pc", 1));
    EXPECT_EQ(t.changeItemState(change("12", "pc", 0)), 0);
    EXPECT_FALSE(t.selectAudienceHandupState(12, "pc"));
    EXPECT_EQ(t.selectItemBySuid(12, "pc").state.isHandup, "0");
    // Two devices of one user are two members; by user id the lower id wins.
    t.changeItemState(change("12", "phone", 0));
    EXPECT_EQ(t.onlineTerms().size(), 2u);
    EXPECT_EQ(t.selectItemBySuid(12).state.deviceInfo, "pc");
    EXPECT_EQ(t.getAudientsCount(4), 2);
    // An empty device text is refused with -1. With "phone" the member goes although the change
    // names user 1 and the member is user 12, so the device text decides, not the user id.
    EXPECT_EQ(t.remveItemsFromDeviceinfo(change("1", "", 0)), -1);
    t.remveItemsFromDeviceinfo(change("1", "phone", 0));
    EXPECT_EQ(t.onlineTerms().size(), 1u);
    // A user id of digits then letters reads as its leading number.
    t.changeItemState(change("34ab", "pc", 0));
    EXPECT_TRUE(t.selectAudienceOnlineState(34, "pc"));
}

TEST(AudientsTable, ListAnswerMergesByUserAndDevice)
{
    RAudientsTable t;
    slothjson::RAudientListRsp_t answer;
    slothjson::RAudientItem_t a;
    a.id = 7;
    a.state.userId = "5";
    a.state.deviceInfo = "pc";
    a.state.terName = "first";
    a.state.isHandup = "1";
    answer.memberlist = {a};
    t.updateItems(answer);
    a.id = 9;
    // Same user and device but another id and name. The stored entry keeps id 7 from the first
    // answer and takes the name "second", so an id handed out earlier stays usable.
    a.state.terName = "second";
    answer.memberlist = {a};
    t.updateItems(answer);
    ASSERT_EQ(t.onlineTermsList().size(), 1u);
    EXPECT_EQ(t.onlineTermsList().front().id, 7);
    EXPECT_EQ(t.onlineTermsList().front().state.terName, "second");
    // The entry came with isHandup "1" and is therefore in the speech list as well as the online
    // one.
    EXPECT_EQ(t.selectSpeechAudientList().size(), 1u);
    t.removeItem(7); // held by both lists: the online one goes
    EXPECT_TRUE(t.onlineTerms().empty());
    EXPECT_EQ(t.selectSpeechAudientVector().size(), 1u);
}

TEST(GroupTable, ItemsAndTerminals)
{
    RGroupTable t;
    t.addGroupItem(RRtcGroupItem(1, 0, "a", "c1", "d1"));
    // An update takes over the name, type and conference id but leaves the domain, which is still
    // "d1" afterwards.
    t.updateGroupItem(RRtcGroupItem(1, 2, "b", "c2", "d2"));
    const auto g = t.selectGroupItem(1);
    EXPECT_EQ(g.groupName(), "b");
    EXPECT_EQ(g.groupType(), 2);
    EXPECT_EQ(g.confId(), "c2");
    EXPECT_EQ(g.confDomain(), "d1");
    // Suid 5 is added twice and held once. The list keeps the order of arrival, 5 then 3, and is
    // not sorted.
    t.addTermSuid2Group(5, 1);
    t.addTermSuid2Group(3, 1);
    t.addTermSuid2Group(5, 1);
    EXPECT_EQ(t.selectTermSuidList(1), (std::list<int>{5, 3}));
    EXPECT_EQ(t.removeGroupItem(1), 0);
    EXPECT_EQ(t.removeGroupItem(1), -1);
    // Removing the group item does not remove its terminals: the list for group 1 still has both
    // and must be emptied on its own.
    EXPECT_EQ(t.selectTermSuidList(1).size(), 2u);
    // Either part missing gives -1: first a group that does not exist, then a suid that is not in
    // group 1.
    EXPECT_EQ(t.removeTermSuid2Group(5, 9), -1);
    EXPECT_EQ(t.removeTermSuid2Group(9, 1), -1);
    EXPECT_EQ(t.removeTermSuid2Group(5, 1), 0);
    // An unknown group is answered with a default item, so callers have to look for id -1.
    EXPECT_EQ(t.selectGroupItem(42).id(), -1);
}

TEST(OptionTables, Defaults)
{
    RRtcCmdOptionsTable cmd;
    rapidjson::Document doc;
    doc.Parse(cmd.selectCmdOptions().c_str());
    ASSERT_TRUE(doc.IsObject());
    ASSERT_EQ(doc["cmdLists"].Size(), 2u);
    // The defaults are two lists of 7 and 8 commands; index 7 below is therefore the last entry of
    // the second list.
    EXPECT_EQ(doc["cmdLists"][0]["itemList"].Size(), 7u);
    EXPECT_EQ(doc["cmdLists"][1]["itemList"].Size(), 8u);
    EXPECT_STREQ(doc["cmdLists"][1]["itemList"][7]["longName"].GetString(), "joinmeeting");
    // This table stores the text as given, without parsing it, and clear() brings the defaults
    // back. The control bar table below behaves differently.
    cmd.setCmdOptions("not json");
    EXPECT_EQ(cmd.selectCmdOptions(), "not json");
    cmd.clear();
    EXPECT_NE(cmd.selectCmdOptions(), "not json");

    RRtcLayoutOptionsTable layout;
    EXPECT_EQ(layout.selectLayoutOptions(), "{\"layoutModeList\":[]}");

    RRtcControlbarOptionsTable bar;
    const std::string before = bar.selectControlbarOptions();
    EXPECT_NE(before.find("\"text\":\"结束\""), std::string::npos);
    EXPECT_NE(before.find("start_end_hover.png"), std::string::npos);
    // Text that does not parse is dropped, and the options read before stay in force.
    bar.setControlbarOptions("{broken");
    EXPECT_EQ(bar.selectControlbarOptions(), before);

    RRtcTitleOptionsTable title;
    // The document from the command check is used again; parsing replaces its former content.
    doc.Parse(title.selectTitlebarOptions().c_str());
    ASSERT_TRUE(doc.IsObject());
    EXPECT_EQ(doc["logoLabel"]["size"]["maxWidth"].GetInt(), 19);
    EXPECT_STREQ(doc["titleLabel"]["text"]["color"].GetString(), "rgb(255,255,255)");
    EXPECT_STREQ(doc["netLabel"]["text"]["color"].GetString(), "rgba(255,255,255,255)");
    EXPECT_EQ(doc["closeBtn"]["size"]["minHeight"].GetInt(), 26);

    RProductOptionsTable product;
    EXPECT_EQ(product.getProductOptions().pdtype, 0);
    // The speaker counts as valid until something says otherwise, unlike the product type, which
    // starts at 0.
    EXPECT_TRUE(product.getFunctionOptions().speakerisvalid);
    EXPECT_EQ(product.sign(), "RProductOptionsTable");
}

TEST(CmdTable, CommandData)
{
    RCmdTable t;
    // With no commands stored the login data is a default record, not an error.
    EXPECT_EQ(t.selctCmdLoginData().domain, "");
    slothjson::RCmds_t cmds;
    slothjson::RCmd_t a, b, c;
    a.type = 2;
    a.data = R"({"domain":"conf"})";
    b.type = 1;
    b.data = R"({"domain":"login"})";
    c.type = 2;
    c.data = "not json";
    // Two entries share type 2, and the later one is not JSON. The first stored wins, so a.data is
    // answered and "not json" does not disturb the conference data. Login data comes from type 1.
    cmds.cmds = {a, b, c};
    t.updateCmds(cmds);
    EXPECT_EQ(t.selctCmdLoginData().domain, "login");
    EXPECT_EQ(t.selctCmdConfData().domain, "conf");
    EXPECT_EQ(t.selectCmdByType(2).data, a.data);
    // A type that is not stored gives a default command, to be recognised by its type 0.
    EXPECT_EQ(t.selectCmdByType(9).type, 0);
}

// Secrets stay inside: the JSON texts that bus callers get carry neither the
// client secret nor the FTP password; the secret is kept sealed.
TEST(OptionTables, SecretsNeverLeaveInTheClear)
{
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/option-secrets-XXXXXX";
    const std::string home = mkdtemp(pattern);
    // Set before the tables are made, so that whatever they keep under the configuration directory
    // lands in the temporary one. The last argument 1 replaces a value already set.
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    {
        // The inner block ends this table's life before the directory is deleted at the end of the
        // test.
        RAppOptionsTable apps;
        slothjson::RApp_t app;
        app.appid = 3;
        app.options.login.client_id = "id";
        app.options.login.client_secret = "s3cr3t-value";
        apps.setAppOptions(app);
        EXPECT_EQ(apps.selectLoginOptionsStr(3).find("s3cr3t"), std::string::npos);
        EXPECT_EQ(apps.selectAppOptionsStr(3).find("s3cr3t"), std::string::npos);
        // The text is not simply empty: the id is still there, only the secret is left out.
        EXPECT_NE(apps.selectLoginOptionsStr(3).find("\"client_id\":\"id\""), std::string::npos);
        // This selector is the one way shown here to get the plain secret, and it is meant for use
        // inside the program.
        EXPECT_EQ(apps.selectLoginClientSecret(3), "s3cr3t-value");
        // Writing back what a read gave (no secret) keeps the stored one.
        slothjson::RApp_t back;
        // A caller that reads, edits and writes back has no secret to send. A missing secret must
        // therefore mean "unchanged", or each such round trip would wipe the login.
        ASSERT_TRUE(slothjson::load_from_string(apps.selectAppOptionsStr(3), back));
        apps.setAppOptions(back);
        EXPECT_EQ(apps.selectLoginClientSecret(3), "s3cr3t-value");
        // An unknown app id gives an empty text, while the screen options fall back to defaults in
        // which the local picture is shown.
        EXPECT_EQ(apps.selectLoginOptionsStr(99), "");
        EXPECT_TRUE(apps.selectLocalScreenOptions(99).show_local);
        // A partial setter for a new id stores the whole record given.
        slothjson::RApp_t other;
        other.appid = 4;
        other.options.ftp.filetrans_fuc = true;
        other.options.meeting = slothjson::RMeetOptions_t();
        apps.setFtpOptions(other);
        // Only the FTP setter was called for id 4, yet the login part is there too, since the
        // record was new.
        EXPECT_NE(apps.selectAppOptionsStr(4).find("\"login\""), std::string::npos);
    }
    RRtcConfigOptionsTable ftp;
    slothjson::RFtpServerInfo_t info;
    info.host = "ftp.example";
    info.pwd = "ftp-pass";
    ftp.updateFtpServerInfo(info);
    // The text form leaves the password out; the typed record returned next still carries it.
    EXPECT_EQ(ftp.selectFtpServerInfoStr().find("ftp-pass"), std::string::npos);
    EXPECT_EQ(ftp.selectFtpServerInfo().pwd, "ftp-pass");
    // The variable belongs to the whole process, so it is removed again for the tests that run
    // later.
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(home);
}

TEST(InformationTable, DefaultsAndDerivedSelections)
{
    RInformationTable t;
    // A fresh table allows 5 rejoins and has used none; a share mode of -1 means none has been
    // chosen.
    EXPECT_EQ(t.selectRejoinCount(), 5);
    EXPECT_EQ(t.selectCurrentReJoinCount(), 0);
    EXPECT_EQ(t.selectWaitReJoinMin(), 0);
    EXPECT_EQ(t.selectShareMode(), -1);
    // Before any layout has arrived both lists report a change, so that the first reader does its
    // work.
    EXPECT_TRUE(t.isChangedPollList());
    EXPECT_TRUE(t.isAllChangedShareLayout());
    EXPECT_EQ(t.gatewayLayout().layouttype, 1);
    EXPECT_EQ(t.gatewayLayout().mpinfo.channelid, -1);
    EXPECT_EQ(t.encodeParam().encodeParam.height, 0);

    slothjson::RRtcSDKZQLayoutInfo_t layout;
    slothjson::RTermVideoId_t a, b;
    a.termid = 1;
    b.termid = 2;
    layout.terms = {a, b};
    t.updateConfLayout(layout);
    EXPECT_TRUE(t.isChangedPollList());
    // The poll list is compared by its members, not their order: going from none to {1, 2} is a
    // change, going from {1, 2} to {2, 1} is not.
    layout.terms = {b, a};
    t.updateConfLayout(layout);
    EXPECT_FALSE(t.isChangedPollList());
    // No panes have been given yet, so there are no automatic terminals, and the index of terminal
    // 1 is -1.
    EXPECT_TRUE(t.selectAutoTerminals().empty());
    EXPECT_EQ(t.selectAutoTermIdex(1), -1);

    Zq::RRtcConfStatus status;
    // The conference mode is set before the panes are stored and read, since the selections below
    // are made from both.
    status.setConfMode(1);
    t.setConfStatus(status);
    slothjson::RRtcSDKZQPaneInfo_t p1, p2, p3;
    p1.optype = 3;
    p1.terid = 4;
    p1.videopri = 31;
    p2.optype = 3;
    p2.terid = 5;
    p2.tersuid = 55;
    p3.optype = 1;
    p3.terid = 4;
    layout.panes = {p1, p2, p3};
    t.updateConfLayout(layout);
    EXPECT_EQ(t.selectAutoTermIdex(5), 1);
    EXPECT_EQ(t.selectAutoTermIdex(4), 1); // the share pane is skipped
    const auto autos = t.selectAutoTerminals();
    ASSERT_EQ(autos.size(), 2u);
    // Suid 55 was given to p2 alone, so terminal 5 leads the list although p1 is stored before it.
    EXPECT_EQ(autos.front().suid(), 55);
    EXPECT_EQ(t.selectWaitTerminals().size(), 2u);

    slothjson::RLockVideoOptions_t lock;
    lock.termid = 8;
    // With islock 0 the record is stored, and the update answers 0, but role 1 still reads as
    // terminal 0. The first removal finds that record and the second finds nothing, hence -1.
    lock.islock = 0;
    EXPECT_EQ(t.updateLockVideo(lock), 0);
    EXPECT_EQ(t.selectConfTermIdByType(1), 0u);
    EXPECT_EQ(t.removeLockVideo(), 0);
    EXPECT_EQ(t.removeLockVideo(), -1);

    slothjson::RSharePerConfigure_t share;
    share.flags = 0x10;
    share.allow_share_actor = 3;
    // The pause flag is written as true but does not come through in the permission, while the
    // flags and the allowed actor do.
    share.is_pause = true;
    t.updateShareConfigInfos(share);
    EXPECT_EQ(t.selectSharePermission().allow_share_actor, 3);
    EXPECT_FALSE(t.selectSharePermission().is_pause);
    EXPECT_EQ(t.selectSharePermission().flags, 0x10);

    slothjson::RBeforeJoiningOtherInfos_t other;
    other.screentype = 2;
    t.updateBeforeJoiningOtherInofs(other);
    EXPECT_EQ(t.selectShareMode(), 10002);
    // Screen type 2 selects mode 10002. Type 0 carries no choice and leaves the mode as it was
    // instead of resetting it.
    other.screentype = 0;
    t.updateBeforeJoiningOtherInofs(other);
    EXPECT_EQ(t.selectShareMode(), 10002);

    VimoroRtc::ZQMediaPInfo mp;
    mp.channelid = 3;
    // Each pair is a screen and its type. Asking for type 4 keeps the channel id but only the
    // first of the two screens.
    mp.screens = {{1, 4}, {2, 1}};
    t.updateMPInfo(mp);
    const auto byType = t.selectMPInfoByScreenType(4);
    EXPECT_EQ(byType.channelid, 3);
    EXPECT_EQ(byType.screens.size(), 1u);
    // A record that is not there is marked by channel id -1, the same mark a fresh gateway layout
    // carries.
    EXPECT_EQ(t.selectMPInfo(9).channelid, -1);
}

// Every writer of the table counts a change, so that a reader that skips
// its work while the count stands (the selection thread) sees a change of
// the conference status, the share or the roll call.
TEST(InformationTable, EveryWriterCountsAChange)
{
    RInformationTable table;
// ZQ_INFO_FIELDS expands this once for each field in its list, so a field added there is tested
// without touching this code. The value written is the one just read: these plain setters count
// even an equal value. Only read and write are used; the other parameters are there to match the
// list. The setter's name is printed on failure.
#define ZQ_EXPECT_COUNTED(Type, member, init, write, read)                                         \
    {                                                                                              \
        const std::uint64_t before = table.revision();                                             \
        table.write(table.read());                                                                 \
        EXPECT_GT(table.revision(), before) << #write;                                             \
    }
    ZQ_INFO_FIELDS(ZQ_EXPECT_COUNTED)
#undef ZQ_EXPECT_COUNTED
    const std::uint64_t before = table.revision();
    // An empty change still counts here, in contrast to modifyConfStatus, which compares the
    // status before and after.
    table.modifyConfInfo([](slothjson::RConferences_t &) {});
    EXPECT_GT(table.revision(), before) << "modifyConfInfo";
}

// A write that leaves the table as it was counts no change, so that the
// readers keyed on the count (the mode manager's pass, the selection
// thread) do not redo their work for it: the speaker callbacks write the
// same speaker and volume again and again. One that changes it counts.
TEST(InformationTable, OnlyAWriteThatChangesSomethingCountsAChange)
{
    // The roles as the cache numbers them.
    constexpr int kSharer = 0;
    constexpr int kSpeaker = 3;
    constexpr int kLocked = 1;
    constexpr int kUnknownRole = 42;
    RInformationTable table;
    // The starting state for the cases: speaker 7, priority 5 for role 2, volume 30 of terminal 7,
    // filter 1. All cases run in order on this one table, so each starts from what the one before
    // left; moving or adding a case can change what later ones expect.
    table.updateConfTermIdByType(kSpeaker, 7);
    table.updateConfTermPriByType(2, 5);
    table.updateSpeakekrVolume(RSpeakekrVolume{7, 30});
    table.modifyConfStatus([](Zq::RRtcConfStatus &s) { s.setFilterNoVideoState(1); });
    using Write = void (*)(RInformationTable &);
    // The lambdas capture nothing, which is what lets them convert to a plain function pointer.
    // They can still name the roles because those are constexpr.
    const struct
    {
        const char *name;
        Write write;
        bool changes;
    } cases[] = {
        {"the same speaker", [](RInformationTable &t) { t.updateConfTermIdByType(kSpeaker, 7); },
         false},
        {"another speaker", [](RInformationTable &t) { t.updateConfTermIdByType(kSpeaker, 8); },
         true},
        {"a role nobody holds removed",
         [](RInformationTable &t) { t.removeConfTermIdByType(kSharer); }, false},
        {"a role held removed", [](RInformationTable &t) { t.removeConfTermIdByType(kSpeaker); },
         true},
        // A role set to terminal 0 is held, by nobody: setting it counts,
        // setting it again does not, and it can be removed.
        {"a role nobody holds set to nobody",
         [](RInformationTable &t) { EXPECT_EQ(t.updateConfTermIdByType(kSharer, 0), 0); }, true},
        {"the same again",
         [](RInformationTable &t) { EXPECT_EQ(t.updateConfTermIdByType(kSharer, 0), -1); }, false},
        {"that role removed",
         [](RInformationTable &t) { EXPECT_EQ(t.removeConfTermIdByType(kSharer), 0); }, true},
        // A role number the conference does not know is kept all the same.
        {"an unknown role set",
         [](RInformationTable &t) {
             // For the role setters 0 means the table changed and -1 means the same terminal was
             // already there.
             EXPECT_EQ(t.updateConfTermIdByType(kUnknownRole, 9), 0);
             EXPECT_EQ(t.selectConfTermIdByType(kUnknownRole), 9u);
         },
         true},
        {"an unknown role set the same",
         [](RInformationTable &t) { EXPECT_EQ(t.updateConfTermIdByType(kUnknownRole, 9), -1); },
         false},
        {"an unknown role removed",
         [](RInformationTable &t) {
             EXPECT_EQ(t.removeConfTermIdByType(kUnknownRole), 0);
             EXPECT_EQ(t.selectConfTermIdByType(kUnknownRole), 0u);
         },
         true},
        {"the locked terminal set",
         [](RInformationTable &t) {
             slothjson::RLockVideoOptions_t lock;
             // Role 1 is filled through the lock record here and not through the role setter. With
             // islock 1 the terminal shows up under the role, and the next case removes it through
             // the role interface.
             lock.termid = 6;
             lock.islock = 1;
             t.updateLockVideo(lock);
             EXPECT_EQ(t.selectConfTermIdByType(kLocked), 6u);
         },
         true},
        {"the locked terminal removed as a role",
         [](RInformationTable &t) {
             EXPECT_EQ(t.removeConfTermIdByType(kLocked), 0);
             EXPECT_EQ(t.selectConfTermIdByType(kLocked), 0u);
         },
         true},
        {"a priority nobody holds removed",
         [](RInformationTable &t) { t.removeConfTermPriByType(3); }, false},
        {"a priority held removed", [](RInformationTable &t) { t.removeConfTermPriByType(2); },
         true},
        {"the same volume",
         [](RInformationTable &t) {
             // Terminal and volume both equal the stored pair, so nothing counts. The next two
             // cases change one of them each.
             t.updateSpeakekrVolume(RSpeakekrVolume{7, 30});
         },
         false},
        {"a louder voice",
         [](RInformationTable &t) {
             t.updateSpeakekrVolume(RSpeakekrVolume{7, 31});
         },
         true},
        {"another speaker's volume",
         [](RInformationTable &t) {
             t.updateSpeakekrVolume(RSpeakekrVolume{8, 31});
         },
         true},
        {"the status looked at only",
         [](RInformationTable &t) { t.modifyConfStatus([](Zq::RRtcConfStatus &) {}); }, false},
        {"the status's value written again",
         [](RInformationTable &t) {
             // The filter has been 1 since the setup, so the setter runs but the status ends up
             // equal.
             t.modifyConfStatus([](Zq::RRtcConfStatus &s) { s.setFilterNoVideoState(1); });
         },
         false},
        {"the status changed",
         [](RInformationTable &t) {
             t.modifyConfStatus([](Zq::RRtcConfStatus &s) { s.setFilterNoVideoState(0); });
         },
         true},
        {"the status changed by a change that answers",
         [](RInformationTable &t) {
             // modifyConfStatus passes on what the change returns, so a caller can decide and
             // answer in one step.
             EXPECT_TRUE(t.modifyConfStatus([](Zq::RRtcConfStatus &s) {
                 s.setConfMode(1);
                 return true;
             }));
         },
         true},
        {"the same by a change that answers",
         [](RInformationTable &t) {
             // Reads the mode the previous case set. A change function that only looks must not
             // count, even though it returns a value.
             EXPECT_EQ(t.modifyConfStatus([](Zq::RRtcConfStatus &s) { return s.confMode(); }), 1);
         },
         false},
    };
    for (const auto &c : cases) {
        const std::uint64_t before = table.revision();
        c.write(table);
        // Only whether the count moved is compared, not by how much, so a write may count more
        // than once.
        EXPECT_EQ(table.revision() != before, c.changes) << c.name;
    }
    // The state after all cases: the last volume written, filter 0, and no speaker since that role
    // was removed. The extra parentheses keep the macro from splitting the braces at the comma.
    EXPECT_EQ(table.selectSpeakerVolume(), (RSpeakekrVolume{8, 31}));
    EXPECT_EQ(table.confStatus().filterNoVideoState(), 0);
    EXPECT_EQ(table.selectConfTermIdByType(kSpeaker), 0u);
}

// The role order is answered by ascending priority (equal ones as stored),
// and reading it changes nothing: the cache's watchers rerun on every
// counted change.
TEST(InformationTable, TheRoleOrderIsReadWithoutAChange)
{
    RInformationTable table;
    // Roles 4 and 0 share priority 2 and are stored in that order. Sorting must keep them so; an
    // order by role number would put 0 first and fail the comparison.
    table.updateConfTermPriByType(6, 1);
    table.updateConfTermPriByType(2, 3);
    table.updateConfTermPriByType(4, 2);
    table.updateConfTermPriByType(0, 2);
    const std::uint64_t before = table.revision();
    const RInformationTable::RolePriorities expected{{6, 1}, {4, 2}, {0, 2}, {2, 3}};
    EXPECT_EQ(table.selectRVideoPri(), expected);
    // Read a second time to show that the first read neither reordered nor used up anything.
    EXPECT_EQ(table.selectRVideoPri(), expected);
    EXPECT_EQ(table.revision(), before);
    EXPECT_EQ(table.selectConfTermPriByType(4), 2);
}

TEST(InformationTable, ClearKeepsWhatARejoinNeeds)
{
    RInformationTable t;
    slothjson::RBeforeJoiningInfos_t infos;
    infos.otherinfos.confid = "c";
    t.updateBeforeJoiningInfos(infos);
    Zq::ErrorInfo e;
    e.texts[0] = "104";
    t.updateErrorInfo({e});
    t.updateConfTermIdByType(4, 7);
    // This flag decides what clear() spares. While it is set, the joining data and the errors
    // survive, but the role of terminal 7 goes, because it belongs to the conference that ended.
    // Once the flag is off, clear() empties the joining data too.
    t.updateRequestRejoin(true);
    t.clear();
    EXPECT_EQ(t.beforeJoiningInfos().otherinfos.confid, "c");
    EXPECT_EQ(t.selectErrorInfo().size(), 1u);
    EXPECT_EQ(t.selectConfTermIdByType(4), 0u);
    t.updateRequestRejoin(false);
    t.clear();
    EXPECT_EQ(t.beforeJoiningInfos().otherinfos.confid, "");
    EXPECT_EQ(t.updateConfTermIdByType(3, 2), 0);
    // The same role and terminal again is no change, hence -1.
    EXPECT_EQ(t.updateConfTermIdByType(3, 2), -1);
}

#include "rtcbusiness/shared/tables/RPageTable.h"
#include "rtcbusiness/shared/tables/RRtcRectModeTable.h"

TEST(PageTable, BoundsWithAnyCount)
{
    RPageTable t;
    EXPECT_EQ(t.pageCount(10001), 0u);
    t.setPageCount(10001, 5); // no bean: nothing is created
    EXPECT_EQ(t.pageBean(10001).count(), 0u);
    // Page ids start at 0, so three pages have the ids 0 to 2. Stepping on from 1 reaches 2 and
    // then stays there, and setting id 3 is ignored, not cut down to 2.
    t.setPageBean(10001, RRtcPageBean(1, 3, 0));
    t.nextPage(10001);
    EXPECT_EQ(t.pageId(10001), 2u);
    t.nextPage(10001);
    EXPECT_EQ(t.pageId(10001), 2u);
    t.setPageId(10001, 1);
    EXPECT_EQ(t.pageId(10001), 1u);
    t.setPageId(10001, 2); // the last page can be chosen
    EXPECT_EQ(t.pageId(10001), 2u);
    t.setPageId(10001, 3);
    EXPECT_EQ(t.pageId(10001), 2u);
    // No pages: no page id is taken, none reached by stepping.
    t.setPageBean(10002, RRtcPageBean(0, 0, 0));
    // A count of 0 needs its own care: in unsigned arithmetic count minus one wraps to a huge last
    // page, and stepping back from 0 wraps the same way.
    t.setPageId(10002, 7);
    t.nextPage(10002);
    t.prevPage(10002);
    EXPECT_EQ(t.pageId(10002), 0u);
}

TEST(RectModeTable, CurrentSetting)
{
    RRtcRectModeTable t;
    Zq::RRtcModeBean bean;
    bean.setDisplayid(1);
    bean.setToSet(2);
    bean.setSplitNumber(4);
    EXPECT_TRUE(t.setCurrentDisplayMode(bean));
    // Display 1 feeds the master mode; the local mode keeps its default split of 1.
    EXPECT_EQ(t.masterDisplayMode().splitNumber(), 4);
    EXPECT_EQ(t.localDisplayMode().splitNumber(), 1);
    bean.setDisplayid(2);
    bean.setSplitNumber(9);
    // The setting for display 2 is accepted but must not touch the master mode, which stays at 4.
    EXPECT_TRUE(t.setCurrentDisplayMode(bean));
    EXPECT_EQ(t.masterDisplayMode().splitNumber(), 4);
    // The arguments are the set and then the display id: set 2 on display 1 finds the split of 4.
    // Display 0, and set 1, were never stored and give the default of 1.
    EXPECT_EQ(t.currentDisplayMode(2, 1).splitNumber(), 4);
    EXPECT_EQ(t.currentDisplayMode(2, 0).splitNumber(), 1);
    EXPECT_EQ(t.currentDisplayMode(1, 1).splitNumber(), 1);
}

#include "rtcbusiness/shared/conference/RRtcConfigGroup.h"
#include "rtcbusiness/shared/tables/RRtcAppConfigTable.h"

namespace {

// Builds a module with properties only; children are added by the test itself.
slothjson::RAppConfigModule_t module(std::map<std::string, std::string> props)
{
    slothjson::RAppConfigModule_t m;
    for (const auto &p : props)
        m.options.options[p.first] = p.second;
    return m;
}

} // namespace

TEST(AppConfigTable, ModuleSearchAndUpdates)
{
    // Group "g": top-level "a" (with child "x") and "b" (with child "m" whose
    // child is "deep"); "m" also directly at the top.
    slothjson::RAppConfigModule_t a = module({{"k", "a"}});
    slothjson::RAppConfigModule_t x = module({{"k", "x-under-a"}});
    slothjson::RAppConfigModule_t deep = module({{"k", "deep"}});
    slothjson::RAppConfigModule_t bm = module({{"k", "m-under-b"}});
    // The tree is filled from the bottom up: a module gets its children before it is assigned to
    // its own parent.
    bm.child["deep"] = deep;
    a.child["x"] = x;
    a.child["deep"] = module({{"k", "deep-under-a"}});
    slothjson::RAppConfigModule_t b = module({{"k", "b"}});
    b.child["m"] = bm;
    slothjson::RAppConfigGroups_t groups;
    groups.groups["g"].modules["a"] = a;
    groups.groups["g"].modules["b"] = b;
    groups.groups["g"].modules["m"] = module({{"k", "m-top"}});

    RRtcAppConfigTable t;
    t.setAppGroupsConfig(groups);
    // Also shows that a module at the top of the group wins over the one of the same name under
    // "b".
    EXPECT_EQ(t.getModulePropsById("nosuch", "g", "m", "k").prop,
              "m-top"); // unknown parent: app groups
    EXPECT_EQ(t.getModulePropsById("", "g", "deep", "k").prop, "deep-under-a"); // first branch wins
    // An unknown group gives an empty property instead of falling back to another group.
    EXPECT_EQ(t.getModulePropsById("", "none", "m", "k").prop, "");
    // The update searches as the read does, so it changes the "deep" under "a", the very one a
    // read finds.
    EXPECT_TRUE(t.updateModulePropsById("", "g", "deep", "k", "new"));
    EXPECT_EQ(t.getModulePropsById("", "g", "deep", "k").prop, "new");
    // True says that the module was found, not that anything was written: an update never adds a
    // key, so "absent" is still missing.
    EXPECT_TRUE(t.updateModulePropsById("", "g", "a", "absent", "v"));
    EXPECT_EQ(t.getModuleProps("", "g", "a").props.options.count("absent"), 0u);
    // In a batch the known key "k" is set and the unknown "other" is skipped, which leaves one
    // property.
    t.updatetModuleProps("", "g", "x", {{"k", "set"}, {"other", "no"}});
    EXPECT_EQ(t.getModulePropsById("", "g", "x", "k").prop, "set");
    EXPECT_EQ(t.getModuleProps("", "g", "x").props.options.size(), 1u);
    std::map<std::string, slothjson::RAppConfigGroups_t> xml;
    // An entry that exists but is empty is answered as empty. Only a parent name that is not known
    // falls back to the app groups, which hold the single group "g".
    xml["ui"] = slothjson::RAppConfigGroups_t();
    t.setAppXmlConfig(xml);
    EXPECT_TRUE(t.getGroupsConfig("ui").groups.empty());
    EXPECT_EQ(t.getGroupsConfig("").groups.size(), 1u);
    EXPECT_EQ(t.sign(), "RRtcAppConfigTable");

    const RRtcConfigGroup group(t.getGroupConfigById("", "g").group);
    EXPECT_EQ(group.findModule("a").findModule("x").findProp("k").toString(), "set");
    // A search that fails gives an empty object, so a chain of calls can go on without checks and
    // ends in 0.
    EXPECT_EQ(group.findModule("zz").findProp("k").toInt(), 0);
}

TEST(ConfigProp, Readings)
{
    bool error = false;
    EXPECT_TRUE(RRtcConfigProp("1").toBool(&error));
    EXPECT_FALSE(error);
    EXPECT_TRUE(RRtcConfigProp("true").toBool());
    EXPECT_FALSE(RRtcConfigProp("false").toBool(&error));
    EXPECT_FALSE(error);
    // A text that is neither form reads as false, just as "false" does; only the error flag tells
    // them apart. The pointer may be left out when the difference does not matter.
    EXPECT_FALSE(RRtcConfigProp("yes").toBool(&error));
    EXPECT_TRUE(error);
    EXPECT_EQ(RRtcConfigProp("").toInt(), 0);
    // Reading stops at the first character that is not a digit, so "42x" gives 42 and not 0.
    EXPECT_EQ(RRtcConfigProp("42x").toInt(), 42);
    // The value is above 2147483647, the largest a 32-bit int holds, so it needs the 64-bit
    // reading.
    EXPECT_EQ(RRtcConfigProp("9000000000").toInt64(), 9000000000LL);
    EXPECT_DOUBLE_EQ(RRtcConfigProp("2.5").toReal(), 2.5);
    // Empty fields between separators are kept, giving "a", "b", "" and "c", but an empty text
    // gives no entries at all, not one empty entry.
    EXPECT_EQ(RRtcConfigProp("a,b,,c").toList().size(), 4u);
    EXPECT_TRUE(RRtcConfigProp("").toList().empty());
}

#include "rtcbusiness/shared/tables/RDeviceTable.h"

namespace {

slothjson::RDevice_t device(int type, int id, int pri, const std::string &name, int state = 1)
{
    slothjson::RDevice_t d;
    d.type = type;
    d.options.id = id;
    d.options.pri = pri;
    d.options.uniqename = name;
    d.options.state = state;
    return d;
}

} // namespace

TEST(DeviceTable, DevicesAndSettings)
{
    RDeviceTable t;
    // With no device stored there is no priority to give, hence -1; the other settings start from
    // usable defaults.
    EXPECT_EQ(t.selectVideoDevicePri(), -1);
    EXPECT_EQ(t.selectCamerasMirr(), 1);
    EXPECT_EQ(t.selectCamerasModel(), 1);
    EXPECT_EQ(t.selectDenoiseMode(), 2);
    const auto option = t.selectVideoOption();
    EXPECT_EQ(option.capture_options.resolution, 11);
    EXPECT_EQ(option.capture_options.fps, 25);
    EXPECT_EQ(option.capture_options.width, 1280);
    EXPECT_TRUE(option.isSendConference);

    // The priorities are added out of order, 2, 0, 3 and 1, so that the order read back below
    // cannot be the order of arrival.
    t.addVideoDevice(device(1, 7, 2, "cam-b"));
    t.addVideoDevice(device(1, 8, 0, "cam-a"));
    t.addVideoDevice(device(1, 9, 3, "cam-c"));
    t.addVideoDevice(device(1, 10, 1, ""));
    // Type 0 is an audio device here and type 1 a video device. Updating a device that is not
    // stored adds it.
    t.updateDevice(device(0, 1, 0, "mic"));
    EXPECT_EQ(t.selectAudioSrcIds(), std::list<int>{1});
    t.selectVideoDevices();
    // By ascending priority: source 8 has 0, 10 has 1, 7 has 2 and 9 has 3.
    EXPECT_EQ(t.selectVideoSrcIds(), (std::list<int>{8, 10, 7, 9}));
    EXPECT_EQ(t.selectConferenceVideoDevices().devices.size(), 2u); // not priority 3, not unnamed
    // Source 99 does not exist and is skipped; source 7 becomes the only open one.
    t.updateVideosStates(2, {7, 99});
    EXPECT_EQ(t.selectOpenVideoSrcIds(), std::list<int>{7});
    // Two arguments are the type and the source id. The overload with one argument, used below,
    // takes a priority, so removeDevice(3) does not mean source 3.
    EXPECT_EQ(t.removeDevice(0, 1), 0);
    EXPECT_EQ(t.removeDevice(5, 42), -1);
    EXPECT_EQ(t.removeDevice(3), 0); // by priority level: removes source 9
    // A missing device comes back as a default record whose id is negative.
    EXPECT_LT(t.selectVideoDevice(9).options.id, 0);
    EXPECT_EQ(t.selectVideoDevice("cam-a").options.id, 8);

    EXPECT_EQ(t.extrVideoinof(std::string("cam-a")).editname, "");
    slothjson::RVideoOptions_t ext;
    ext.editname = "front";
    // The extra settings are kept by the camera's unique name, not its id; a name without settings
    // reads as blank.
    t.updateExtrVideoinfo("cam-a", ext);
    EXPECT_EQ(t.extrVideoinof(std::string("cam-a")).editname, "front");
}

TEST(DeviceTable, NetScreensAndPresets)
{
    RDeviceTable t;
    t.updateDisNetScreen(4, false); // unknown screen: nothing
    EXPECT_TRUE(t.disWorkNetScreen().empty());
    slothjson::RNetScreen_t screen;
    screen.uid = 4;
    screen.modeid = 10001;
    t.updateNetScreen(4, screen);
    t.updateDisNetScreen(4, false);
    screen.modeid = 10002;
    t.updateNetScreen(4, screen);
    t.updateDisNetScreen(4, false);
    EXPECT_EQ(t.disWorkNetScreen().front().modeid, 10001); // the first copy stays
    // True here does not mean that screen 9 exists: none is created, and looking it up by id or by
    // mode gives uid -1.
    EXPECT_TRUE(t.changeModeId(9, 10003));
    EXPECT_EQ(t.getNetScreen(9).uid, -1);
    EXPECT_EQ(t.getNetScreenByMode(10003).uid, -1);

    // A hardware name not seen before still gets a full set of 10 blank slots, so callers can
    // index them without a check.
    EXPECT_EQ(t.selectPresetpositionsByHWUniqname("hw").PresetpositionOption.size(), 10u);
    EXPECT_EQ(t.selectPresetpositionsByHWUniqname("").hw_uniqname, "");
    slothjson::RNetCameraPresetpositionOptions_t slot;
    slot.presetid = 4;
    slot.presetname = "door";
    t.updatePresetpositionByHWUniqnameId("hw", 4, slot); // no slot carries 4: nothing stored
    EXPECT_EQ(t.selectPresetpositionByHWUniqnameId("hw", 4).presetid, -1);
    // Slots are found by the preset id they carry, and a blank one carries -1. Asking for -1
    // therefore takes a free slot, which from then on answers to id 4.
    t.updatePresetpositionByHWUniqnameId("hw", -1, slot);
    EXPECT_EQ(t.selectPresetpositionByHWUniqnameId("hw", 4).presetname, "door");
    // A shorter list is filled up, so the set has 10 slots again.
    RDeviceTable::Slots three(3);
    t.updatePresetpositionsByHWUniqname("hw2", three);
    EXPECT_EQ(t.selectPresetpositionsByHWUniqname("hw2").PresetpositionOption.size(), 10u);
    // Removing blanks the slot instead of erasing it, which keeps the count at 10.
    t.removePresetpositionByHWUniqnameId("hw", 4);
    EXPECT_EQ(t.selectPresetpositionsByHWUniqname("hw").PresetpositionOption.size(), 10u);
    EXPECT_EQ(t.selectPresetpositionByHWUniqnameId("hw", 4).presetname, "");
}

#include "rtcbusiness/shared/tables/RRenderTable.h"

TEST(RenderTable, BindingsAndStreamInfos)
{
    RRenderTable t;
    t.insert(10001, 1, RTermSrcId(5, 0));
    EXPECT_TRUE(t.selectModeRenderBean(10001).selectRectId2TerIdMap().empty());
    t.insert(10001, 1, RTermSrcId(5, 0));
    t.insert(10001, 3, RTermSrcId(5, 0, 9, "other name"));
    t.insert(10001, 1, RTermSrcId(6, 0));
    // Rect 1 has passed to terminal 6, so terminal 5 keeps only rect 3. That binding was stored
    // with a further number and a name, so only the first two values decide whether ids match.
    EXPECT_EQ(t.selectRectIdsByTerId(10001, RTermSrcId(5, 0)), std::list<int>{3});
    // When no stream is known, the record still carries the terminal asked for; height and flag of
    // -1 mark it as unfilled.
    const auto none = t.selectTerminalReceiveStreamInfo(RTermSrcId(7, 2));
    EXPECT_EQ(none.tId(), 7u);
    EXPECT_EQ(none.width(), 0);
    EXPECT_EQ(none.height(), -1);
    EXPECT_EQ(none.flag(), -1);
    // The two keys cross, 1 below 2 but 5 above 3. An ordering that wanted both parts smaller
    // would take them for the same key and mix up their streams.
    t.updateTerminalReceiveStreamInfo(RTermSrcId(1, 5), RRtcStreamInfo(1, 0, 640, 360));
    t.updateTerminalReceiveStreamInfo(RTermSrcId(2, 3), RRtcStreamInfo(2, 0, 320, 180));
    EXPECT_EQ(t.selectTerminalReceiveStreamInfo(RTermSrcId(1, 5, 77)).width(), 640);
    // clear() drops the bindings of rects to terminals but keeps the stream sizes, which are still
    // read afterwards.
    t.clear();
    EXPECT_EQ(t.selectTerminalReceiveStreamInfo(RTermSrcId(2, 3)).width(), 320);
    EXPECT_TRUE(t.selectModeRenderBean(10001).selectRectId2TerIdMap().empty());

    RRtcModeRenderBean bean(10002);
    bean.insert(1, RTermSrcId(5, 0), 6);
    // Inserted without a rect type, so the search for type 6 finds rect 1 only, though both show
    // the same terminal.
    bean.insert(2, RTermSrcId(5, 0));
    EXPECT_EQ(bean.selectRectIdsByTermIdandRectType(RTermSrcId(5, 0), 6), std::list<int>{1});
    // The result has one entry for each rect found on either side. Rect 1 is equal in both, rect 2
    // is only in the second map, and rect 4 shows source 1 in one and source 2 in the other.
    const auto d = RRtcModeRenderBean::diff(
        {{1, RTermSrcId(5, 0)}, {4, RTermSrcId(1, 1)}},
        {{1, RTermSrcId(5, 0)}, {2, RTermSrcId(6, 0)}, {4, RTermSrcId(1, 2)}});
    EXPECT_EQ(d.at(1), RRtcModeRenderBean::Same);
    EXPECT_EQ(d.at(2), RRtcModeRenderBean::OnlyInSecond);
    EXPECT_EQ(d.at(4), RRtcModeRenderBean::Different);
    EXPECT_EQ(d.size(), 3u);
}

#include "rtcbusiness/shared/tables/RRtcRoomCache.h"

TEST(KeyValueCaches, ValuesAndTheRoomRecord)
{
    slothjson::RRoomInfo_t room;
    room.roomState = 3;
    room.roomName = "r";
    // The constructor resets the record it is handed, so state 3 becomes 0, and it holds the
    // address, not a copy. The record has to outlive the cache.
    RRtcRoomCache cache(&room);
    EXPECT_EQ(room.roomState, 0);
    EXPECT_EQ(cache.roomInfo(), &room);
    EXPECT_EQ(cache.cacheType(), -1);
    EXPECT_EQ(cache.cacheSign(), "");
    // Starts with a value so that a failed read can be seen to leave the caller's variable alone.
    boost::any value = 5;
    EXPECT_FALSE(cache.getValue("missing", value));
    EXPECT_EQ(boost::any_cast<int>(value), 5);
    cache.setValue("MsgHeader", std::string("a"));
    cache.setValue("MsgHeader", std::string("b"));
    ASSERT_TRUE(cache.getValue("MsgHeader", value));
    EXPECT_EQ(boost::any_cast<std::string>(value), "b");
    // A wrong type gives a null pointer, where a plain any_cast by value would throw.
    EXPECT_EQ(cache.typedValue<int>("MsgHeader"), nullptr); // another type reads as nothing
    cache.removeValue("nothing");
    // Resets the fields in place; the address stays the same, so pointers to the record held
    // elsewhere remain valid.
    cache.resetRoomInfo();
    EXPECT_EQ(room.roomName, "");
    EXPECT_EQ(cache.roomInfo(), &room);
}

#include "rtcbusiness/shared/tables/RRazUvodaCompCache.h"
#include "rtcbusiness/shared/tables/RRtcAudioCache.h"
#include "rtcbusiness/shared/tables/RRtcTermCache.h"

namespace {

// A component cache holds its owner's record address under its own key
// only, reads it back typed, and leaves the record to its owner.
template <typename Cache, typename Record>
void checkComponentCache(const char *key, Record *(Cache::*accessor)() const)
{
    // Declared outside the inner block so that it outlives the cache, which only holds its
    // address.
    Record record;
    {
        Cache cache(&record);
        boost::any value;
        // ASSERT_TRUE returns from this function only, which is why it must be void; the caller
        // then goes on to the next cache.
        ASSERT_TRUE(cache.getValue(key, value)) << key;
        // The cast has to name the exact pointer type that was stored.
        EXPECT_EQ(boost::any_cast<Record *>(value), &record) << key;
        // The parentheses are needed because a call binds tighter than the member pointer
        // operator.
        EXPECT_EQ((cache.*accessor)(), &record) << key;
        for (const char *other : {"Room:Info", "Audio:Info", "Term:Info", "Video:Info"}) {
            if (std::string(other) != key) {
                EXPECT_FALSE(cache.getValue(other, value)) << key << " holds " << other;
            }
        }
        cache.setValue("MsgHeader", std::string("h"));
        cache.removeValue(key);
        // Without its entry the accessor has nothing to return: the address lives in the key/value
        // store alone, not in a second member.
        EXPECT_EQ((cache.*accessor)(), nullptr) << key;
        cache.setValue(key, std::string("not a record"));
        EXPECT_EQ((cache.*accessor)(), nullptr) << key; // another type reads as nothing
    }
    // A cache may be made without a record; its accessor then gives null, which callers have to
    // check.
    Cache empty(nullptr);
    EXPECT_EQ((empty.*accessor)(), nullptr) << key;
    record = Record(); // still the owner's, usable after its cache went
}

} // namespace

TEST(KeyValueCaches, EachComponentCacheHoldsItsOwnersRecord)
{
    // The key is printed with each failure, since all three caches run through the same lines.
    checkComponentCache<RRtcAudioCache, slothjson::RAudioDeviceInfos_t>("Audio:Info",
                                                                        &RRtcAudioCache::audioInfo);
    checkComponentCache<RRtcTermCache, slothjson::RTermsInfo_t>("Term:Info",
                                                                &RRtcTermCache::termInfo);
    checkComponentCache<RRazUvodaCompCache, slothjson::RVideosDevInfo_t>(
        "Video:Info", &RRazUvodaCompCache::videoInfo);
}

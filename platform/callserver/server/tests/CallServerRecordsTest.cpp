// What two terminals pass each other through the call server besides joins,
// chat and the controls: the share, marks on it, sign-in and votes, captions,
// the waiting room, roll call, locks, layouts and co-hosts. Each reaches the
// other's engine with the sender the server saw; a record the sender may not
// send is refused, logged and reaches no one, and the others go on.
#include "platform/callserver/server/tests/CallServerFixture.h"
#include "platform/callserver/server/tests/RawTerminal.h"

#include <functional>
#include <iterator>

using namespace callservertest;

namespace {

constexpr uint64_t kRecordsConf = 5001; // the meeting

class CallServerRecordsTest : public CallServerTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CallServerTest::SetUp());
        // Alice owns meeting 5001 and chairs it; bob does not.
        ASSERT_NO_FATAL_FAILURE(enterAndJoin(alice, "alice", "alice-local-1", "Alice"));
        ASSERT_NO_FATAL_FAILURE(enterAndJoin(bob, "bob", "bob-local-2", "Bob"));
        QUENLOR_WAIT_UNTIL(!alice.sink.of("joined").empty());
    }
    // The nth event of a kind, once it came (empty kind if it never did).
    static Sink::Event nth(Terminal &t, const std::string &kind, size_t n)
    {
        QUENLOR_EXPECT_WAIT_UNTIL(t.sink.of(kind).size() > n);
        const std::vector<Sink::Event> got = t.sink.of(kind);
        return got.size() > n ? got[n] : Sink::Event{};
    }
    Terminal alice, bob;
};

TEST_F(CallServerRecordsTest, EachRecordReachesTheOtherWithTheSenderTheServerSaw)
{
    const int32_t a = alice.term();
    const int32_t b = bob.term();
    struct Case
    {
        const char *what;
        bool byBob; // else by alice, the chair
        std::function<void(NetworkFostrel &, int32_t own)> send;
        const char *kind; // the receiver's event
        int32_t term;     // the sender, or what the record is about
        std::string text; // what it carries
        bool echoed;      // the sender is told too, as the confirmation
    };
    ScreenLabelRecord label;
    label.labletype = 3;
    label.leftuppoints_x = 0.25;
    SubtitleRecord style;
    style.msgfontsize = 24;
    GroupRoomTermList refused;
    refused.room.groupId = 1;
    refused.members.push_back({2001, "Carol", "", 0});
    RollCallTermRecord called;
    called.suid = 1002;
    called.termname = "Bob";
    LayoutRecord layout;
    layout.layouttype = 4;
    layout.panes.push_back(PaneRecord{});
    MCTermRecord cohost;
    cohost.suid = 1002;
    MCConfShareStatus pause;
    pause.pauseChanged = true;
    pause.isPauseSendDualVideo = true;
    const Case cases[] = {
        {"share start", false,
         [](NetworkFostrel &f, int32_t own) { f.IndAssistVideoOpen(kRecordsConf, own, 1, 0); },
         "shareOn", a, "1", false},
        {"share pause", false,
         [pause](NetworkFostrel &f, int32_t own) { f.IndConfStatusToMC(kRecordsConf, own, pause); },
         "sharePaused", 0, "paused", false},
        {"mark on the share", false,
         [label](NetworkFostrel &f, int32_t own) { f.AddScreenLabel(kRecordsConf, own, label); },
         "mark", a, "3@0.250000", false},
        {"sign-in asked", false,
         [b](NetworkFostrel &f, int32_t own) {
             f.CmdBytesToOtherTer(kRecordsConf, own, {b}, {7, "sign"});
         },
         "bytes", a, "7:sign", false},
        {"vote answered", true,
         [a](NetworkFostrel &f, int32_t own) {
             f.IndMCBytesToTers(kRecordsConf, own, {a}, {8, "vote:2"});
         },
         "bytesAnswer", b, "8:vote:2", false},
        {"caption", false,
         [style](NetworkFostrel &f, int32_t own) {
             f.AddSubtitle(kRecordsConf, own, "Welcome", style);
         },
         "subtitle", 0, "Welcome/24", true},
        {"waiting room on", false,
         [](NetworkFostrel &f, int32_t own) {
             f.SetCallWaitingState(kRecordsConf, own, true, false);
         },
         "callWaiting", 1, "", true},
        {"waiting user refused", false,
         [refused](NetworkFostrel &f, int32_t own) {
             f.CtrlTerExitGroupMeetingRoom(kRecordsConf, own, 0, refused);
         },
         "leftWaiting", 2001, "Carol", true},
        {"roll call started", false,
         [](NetworkFostrel &f, int32_t own) {
             f.CmdMCSetConfRollCallState(kRecordsConf, own, true, false);
         },
         "rollCall", a, "on", true},
        {"roll call of bob", false,
         [called](NetworkFostrel &f, int32_t own) {
             f.CmdMCRollCallTer(kRecordsConf, own, called);
         },
         "rollCallTer", 1002, "Bob", true},
        {"meeting locked", false,
         [](NetworkFostrel &f, int32_t own) { f.LockConf(kRecordsConf, own, true, 0); }, "lockConf",
         0, "locked", true},
        {"bob's video locked", false,
         [b](NetworkFostrel &f, int32_t own) { f.LockVideo(kRecordsConf, own, b, 0, {0}); },
         "lockVideo", b, "", true},
        {"layout", false,
         [layout](NetworkFostrel &f, int32_t own) {
             f.SetScreenLayout(kRecordsConf, own, layout, 0);
         },
         "layout", 0, "4/1", true},
        {"bob made co-host", false,
         [cohost](NetworkFostrel &f, int32_t own) {
             f.CmdSetCoHosts(kRecordsConf, own, 1, {cohost});
         },
         "cohosts", 1, "1002", true},
        {"share stop", false,
         [](NetworkFostrel &f, int32_t own) { f.IndAssistVideoClose(kRecordsConf, own); },
         "shareOff", a, "", false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        Terminal &sender = k.byBob ? bob : alice;
        Terminal &receiver = k.byBob ? alice : bob;
        const size_t before = receiver.sink.of(k.kind).size();
        const size_t echoes = sender.sink.of(k.kind).size();
        k.send(*sender.client, sender.term());
        const Sink::Event e = nth(receiver, k.kind, before);
        EXPECT_EQ(e.term, k.term);
        EXPECT_EQ(e.text, k.text);
        if (k.echoed) {
            QUENLOR_EXPECT_WAIT_UNTIL(sender.sink.of(k.kind).size() > echoes);
        }
    }
    // Chat after them all arrives after them: nothing was echoed that
    // should not have been.
    bob.client->SendIMMessage(kRecordsConf, b, {}, "done");
    alice.client->SendIMMessage(kRecordsConf, a, {}, "done");
    QUENLOR_WAIT_UNTIL(alice.sink.of("chat").size() == 1u && bob.sink.of("chat").size() == 1u);
    for (const char *kind : {"shareOn", "sharePaused", "mark", "bytes", "shareOff"})
        EXPECT_TRUE(alice.sink.of(kind).empty()) << kind;
    EXPECT_TRUE(bob.sink.of("bytesAnswer").empty());
    EXPECT_EQ(alice.client->refusals() + bob.client->refusals(), 0);
}

TEST_F(CallServerRecordsTest, ARecordItsSenderMayNotSendIsRefusedAndTheOthersGoOn)
{
    const int32_t a = alice.term();
    const int32_t b = bob.term();

    // Bob is no chair: his lock, roll call and layout are refused and
    // logged; his co-host change comes back failed, as the engine waits for.
    bob.client->LockConf(kRecordsConf, b, true, 0);
    bob.client->CmdMCSetConfRollCallState(kRecordsConf, b, true, false);
    bob.client->SetScreenLayout(kRecordsConf, b, LayoutRecord{}, 0);
    bob.client->CmdSetCoHosts(kRecordsConf, b, 1, {MCTermRecord{1002, b, "Bob"}});
    bob.client->AddSubtitle(kRecordsConf, b, "mine", SubtitleRecord{});
    QUENLOR_WAIT_UNTIL(bob.client->refusals() == 5);
    EXPECT_EQ(bob.sink.of("cohostsFailed").size(), 1u);
    QUENLOR_EXPECT_WAIT_UNTIL(serverLog.contains("\"lockConf\" from one not the chair"));
    QUENLOR_EXPECT_WAIT_UNTIL(
        serverLog.contains("\"subtitle\" from one not the chair or a co-host"));

    // A record naming alice as its sender is refused too.
    bob.client->AddScreenLabel(kRecordsConf, a, ScreenLabelRecord{});
    QUENLOR_WAIT_UNTIL(bob.client->refusals() == 6);

    // Alice shares: bob is told no one else may, and his own start and his
    // end of her share are refused.
    alice.client->IndAssistVideoOpen(kRecordsConf, a, 1, 0);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("shareOn").empty());
    bob.client->ReqSendAssistantVideo(kRecordsConf, b);
    EXPECT_EQ(nth(bob, "shareAnswer", 0).text, "refused");
    bob.client->IndAssistVideoOpen(kRecordsConf, b, 1, 0);
    EXPECT_EQ(nth(bob, "shareAnswer", 1).text, "refused");
    bob.client->IndAssistVideoClose(kRecordsConf, b);
    QUENLOR_WAIT_UNTIL(bob.client->refusals() == 8);

    // Made co-host, bob's caption goes through.
    alice.client->CmdSetCoHosts(kRecordsConf, a, 1, {MCTermRecord{1002, b, "Bob"}});
    QUENLOR_WAIT_UNTIL(!bob.sink.of("cohosts").empty());
    bob.client->AddSubtitle(kRecordsConf, b, "now mine", SubtitleRecord{});
    EXPECT_EQ(nth(alice, "subtitle", 0).text, "now mine/0");

    // None of the refused records reached alice, and bob's chat still does.
    bob.client->SendIMMessage(kRecordsConf, b, {}, "still here");
    QUENLOR_WAIT_UNTIL(!alice.sink.of("chat").empty());
    for (const char *kind : {"lockConf", "rollCall", "layout", "mark", "shareOn", "shareOff"})
        EXPECT_TRUE(alice.sink.of(kind).empty()) << kind;
    EXPECT_EQ(alice.sink.of("subtitle").size(), 1u);
    EXPECT_EQ(alice.client->refusals(), 0);

    // Alice leaves while sharing: bob is told her share ended.
    alice.client->IndExitConf(kRecordsConf, a, "bye");
    EXPECT_EQ(nth(bob, "shareOff", 0).term, a);
}

// The roll call's status question is answered from what the chair's records
// left: off before any, then its state, lists (one list again replacing
// itself) and the one called.
TEST_F(CallServerRecordsTest, TheRollCallsStatusIsWhatTheChairsRecordsLeft)
{
    const int32_t a = alice.term();
    const int32_t b = bob.term();
    bob.client->ReqConfRollCallInfoStatus(kRecordsConf, b);
    EXPECT_EQ(nth(bob, "rollCallStatus", 0).text, "off/-//");

    RollCallListRecord list;
    list.rcid = 7;
    list.rcname = "morning";
    TermRecord part;
    part.termid = b;
    part.suid = 1002;
    part.termname = "Bob";
    list.parts = {part};
    alice.client->CmdMCSetConfRollCallList(kRecordsConf, a, 1, list);
    list.parts.push_back(part);
    alice.client->CmdMCSetConfRollCallList(kRecordsConf, a, 2, list);
    list.rcid = 8;
    list.rcname = "evening";
    alice.client->CmdMCSetConfRollCallList(kRecordsConf, a, 1, list);
    alice.client->CmdMCSetConfRollCallState(kRecordsConf, a, true, false);
    alice.client->CmdMCSetRollCallBroadcast(kRecordsConf, a, true);
    RollCallTermRecord called;
    called.suid = 1002;
    called.termname = "Bob";
    // Last: once bob is told of it, the server has taken all the above.
    alice.client->CmdMCRollCallTer(kRecordsConf, a, called);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("rollCallTer").empty());
    // Refused: changes nothing.
    bob.client->CmdMCSetConfRollCallState(kRecordsConf, b, false, false);
    QUENLOR_WAIT_UNTIL(bob.client->refusals() == 1);
    bob.client->ReqConfRollCallInfoStatus(kRecordsConf, b);
    const Sink::Event st = nth(bob, "rollCallStatus", 1);
    EXPECT_EQ(st.text, "on/b/morning:2,evening:2/Bob");
    EXPECT_EQ(st.term, a) << "set by the chair";
}

// The chair's verdicts on those called reach the others in the roll call's
// status: those passed in group 1 and those not in group 2, each user once
// (a later verdict replaces the earlier), 64-bit roll-call ids whole; a roll
// call started afresh has none.
TEST_F(CallServerRecordsTest, TheRollCallsStatusGroupsTheChairsVerdicts)
{
    const int32_t a = alice.term();
    const int32_t b = bob.term();
    alice.client->CmdMCSetConfRollCallState(kRecordsConf, a, true, false);
    RollCallTermRecord bobCalled;
    bobCalled.rcid = 0x100000007ULL;
    bobCalled.rcname = "morning";
    bobCalled.suid = 1002;
    bobCalled.termname = "Bob";
    RollCallTermRecord carolCalled = bobCalled;
    carolCalled.suid = 1003;
    carolCalled.termname = "Carol";
    alice.client->CmdMCRollCallTerResult(kRecordsConf, a, bobCalled, false);
    alice.client->CmdMCRollCallTerResult(kRecordsConf, a, carolCalled, false);
    alice.client->CmdMCRollCallTerResult(kRecordsConf, a, bobCalled, true);
    // Last: once bob is told of it, the server has taken all the above.
    alice.client->CmdMCRollCallTer(kRecordsConf, a, carolCalled);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("rollCallTer").empty());
    bob.client->ReqConfRollCallInfoStatus(kRecordsConf, b);
    const Sink::Event judged = nth(bob, "rollCallDetails", 0);
    EXPECT_EQ(judged.term, 2);
    EXPECT_EQ(judged.text, "1:Bob@4294967303;2:Carol@4294967303");
    EXPECT_EQ(nth(bob, "rollCallStatus", 0).text, "on/-//Carol");

    // Ended and started again: no one called or judged yet.
    alice.client->CmdMCSetConfRollCallState(kRecordsConf, a, false, false);
    alice.client->CmdMCSetConfRollCallState(kRecordsConf, a, true, false);
    QUENLOR_WAIT_UNTIL(bob.sink.of("rollCall").size() >= 3u);
    bob.client->ReqConfRollCallInfoStatus(kRecordsConf, b);
    const Sink::Event fresh = nth(bob, "rollCallDetails", 1);
    EXPECT_EQ(fresh.term, 0);
    EXPECT_EQ(fresh.text, "");
    EXPECT_EQ(nth(bob, "rollCallStatus", 1).text, "on/-//");
}

// Roll-call ids are 64-bit: one past the range a double holds exactly
// (2^53 + 1) passes whole through the server, in what it relays and in the
// status it keeps, and a list set again under it replaces itself.
TEST_F(CallServerRecordsTest, RollCallIdsPastTheDoublesRangePassWhole)
{
    const int32_t a = alice.term();
    const int32_t b = bob.term();
    constexpr uint64_t kId = (1ULL << 53) + 1;
    const std::string id = std::to_string(kId);
    RollCallListRecord list;
    list.rcid = kId;
    list.rcname = "morning";
    alice.client->CmdMCSetConfRollCallList(kRecordsConf, a, 1, list);
    list.rcid = kId - 1; // the double nearest to kId
    list.rcname = "evening";
    alice.client->CmdMCSetConfRollCallList(kRecordsConf, a, 1, list);
    list.rcid = kId;
    list.rcname = "morning again";
    alice.client->CmdMCSetConfRollCallList(kRecordsConf, a, 1, list);
    alice.client->CmdMCSetConfRollCallState(kRecordsConf, a, true, false);
    RollCallTermRecord called;
    called.rcid = kId;
    called.rcname = "morning";
    called.suid = 1002;
    called.termname = "Bob";
    alice.client->CmdMCRollCallTerResult(kRecordsConf, a, called, true);
    alice.client->CmdMCRollCallTer(kRecordsConf, a, called);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("rollCallTerId").empty());
    EXPECT_EQ(nth(bob, "rollCallList", 0).text, "morning@" + id);
    EXPECT_EQ(nth(bob, "rollCallList", 1).text, "evening@" + std::to_string(kId - 1));
    EXPECT_EQ(nth(bob, "rollCallTerId", 0).text, id);

    bob.client->ReqConfRollCallInfoStatus(kRecordsConf, b);
    const std::string lists = nth(bob, "rollCallIds", 0).text;
    EXPECT_TRUE(lists == std::to_string(kId - 1) + "," + id + "/" + id ||
                lists == id + "," + std::to_string(kId - 1) + "/" + id)
        << lists;
    EXPECT_EQ(nth(bob, "rollCallDetails", 0).text, "1:Bob@" + id);
    EXPECT_NE(nth(bob, "rollCallStatus", 0).text.find("morning again:0"), std::string::npos);
}

// A layout of the chair's with an automatic-poll pane sets the poll tables it
// names, with the users of the layout's poll terminals (all in the meeting
// when it names none) and the pane's time; the others learn them, and a
// later layout without them removes them. One who lists the others later
// learns the tables standing.
TEST_F(CallServerRecordsTest, AChairsPollingLayoutSendsThePollTables)
{
    const int32_t a = alice.term();
    const int32_t b = bob.term();
    LayoutRecord polling;
    polling.layouttype = 4;
    PaneRecord fixed;
    fixed.paneindex = 0;
    fixed.optype = 1;
    fixed.terid = a;
    PaneRecord poll;
    poll.paneindex = 1;
    poll.optype = 3;
    poll.polltime = 10;
    poll.tername = "round";
    poll.autopulltableIds = {5};
    polling.panes = {fixed, poll};
    polling.terms = {b};
    alice.client->SetScreenLayout(kRecordsConf, a, polling, 0);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("polls").empty());
    const Sink::Event set = nth(bob, "polls", 0);
    EXPECT_EQ(set.term, 1);
    EXPECT_EQ(set.text, "5/1/10/round/1002");
    EXPECT_EQ(nth(alice, "polls", 0).text, "5/1/10/round/1002") << "the chair's confirmation";

    // Another table, over everyone: the first is told as removed.
    polling.terms.clear();
    polling.panes[1].autopulltableIds = {6};
    polling.panes[1].polltime = 20;
    alice.client->SetScreenLayout(kRecordsConf, a, polling, 0);
    EXPECT_EQ(nth(bob, "polls", 1).text, "5/2/0/round/;6/1/20/round/1001,1002");

    Terminal carol;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(carol, "carol", "carol-local-3", "Carol"));
    carol.client->EnableReqConfTermList(kRecordsConf, carol.term());
    EXPECT_EQ(nth(carol, "polls", 0).text, "6/1/20/round/1001,1002");

    // A layout without polling removes the table; one more changes nothing.
    LayoutRecord plain;
    plain.layouttype = 1;
    plain.panes = {fixed};
    alice.client->SetScreenLayout(kRecordsConf, a, plain, 0);
    EXPECT_EQ(nth(bob, "polls", 2).text, "6/2/0/round/");
    alice.client->SetScreenLayout(kRecordsConf, a, plain, 0);
    QUENLOR_WAIT_UNTIL(bob.sink.of("layout").size() >= 4u);
    EXPECT_EQ(bob.sink.of("polls").size(), 3u);
}

// The room-list question of one who may not let anyone in is refused, and
// its engine is answered with the failure and why, not left waiting.
TEST_F(CallServerRecordsTest, ARefusedRoomListIsAnsweredAsAFailure)
{
    bob.client->ReqConfGMRTerLists(kRecordsConf, bob.term(), 0, {});
    const Sink::Event failed = nth(bob, "waitingListFailed", 0);
    EXPECT_EQ(failed.term, 0x40002);
    EXPECT_NE(failed.text.find("waiting list"), std::string::npos) << failed.text;
    EXPECT_TRUE(bob.sink.of("waitingList").empty());
    EXPECT_EQ(bob.client->refusals(), 1);
}

// The members of a waiting-room record are bounded as the other lists are:
// those past the bound are dropped, and the record after it is taken whole.
TEST_F(CallServerRecordsTest, AWaitingRoomRecordOfTooManyMembersIsCutAtTheBound)
{
    GroupRoomTermList crowd;
    crowd.room.groupId = 1;
    for (uint32_t i = 0; i < 300; ++i)
        crowd.members.push_back({3000 + i, "Waiting", "", 0});
    alice.client->CtrlTerExitGroupMeetingRoom(kRecordsConf, alice.term(), 0, crowd);
    GroupRoomTermList last;
    last.room.groupId = 1;
    last.members.push_back({2001, "Carol", "", 0});
    alice.client->CtrlTerExitGroupMeetingRoom(kRecordsConf, alice.term(), 0, last);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("leftWaiting").empty() &&
                       bob.sink.of("leftWaiting").back().text == "Carol");
    EXPECT_EQ(bob.sink.of("leftWaiting").size(), 256u + 1u);
}

} // namespace

// What a terminal says of its microphone and camera reaches the others, and
// is kept for those who come later: a terminal's list of the others is
// followed by their last such states (only the last of each device, not
// other running states).
TEST_F(CallServerRecordsTest, DeviceStatesReachLaterTerminalsAfterTheirList)
{
    const int32_t b = bob.term();
    bob.client->RunningStatusNotify(kRecordsConf, b, 3, 2, "Exist");
    bob.client->RunningStatusNotify(kRecordsConf, b, 3, 1, "unExist");
    bob.client->RunningStatusNotify(kRecordsConf, b, 4, 0, "unExist");
    bob.client->RunningStatusNotify(kRecordsConf, b, 6, 1, "defult");
    EXPECT_EQ(nth(alice, "termStatus", 2).text, "4/0/unExist");
    EXPECT_EQ(nth(alice, "termStatus", 3).text, "6/1/defult");

    Terminal carol;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(carol, "carol", "carol-local-3", "Carol"));
    carol.client->EnableReqConfTermList(kRecordsConf, carol.term());
    QUENLOR_WAIT_UNTIL(carol.sink.of("termStatus").size() >= 2u);
    std::vector<std::string> order;
    for (const Sink::Event &e : carol.sink.events())
        if (e.kind == "list")
            order.push_back("list");
        else if (e.kind == "termStatus")
            order.push_back(e.kind + " " + std::to_string(e.term) + " " + e.text);
    EXPECT_EQ(order,
              (std::vector<std::string>{"list", "termStatus " + std::to_string(b) + " 3/1/unExist",
                                        "termStatus " + std::to_string(b) + " 4/0/unExist"}));
    // Alice's own list tells her again; nothing of her own comes back.
    const size_t before = alice.sink.of("termStatus").size();
    alice.client->EnableReqConfTermList(kRecordsConf, alice.term());
    QUENLOR_WAIT_UNTIL(alice.sink.of("termStatus").size() >= before + 2);
    EXPECT_EQ(alice.client->refusals() + bob.client->refusals() + carol.client->refusals(), 0);
}

// A chair's roll-call list whose id names no 64-bit id (a negative, a
// fraction, text with other characters, an empty text, one past 2^64, no
// text or number at all) is refused and reaches no one, and the server
// keeps nothing of it; one id written as text, with leading zeros or as an
// earlier client's number names one list, set again in its place.
TEST_F(CallServerRecordsTest, ARollCallListOfNoValidIdIsRefusedAndOneIdNamesOneList)
{
    // A connection of our own holds the chair, to write ids no client does.
    RawTerminal chair;
    chair.socket = raw();
    chair.socket->write(frame(
        body({{"op", "hello"},
              {"conf", "5001"},
              {"ticket", join("carol", "carol-local-3", "5001").value("callTicket").toString()},
              {"name", "Raw"}})));
    QUENLOR_WAIT_UNTIL(!chair.first("joined").isEmpty() || chair.closed());
    ASSERT_FALSE(chair.first("joined").isEmpty());
    const int32_t c = chair.first("joined").value("termid").toInt();
    alice.client->MasterTransfer(kRecordsConf, alice.term(), c, 0);
    QUENLOR_WAIT_UNTIL(!chair.first("chair").isEmpty() || chair.closed());
    ASSERT_EQ(chair.first("chair").value("target").toInt(), c);

    const auto list = [&](const QJsonValue &rcid, const char *name) {
        chair.socket->write(frame(body({{"op", "rollCall"},
                                        {"conf", "5001"},
                                        {"from", c},
                                        {"args", QJsonObject{{"kind", "list"},
                                                             {"optype", 1},
                                                             {"rcid", rcid},
                                                             {"rcname", name},
                                                             {"parts", QJsonArray{}}}}})));
    };
    const struct
    {
        const char *what;
        QJsonValue rcid;
    } refused[] = {
        {"a negative number", -5},
        {"negative text", "-5"},
        {"a fraction", 2.5},
        {"text with a letter", "12a"},
        {"text with a space", " 12"},
        {"text with a sign", "+12"},
        {"empty text", ""},
        {"text past 2^64", "18446744073709551616"},
        {"a number past 2^64", 1e20},
        {"no id", QJsonValue()},
        {"true", true},
        {"a list", QJsonArray{1}},
        {"an object", QJsonObject{{"rcid", "7"}}},
    };
    int refusals = 0;
    const auto refusalsSeen = [&] {
        int n = 0;
        for (const QJsonObject &r : chair.got())
            n += r.value("op").toString() == QLatin1String("refused");
        return n;
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.what);
        list(r.rcid, r.what);
        ++refusals;
        QUENLOR_WAIT_UNTIL(refusalsSeen() == refusals || chair.closed());
        ASSERT_FALSE(chair.closed());
        EXPECT_EQ(refusalsSeen(), refusals);
    }
    QUENLOR_EXPECT_WAIT_UNTIL(serverLog.contains("a roll-call list of no valid id"));

    // The same id three ways, and the largest 64-bit id.
    list("7", "first");
    list("007", "second");
    list(7, "third");
    list("18446744073709551615", "largest");
    EXPECT_EQ(nth(bob, "rollCallList", 0).text, "first@7");
    EXPECT_EQ(nth(bob, "rollCallList", 1).text, "second@7");
    EXPECT_EQ(nth(bob, "rollCallList", 2).text, "third@7");
    EXPECT_EQ(nth(bob, "rollCallList", 3).text, "largest@18446744073709551615");
    EXPECT_EQ(bob.sink.of("rollCallList").size(), 4u) << "a refused list reached bob";

    bob.client->ReqConfRollCallInfoStatus(kRecordsConf, bob.term());
    const std::string ids = nth(bob, "rollCallIds", 0).text;
    EXPECT_TRUE(ids == "18446744073709551615,7/0" || ids == "7,18446744073709551615/0") << ids;
    EXPECT_NE(nth(bob, "rollCallStatus", 0).text.find("third:0"), std::string::npos)
        << nth(bob, "rollCallStatus", 0).text;
    EXPECT_EQ(nth(bob, "rollCallStatus", 0).text.find("second"), std::string::npos);

    // A called terminal's id the server does not key by reaches the others
    // as it came; a client reads one that names no id as none.
    const struct
    {
        QJsonValue rcid;
        const char *read;
    } called[] = {
        {"18446744073709551615", "18446744073709551615"},
        {"-1", "0"},
        {"x9", "0"},
        {"", "0"},
        {"99999999999999999999", "0"},
        {-3, "0"},
        {12, "12"},
    };
    for (size_t i = 0; i < std::size(called); ++i) {
        SCOPED_TRACE(i);
        chair.socket->write(
            frame(body({{"op", "rollCall"},
                        {"conf", "5001"},
                        {"from", c},
                        {"args", QJsonObject{{"kind", "call"},
                                             {"term", QJsonObject{{"rcid", called[i].rcid},
                                                                  {"suid", 1002},
                                                                  {"termname", "Bob"}}}}}})));
        EXPECT_EQ(nth(bob, "rollCallTerId", i).text, called[i].read);
    }
}

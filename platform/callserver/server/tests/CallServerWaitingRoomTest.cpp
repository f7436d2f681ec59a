// A meeting whose entry puts users in the waiting room, through the call
// server: the owner comes in at once, the others wait there (answered, with
// no terminal and nothing of the meeting) until the chair lets them in or
// sends them away; the scene's peers never wait.
#include "platform/callserver/server/tests/CallServerFixture.h"

#include <QJsonDocument>
#include <QtEndian>
#include <algorithm>

namespace {

using callservertest::Sink;
using callservertest::Terminal;
using namespace IFOSTREL;

constexpr uint64_t kWaitingConf = 5001; // owned by alice

class CallServerWaitingRoomTest : public callservertest::CallServerTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useScene(scene));
        CallServerTest::SetUp();
    }
    static QByteArray compact(const QJsonObject &o)
    {
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    }
    // Bob's bare connection to the call server, his hello for meeting 5001
    // (with the ticket the service gives him) written.
    std::unique_ptr<QSslSocket> bobsRawHello()
    {
        auto bob = raw();
        bob->write(frame(compact(
            {{"op", "hello"},
             {"conf", "5001"},
             {"ticket", join("bob", "bob-local-2", "5001").value("callTicket").toString()}})));
        return bob;
    }
    // A user's terminal asking to join meeting 5001; its first answer came.
    void arrive(Terminal &t, const char *account, const char *password, const char *name)
    {
        ASSERT_NO_FATAL_FAILURE(enter(t, join(account, password, "5001"), kWaitingConf, name));
        QUENLOR_WAIT_UNTIL(!t.sink.of("join").empty() || !t.sink.of("refused").empty());
    }
    static GroupRoomMoveRecord admitting(uint32_t suid, const char *name)
    {
        GroupRoomMoveRecord move;
        move.from.groupId = kWaitingRoomGroupId;
        move.from.groupType = 1;
        move.to.groupId = 0;
        move.members.push_back({suid, name, "", 0});
        return move;
    }
    static GroupRoomTermList refusing(uint32_t suid, const char *name)
    {
        GroupRoomTermList room;
        room.room.groupId = kWaitingRoomGroupId;
        room.room.groupType = 1;
        room.members.push_back({suid, name, "", 0});
        return room;
    }

    QByteArray scene = R"({"*": {"entry": "wait", "peers": [
      {"suid": 9001, "name": "Ada", "camera": false, "chat": "Hello from Ada"}]}})";
};

TEST_F(CallServerWaitingRoomTest, EntrantsWaitUntilTheChairLetsThemInOrSendsThemAway)
{
    // The owner comes in at once, and the scene's peer with her.
    Terminal alice, bob, carol;
    ASSERT_NO_FATAL_FAILURE(arrive(alice, "alice", "alice-local-1", "Alice"));
    const int32_t a = alice.term();
    ASSERT_GT(a, 0);
    QUENLOR_WAIT_UNTIL(!alice.sink.of("chat").empty());

    // Bob waits: answered without a terminal, and the chair is told.
    ASSERT_NO_FATAL_FAILURE(arrive(bob, "bob", "bob-local-2", "Bob"));
    ASSERT_EQ(bob.sink.of("join").size(), 1u);
    EXPECT_EQ(bob.sink.of("join").front().term, 0) << "in the waiting room";
    EXPECT_EQ(bob.sink.of("join").front().text, "1") << "the answer names the waiting room";
    EXPECT_EQ(bob.term(), 0);
    QUENLOR_WAIT_UNTIL(!alice.sink.of("enteredWaiting").empty());
    EXPECT_EQ(alice.sink.of("enteredWaiting").front().term, 1002);
    EXPECT_EQ(alice.sink.of("enteredWaiting").front().text, "Bob");
    alice.client->ReqConfGMRTerLists(kWaitingConf, a, 0, {});
    QUENLOR_WAIT_UNTIL(!alice.sink.of("waitingList").empty());
    EXPECT_EQ(alice.sink.of("waitingList").front().term, kWaitingRoomGroupId);
    EXPECT_EQ(alice.sink.of("waitingList").front().text, "Bob");

    // Nothing of the meeting reaches him while he waits: not alice's chat,
    // nor an answer to his own list question.
    alice.client->SendIMMessage(kWaitingConf, a, {}, "before bob");
    bob.client->EnableReqConfTermList(kWaitingConf, 0);
    alice.client->ReqConfGMRTerLists(kWaitingConf, a, 0, {});
    QUENLOR_WAIT_UNTIL(alice.sink.of("waitingList").size() == 2u);

    // Let in (named twice, let in once): he gets his terminal, the meeting
    // sees him join.
    alice.client->CmdTerJoinGroupMeetingRoom(kWaitingConf, a, 0,
                                             {admitting(1002, "Bob"), admitting(1002, "Bob")});
    // The client takes his terminal before it tells of the join: wait for
    // the telling, not only the terminal.
    QUENLOR_WAIT_UNTIL(bob.term() > 0 && bob.sink.of("join").size() >= 2u);
    ASSERT_EQ(bob.sink.of("join").size(), 2u);
    EXPECT_EQ(bob.sink.of("join").back().term, bob.term());
    EXPECT_EQ(bob.sink.of("join").back().text, "") << "admitted into the main room";
    QUENLOR_WAIT_UNTIL(!alice.sink.of("joined").empty() &&
                       alice.sink.of("joined").back().term == bob.term());
    QUENLOR_WAIT_UNTIL(!alice.sink.of("leftWaiting").empty());
    for (const Sink::Event &e : bob.sink.events()) {
        EXPECT_NE(e.kind, "chat") << "a line said while he waited: " << e.text;
        EXPECT_NE(e.kind, "list") << "answered while he waited";
    }
    bob.client->EnableReqConfTermList(kWaitingConf, bob.term());
    QUENLOR_WAIT_UNTIL(!bob.sink.of("list").empty());
    EXPECT_EQ(alice.sink.of("joined").back().term, bob.term()) << "his one terminal";
    EXPECT_TRUE(alice.sink.of("left").empty());
    EXPECT_TRUE(callservertest::hasSuid(bob.sink.of("list").front().terms, 1001));
    EXPECT_TRUE(callservertest::hasSuid(bob.sink.of("list").front().terms, 9001));

    // Carol waits; bob, no chair, cannot let her in; alice sends her away.
    ASSERT_NO_FATAL_FAILURE(arrive(carol, "carol", "carol-local-3", "Carol"));
    EXPECT_EQ(carol.sink.of("join").front().term, 0);
    QUENLOR_WAIT_UNTIL(alice.sink.of("enteredWaiting").size() == 2u);
    EXPECT_TRUE(bob.sink.of("enteredWaiting").empty()) << "told to those who admit only";
    bob.client->CmdTerJoinGroupMeetingRoom(kWaitingConf, bob.term(), 0, {admitting(1003, "Carol")});
    QUENLOR_WAIT_UNTIL(bob.client->refusals() == 1);
    EXPECT_EQ(carol.term(), 0);
    alice.client->CtrlTerExitGroupMeetingRoom(kWaitingConf, a, 0, refusing(1003, "Carol"));
    QUENLOR_WAIT_UNTIL(!carol.sink.of("refused").empty());
    EXPECT_EQ(carol.sink.of("refused").front().text, "refused by the chair");
    EXPECT_EQ(carol.term(), 0);
    QUENLOR_WAIT_UNTIL(serverLog.contains("refused entry by the chair"));

    // The chair switches the waiting room off, letting in all who wait:
    // carol, come again, is in.
    Terminal carolAgain;
    ASSERT_NO_FATAL_FAILURE(arrive(carolAgain, "carol", "carol-local-3", "Carol"));
    EXPECT_EQ(carolAgain.sink.of("join").front().term, 0);
    alice.client->SetCallWaitingState(kWaitingConf, a, false, true);
    QUENLOR_WAIT_UNTIL(carolAgain.term() > 0);
    QUENLOR_WAIT_UNTIL(alice.sink.of("leftWaiting").size() >= 2u);
    // And a later entrant comes in at once.
    carolAgain.client->IndExitConf(kWaitingConf, carolAgain.term(), "bye");
    QUENLOR_WAIT_UNTIL(!alice.sink.of("left").empty());
    Terminal carolThird;
    ASSERT_NO_FATAL_FAILURE(arrive(carolThird, "carol", "carol-local-3", "Carol"));
    EXPECT_GT(carolThird.term(), 0);
}

TEST_F(CallServerWaitingRoomTest, AnEntrantWhoLeavesTheWaitingRoomIsGoneFromTheChairsList)
{
    Terminal alice, bob;
    ASSERT_NO_FATAL_FAILURE(arrive(alice, "alice", "alice-local-1", "Alice"));
    const int32_t a = alice.term();
    ASSERT_NO_FATAL_FAILURE(arrive(bob, "bob", "bob-local-2", "Bob"));
    QUENLOR_WAIT_UNTIL(!alice.sink.of("enteredWaiting").empty());
    bob.client->IndExitConf(kWaitingConf, 0, "no longer");
    QUENLOR_WAIT_UNTIL(!alice.sink.of("leftWaiting").empty());
    EXPECT_EQ(alice.sink.of("leftWaiting").front().term, 1002);
    alice.client->ReqConfGMRTerLists(kWaitingConf, a, 0, {});
    QUENLOR_WAIT_UNTIL(!alice.sink.of("waitingList").empty());
    EXPECT_EQ(alice.sink.of("waitingList").front().text, "");
    // Let in after it left: nothing happens, and the meeting goes on.
    alice.client->CmdTerJoinGroupMeetingRoom(kWaitingConf, a, 0, {admitting(1002, "Bob")});
    alice.client->EnableReqConfTermList(kWaitingConf, a);
    QUENLOR_WAIT_UNTIL(!alice.sink.of("list").empty());
    EXPECT_FALSE(callservertest::hasSuid(alice.sink.of("list").front().terms, 1002));
}

// One waiting sends what a terminal of the meeting would: none of it reaches
// the meeting, and it still waits; a picture from it ends its connection.
TEST_F(CallServerWaitingRoomTest, WhatAWaitingEntrantSendsReachesNoOne)
{
    Terminal alice;
    ASSERT_NO_FATAL_FAILURE(arrive(alice, "alice", "alice-local-1", "Alice"));
    auto bob = bobsRawHello();
    QByteArray got;
    QUENLOR_WAIT_UNTIL((got += bob->readAll()).contains("waiting"));
    QUENLOR_WAIT_UNTIL(!alice.sink.of("enteredWaiting").empty());
    for (const QJsonObject &r :
         {QJsonObject{{"op", "chat"}, {"text", "let me in"}},
          QJsonObject{{"op", "share"}, {"args", QJsonObject{{"state", "start"}}}},
          QJsonObject{{"op", "hand"}, {"up", true}}, QJsonObject{{"op", "terms"}},
          QJsonObject{{"op", "waitingList"}}})
        bob->write(frame(compact(r)));
    // A picture frame from one waiting is over a record's bound: it is cut
    // off, and the chair told it no longer waits, after all it sent before.
    QByteArray picture(4, '\0');
    qToBigEndian<quint32>(IFOSTREL::MediaWire::kMediaBit | 64u, picture.data());
    bob->write(picture + QByteArray(64, '\0'));
    QUENLOR_WAIT_UNTIL(alice.sink.of("leftWaiting").size() == 1u);
    QUENLOR_WAIT_UNTIL(serverLog.contains("over the bound"));
    for (const Sink::Event &e : alice.sink.of("chat"))
        EXPECT_NE(e.text, "let me in");
    for (const char *kind : {"shareOn", "handUp"})
        EXPECT_TRUE(alice.sink.of(kind).empty()) << kind;
    got += bob->readAll();
    EXPECT_FALSE(got.contains("\"terms\"")) << got.constData();
    EXPECT_FALSE(got.contains("\"waitingList\"")) << got.constData();
}

// With the scene's waitMs the server lets an entrant in by itself after it,
// as the loopback does.
class CallServerTimedWaitTest : public CallServerWaitingRoomTest
{
protected:
    void SetUp() override
    {
        scene = R"({"*": {"entry": "wait", "waitMs": 200}})";
        CallServerWaitingRoomTest::SetUp();
    }
};

TEST_F(CallServerTimedWaitTest, AnEntrantIsLetInAfterTheScenesWait)
{
    Terminal bob;
    ASSERT_NO_FATAL_FAILURE(arrive(bob, "bob", "bob-local-2", "Bob"));
    EXPECT_EQ(bob.sink.of("join").front().term, 0);
    QUENLOR_WAIT_UNTIL(bob.term() > 0);
}

// Where the scene admits, the chair's switch holds those who come after it;
// where it refuses, no one comes in, the owner neither.
class CallServerEntryTest : public CallServerWaitingRoomTest
{
protected:
    void SetUp() override
    {
        scene = R"({"5001": {"peers": []}, "5002": {"entry": "refuse"}})";
        CallServerWaitingRoomTest::SetUp();
    }
};

TEST_F(CallServerEntryTest, TheChairsSwitchHoldsLaterEntrantsAndARefusingMeetingTakesNoOne)
{
    Terminal alice, bob, bobOwn;
    ASSERT_NO_FATAL_FAILURE(arrive(alice, "alice", "alice-local-1", "Alice"));
    const int32_t a = alice.term();
    ASSERT_GT(a, 0);
    alice.client->SetCallWaitingState(kWaitingConf, a, true, false);
    QUENLOR_WAIT_UNTIL(!alice.sink.of("callWaiting").empty());
    ASSERT_NO_FATAL_FAILURE(arrive(bob, "bob", "bob-local-2", "Bob"));
    EXPECT_EQ(bob.sink.of("join").front().term, 0) << "held by the switch";
    QUENLOR_WAIT_UNTIL(!alice.sink.of("enteredWaiting").empty());

    // Bob owns meeting 5002, which refuses everyone.
    ASSERT_NO_FATAL_FAILURE(enter(bobOwn, join("bob", "bob-local-2", "5002"), 5002, "Bob"));
    QUENLOR_WAIT_UNTIL(!bobOwn.sink.of("refused").empty());
    EXPECT_EQ(bobOwn.sink.of("refused").front().text, "refused by the meeting");
    EXPECT_TRUE(bobOwn.sink.of("join").empty());
}

} // namespace

namespace {

// The chair sends one of the meeting into the waiting room: that terminal is
// told it left for the waiting room (not that it left the main room, which
// would end its meeting), the others that it left, those who admit that it
// waits; the chair's admit brings it back with a new terminal.
TEST_F(CallServerEntryTest, TheChairSendsATerminalIntoTheWaitingRoomAndLetsItBackIn)
{
    Terminal alice, bob, carol;
    ASSERT_NO_FATAL_FAILURE(arrive(alice, "alice", "alice-local-1", "Alice"));
    const int32_t a = alice.term();
    ASSERT_GT(a, 0);
    ASSERT_NO_FATAL_FAILURE(arrive(bob, "bob", "bob-local-2", "Bob"));
    ASSERT_NO_FATAL_FAILURE(arrive(carol, "carol", "carol-local-3", "Carol"));
    const int32_t b = bob.term();
    ASSERT_GT(b, 0);
    ASSERT_GT(carol.term(), 0);
    alice.client->SetCallWaitingState(kWaitingConf, a, true, false);
    QUENLOR_WAIT_UNTIL(bob.sink.of("callWaiting").size() == 1u &&
                       carol.sink.of("callWaiting").size() == 1u);

    GroupRoomMoveRecord toWaiting;
    toWaiting.from.groupId = 0;
    toWaiting.to.groupId = kWaitingRoomGroupId;
    toWaiting.to.groupType = 1;
    // No one but the chair or a co-host sends anyone there.
    toWaiting.members = {{1001, "Alice", "", 0}};
    carol.client->CmdTerJoinGroupMeetingRoom(kWaitingConf, carol.term(), 0, {toWaiting});
    QUENLOR_WAIT_UNTIL(carol.client->refusals() == 1);
    // Nor the chair herself: she stays, and the move of bob after it holds.
    toWaiting.members = {{1001, "Alice", "", 0}, {1002, "Bob", "", 0}};
    alice.client->CmdTerJoinGroupMeetingRoom(kWaitingConf, a, 0, {toWaiting});

    // Bob: told he left for the waiting room, and that he is in it; never
    // that he left the main room.
    const auto about = [](const std::vector<Sink::Event> &events, int32_t suid) {
        return std::count_if(events.begin(), events.end(),
                             [suid](const Sink::Event &e) { return e.term == suid; });
    };
    QUENLOR_WAIT_UNTIL(!bob.sink.of("left").empty() &&
                       about(bob.sink.of("enteredWaiting"), 1002) > 0);
    EXPECT_EQ(bob.sink.of("left").front().term, b);
    EXPECT_EQ(bob.sink.of("left").front().text, "exit main room then to waiting room");
    EXPECT_EQ(about(bob.sink.of("enteredWaiting"), 1002), 1);
    EXPECT_EQ(about(bob.sink.of("leftWaiting"), 1002), 0)
        << "a leave of the main room ends his meeting";
    // Carol: he left, as any leave of a terminal.
    QUENLOR_WAIT_UNTIL(!carol.sink.of("left").empty());
    EXPECT_EQ(carol.sink.of("left").front().term, b);
    // Alice: he left, and waits in her list.
    QUENLOR_WAIT_UNTIL(!alice.sink.of("left").empty());
    EXPECT_EQ(alice.sink.of("left").front().term, b);
    alice.client->ReqConfGMRTerLists(kWaitingConf, a, 0, {});
    QUENLOR_WAIT_UNTIL(!alice.sink.of("waitingList").empty());
    EXPECT_EQ(alice.sink.of("waitingList").front().text, "Bob");
    alice.client->EnableReqConfTermList(kWaitingConf, a);
    QUENLOR_WAIT_UNTIL(!alice.sink.of("list").empty());
    EXPECT_TRUE(callservertest::hasSuid(alice.sink.of("list").front().terms, 1001));
    EXPECT_FALSE(callservertest::hasSuid(alice.sink.of("list").front().terms, 1002));
    EXPECT_TRUE(callservertest::hasSuid(alice.sink.of("list").front().terms, 1003));

    // The chair's admit: bob is in again with a new terminal, his list the
    // meeting's.
    alice.client->CmdTerJoinGroupMeetingRoom(kWaitingConf, a, 0, {admitting(1002, "Bob")});
    QUENLOR_WAIT_UNTIL(bob.sink.of("join").size() >= 2u);
    EXPECT_GT(bob.sink.of("join").back().term, 0);
    EXPECT_NE(bob.sink.of("join").back().term, b);
    EXPECT_EQ(bob.sink.of("join").back().text, "") << "admitted into the main room";
    QUENLOR_WAIT_UNTIL(!carol.sink.of("joined").empty() &&
                       carol.sink.of("joined").back().term == bob.sink.of("join").back().term);
    bob.client->EnableReqConfTermList(kWaitingConf, bob.term());
    QUENLOR_WAIT_UNTIL(!bob.sink.of("list").empty());
    EXPECT_TRUE(callservertest::hasSuid(bob.sink.of("list").front().terms, 1001));
    EXPECT_TRUE(callservertest::hasSuid(bob.sink.of("list").front().terms, 1003));
}

// What a terminal sent of its pictures before it heard it was sent into the
// waiting room still comes after the move: passed over, not taken for a
// record over its bound, so that it waits on until it goes itself.
TEST_F(CallServerEntryTest, PicturesSentBeforeTheMoveToTheWaitingRoomAreNotItsEnd)
{
    Terminal alice;
    ASSERT_NO_FATAL_FAILURE(arrive(alice, "alice", "alice-local-1", "Alice"));
    const int32_t a = alice.term();
    ASSERT_GT(a, 0);
    auto bob = bobsRawHello();
    QByteArray got;
    QUENLOR_WAIT_UNTIL((got += bob->readAll()).contains("\"joined\""));
    QUENLOR_WAIT_UNTIL(!alice.sink.of("joined").empty());

    GroupRoomMoveRecord toWaiting;
    toWaiting.from.groupId = 0;
    toWaiting.to.groupId = kWaitingRoomGroupId;
    toWaiting.members = {{1002, "Bob", "", 0}};
    alice.client->CmdTerJoinGroupMeetingRoom(kWaitingConf, a, 0, {toWaiting});
    QUENLOR_WAIT_UNTIL((got += bob->readAll()).contains("\"toWaiting\""));
    QUENLOR_WAIT_UNTIL(serverLog.contains("user 1002 waits in the waiting room"));
    // A picture, then his own leave: the leave is what ends his wait.
    QByteArray picture(4, '\0');
    qToBigEndian<quint32>(IFOSTREL::MediaWire::kMediaBit | 64u, picture.data());
    bob->write(picture + QByteArray(64, '\0') + frame(compact({{"op", "leave"}})));
    QUENLOR_WAIT_UNTIL(serverLog.contains("user 1002 left the waiting room") ||
                       serverLog.contains("over the bound"));
    EXPECT_FALSE(serverLog.contains("over the bound")) << serverLog.right(2000).constData();
}

} // namespace

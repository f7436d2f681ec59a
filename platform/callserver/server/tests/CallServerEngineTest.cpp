// An engine whose join answer names the machine's call server joins there
// instead of the in-process loopback, meets the terminal already in the
// meeting, and leaves it when it ends.
#include "platform/callserver/server/tests/CallServerFixture.h"
#include "rtcengine/tests/EngineSceneFixture.h"

#include <QDateTime>
#include <QFile>

namespace {

using callservertest::Sink;
using callservertest::Terminal;
using IFOSTREL::NetworkFostrel;

class CallServerEngineTest : public callservertest::CallServerTest
{
protected:
    // The service's ticket for the scene's meeting, with the name the
    // service knows the user by.
    std::string ticket(qint64 suid, bool chair, const char *name)
    {
        QByteArray key;
        QString error;
        EXPECT_TRUE(RCallTicket::ensureKey(data.path(), key, error)) << qPrintable(error);
        RCallTicket::Claims claims;
        claims.confId = QStringLiteral("900000000001");
        claims.suid = suid;
        claims.chair = chair;
        claims.name = QString::fromUtf8(name);
        claims.expires = QDateTime::currentSecsSinceEpoch() + RCallTicket::kLifetimeSeconds;
        return RCallTicket::issue(key, claims).toStdString();
    }
    // Bob's client (user 1002) on this test's call server, its stack up.
    void startBob(Terminal &bob, bool chair, const std::string &userDomain = std::string())
    {
        NetworkFostrel::Endpoint endpoint;
        endpoint.port = port;
        endpoint.ticket = ticket(1002, chair, "Bob");
        if (!userDomain.empty())
            endpoint.userDomain = userDomain;
        bob.client = std::make_unique<NetworkFostrel>(&bob.sink, endpoint);
        bob.client->InitStack(IFOSTREL::initstack_context{});
        QUENLOR_WAIT_UNTIL(bob.sink.stackUp());
    }
    // The scene's join answer with the call server the service's own join
    // answer (conference) names, if it names one.
    std::string replyAsTheServiceSays(const QJsonObject &conference)
    {
        if (!conference.contains("callServer"))
            return scenes::joinReply();
        return replyNaming(conference.value("callServer").toString().toStdString(), true);
    }
    // The scene's join answer naming this test's call server, with the
    // engine user's ticket (as chair or not).
    std::string replyNamingThisServer(bool chair)
    {
        return replyNaming("127.0.0.1:" + std::to_string(port), chair);
    }
    std::string replyNaming(const std::string &server, bool chair)
    {
        std::string reply = scenes::joinReply();
        const std::string confId = R"("confId": "900000000001",)";
        const size_t at = reply.find(confId);
        EXPECT_NE(at, std::string::npos);
        if (at == std::string::npos)
            return reply;
        reply.insert(at + confId.size(),
                     R"( "callServer": ")" + server + R"(", "callTicket": ")" +
                         ticket(static_cast<qint64>(scenes::kUserId), chair, "me") + R"(",)");
        return reply;
    }
};

TEST_F(CallServerEngineTest, AnEngineWhoseJoinAnswerNamesTheServerJoinsThere)
{
    Terminal bob;
    ASSERT_NO_FATAL_FAILURE(startBob(bob, false));
    IFOSTREL::joinconf_context ctx;
    ctx.termUName = "Bob";
    bob.client->ReqJoinConf(900000000001ull, ctx);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("join").empty());

    // The scene's join answer, naming the call server with the engine
    // user's ticket.
    const std::string reply = replyNamingThisServer(true);
    int32_t engineTerm = 0;
    {
        scenes::Meeting m(reply);
        ASSERT_TRUE(m.ready());
        ASSERT_EQ(m.join(), 0);
        ASSERT_TRUE(m.journal.waitFor("room.OnRspJoinConf(true"));
        auto *network = dynamic_cast<NetworkFostrel *>(m.engine->getFostrelClient());
        ASSERT_NE(network, nullptr) << "the engine's commands go to the call server";
        engineTerm = network->ownTermId();
        ASSERT_GT(engineTerm, 0);
        QUENLOR_WAIT_UNTIL(!bob.sink.of("joined").empty());
        const Sink::Event joined = bob.sink.of("joined").front();
        EXPECT_EQ(joined.term, engineTerm);
        EXPECT_EQ(joined.text, "me");
        EXPECT_EQ(joined.terms.front().suid, static_cast<uint32_t>(scenes::kUserId));
        // The engine's own list, from the server, has bob in it.
        ASSERT_TRUE(m.journal.waitFor("room.OnRspConfTermList(true"));
        // The loopback client the engine was made with heard nothing.
        EXPECT_EQ(m.mc->count("ReqJoinConf"), 0);
    }
    // The engine's end leaves the meeting.
    QUENLOR_WAIT_UNTIL(!bob.sink.of("left").empty());
    EXPECT_EQ(bob.sink.of("left").front().term, engineTerm);
}

TEST_F(CallServerEngineTest, AfterTheServerIsKilledJoinsGoThroughTheLoopbackUntilItRunsAgain)
{
    // Killed, it cannot remove its address file: the file stays, and the
    // service must see that no one runs behind it.
    ASSERT_NE(server.state(), QProcess::NotRunning);
    server.kill();
    ASSERT_TRUE(server.waitForFinished(testsupport::kWaitLimitMs));
    ASSERT_EQ(server.exitStatus(), QProcess::CrashExit);
    ASSERT_TRUE(QFile::exists(RCallTicket::addressFile(data.path())));
    const QJsonObject conference = join("alice", "alice-local-1", "5001");
    EXPECT_FALSE(conference.contains("callServer"));
    EXPECT_FALSE(conference.contains("callTicket"));
    EXPECT_FALSE(conference.value("confId").toString().isEmpty()) << "the join itself is answered";
    {
        scenes::Meeting m(replyAsTheServiceSays(conference));
        ASSERT_TRUE(m.ready());
        ASSERT_EQ(m.join(), 0);
        ASSERT_TRUE(m.journal.waitFor("room.OnRspJoinConf(true"));
        EXPECT_EQ(dynamic_cast<NetworkFostrel *>(m.engine->getFostrelClient()), nullptr);
        EXPECT_EQ(m.mc->count("ReqJoinConf"), 1);
    }

    // A server started again on the stale file takes it over, and is the
    // one handed out.
    serverLog.clear();
    ASSERT_NO_FATAL_FAILURE(startServer());
    EXPECT_EQ(join("alice", "alice-local-1", "5001").value("callServer").toString(),
              QStringLiteral("127.0.0.1:%1").arg(port));
}

} // namespace

namespace {

// The journal's first line that starts with `prefix` (empty when none).
std::string lineOf(scenes::Meeting &m, const std::string &prefix)
{
    for (const std::string &l : m.journal.lines())
        if (l.compare(0, prefix.size(), prefix) == 0)
            return l;
    return std::string();
}

} // namespace

// The engine chairing a meeting on the call server: its verdict on the one it
// called comes back in the roll call's status as a result group, and its
// layout with an automatic-poll pane comes back as the poll table, to it and
// to the other terminal.
TEST_F(CallServerEngineTest, AChairingEnginesVerdictsAndPollingComeBackFromTheServer)
{
    Terminal bob;
    ASSERT_NO_FATAL_FAILURE(startBob(bob, false));
    IFOSTREL::joinconf_context ctx;
    ctx.termUName = "Bob";
    bob.client->ReqJoinConf(900000000001ull, ctx);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("join").empty());

    const std::string reply = replyNamingThisServer(true);
    scenes::Meeting m(reply);
    ASSERT_TRUE(m.ready());
    ASSERT_EQ(m.join(), 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnRspJoinConf(true"));
    ASSERT_TRUE(m.journal.waitFor("room.OnRspConfTermList(true"));
    ZQRoomControlMgr *room = m.engine->getRoomControlMgr();
    ASSERT_NE(room, nullptr);

    ZQConferenceCtrlSetRollCallState start;
    start.isrollcall = true;
    ASSERT_EQ(room->CmdMCSetConfRollCallState(start), 0);
    ZQConferenceCtrlRollCallTerResult verdict;
    verdict.currcterinfo.rcid = 0x100000007ULL;
    verdict.currcterinfo.rcname = "morning";
    verdict.currcterinfo.terinfo.suid = 1002;
    verdict.currcterinfo.terinfo.term_name = "Bob";
    verdict.ispass = true;
    ASSERT_EQ(room->CmdMCRollCallTerResult(verdict), 0);
    // Bob hears the verdict: the server has taken it.
    QUENLOR_WAIT_UNTIL(!bob.sink.of("rollCall").empty());
    ASSERT_EQ(room->ReqConfRollCallInfoStatus(), 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnRspConfRollCallInfoStatus("));
    EXPECT_EQ(lineOf(m, "room.OnRspConfRollCallInfoStatus("),
              "room.OnRspConfRollCallInfoStatus(true,lists,current 0 0,results "
              "1[(4294967303 morning 1002 Bob)])");

    ZQConferenceCtrlSetScreenLayout layout;
    layout.layout.layouttype = 4;
    ZQPaneInfo poll;
    poll.paneindex = 0;
    poll.optype = 3;
    poll.polltime = 15;
    poll.tername = "round";
    poll.autopulltableIds = {9};
    layout.layout.panes = {poll};
    ASSERT_EQ(room->SetScreenZQLayout(layout), 0);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("polls").empty());
    const std::string polled = bob.sink.of("polls").front().text;
    EXPECT_EQ(polled.rfind("9/1/15/round/", 0), 0u) << polled;
    EXPECT_NE(polled.find("1002"), std::string::npos) << polled;
    EXPECT_NE(polled.find(std::to_string(scenes::kUserId)), std::string::npos) << polled;
    ASSERT_TRUE(m.journal.waitFor("room.OnIndTerAutoPollInfoTable("));
    const std::string told = lineOf(m, "room.OnIndTerAutoPollInfoTable(");
    EXPECT_EQ(told.rfind("room.OnIndTerAutoPollInfoTable(9,1,15,round", 0), 0u) << told;
    EXPECT_NE(told.find("1002"), std::string::npos) << told;
}

// The group-room list names each waiting terminal with the user domain and
// product type its client told the call server as it introduced itself:
// the chairing engine hears a client's, a chair hears the engine's (the
// domain of the service it joined through, its product type).
TEST_F(CallServerEngineTest, TheWaitingRoomsListNamesEachEntrantsDomainAndProductType)
{
    const std::string reply = replyNamingThisServer(true);
    scenes::Meeting m(reply);
    ASSERT_TRUE(m.ready());
    ASSERT_EQ(m.join(), 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnRspJoinConf(true"));
    // The terminal list tells the engine it chairs.
    ASSERT_TRUE(m.journal.waitFor("room.OnRspConfTermList(true"));
    ZQRoomControlMgr *room = m.engine->getRoomControlMgr();
    ASSERT_NE(room, nullptr);
    ZQConferenceCtrlCallWaitingState waiting;
    waiting.biscallwaiting = true;
    ASSERT_EQ(room->SetCallWaitingState(waiting), 0);

    // Bob's client comes with its domain and product type and is held.
    Terminal bob;
    ASSERT_NO_FATAL_FAILURE(startBob(bob, false, "https://bob.example:8443"));
    IFOSTREL::joinconf_context ctx;
    ctx.termUName = "Bob";
    ctx.producttype = 0x0105;
    // The waiting switch has reached the server before bob comes: the
    // engine hears the server's confirmation first.
    ASSERT_TRUE(m.journal.waitFor("room.OnIndTerConfCallWaitingState("));
    bob.client->ReqJoinConf(900000000001ull, ctx);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("join").empty());
    ASSERT_EQ(bob.sink.of("join").front().term, 0) << "held in the waiting room";

    // The waiting room's list (group 1 of type 1).
    ZQConferenceCtrlGroupMeetingRoomList ask;
    ZQGroupIdentity waitingRoom;
    waitingRoom.groupId = 1;
    waitingRoom.groupType = 1;
    ask.groups = {waitingRoom};
    ASSERT_EQ(room->ReqConfGroupMeetingRoomTerLists(ask), 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnRspConfGroupMeetingRoomTerLists(true"));
    const std::deque<OnceGroupTermsInfo> rooms = m.journal.groupRooms();
    ASSERT_EQ(rooms.size(), 1u);
    ASSERT_EQ(rooms.front().terms.size(), 1u);
    const TermOnlyInfo &waiter = rooms.front().terms.front();
    EXPECT_EQ(waiter.userid, 1002u);
    EXPECT_EQ(waiter.tername, "Bob");
    EXPECT_EQ(waiter.userdomain, "https://bob.example:8443");
    EXPECT_EQ(waiter.producttype, 0x0105);
}

TEST_F(CallServerEngineTest, AChairHearsTheWaitingEnginesDomainAndProductType)
{
    Terminal bob;
    ASSERT_NO_FATAL_FAILURE(startBob(bob, true));
    IFOSTREL::joinconf_context ctx;
    ctx.termUName = "Bob";
    bob.client->ReqJoinConf(900000000001ull, ctx);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("join").empty());
    const int32_t b = bob.sink.of("join").front().term;
    ASSERT_GT(b, 0);
    bob.client->SetCallWaitingState(900000000001ull, b, true, false);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("callWaiting").empty());

    const std::string reply = replyNamingThisServer(false);
    scenes::Meeting m(reply);
    ASSERT_TRUE(m.ready());
    ASSERT_EQ(m.join(), 0);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("enteredWaiting").empty());
    bob.client->ReqConfGMRTerLists(900000000001ull, b, 0, {});
    QUENLOR_WAIT_UNTIL(!bob.sink.of("waitingMember").empty());
    const Sink::Event member = bob.sink.of("waitingMember").front();
    EXPECT_EQ(member.term, static_cast<int32_t>(scenes::kUserId));
    EXPECT_EQ(member.text, "me|" + m.server().baseUrl() + "|" + std::to_string(0x10000));
}

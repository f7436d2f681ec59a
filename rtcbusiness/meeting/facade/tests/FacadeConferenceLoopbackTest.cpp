// The conference after a facade join over the real engine, the local HTTPS
// service and the loopback call server: the peers the call server adds are
// the facade's user list, and the waiting area's admission through the main
// room reaches the group manager, which asks the engine for the room.

#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/callserver/client/LoopbackRecorder.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "testsupport/HttpServer.h"

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>

using facadetest::RecordingRoom;
using rudvane::RResult;
using testsupport::HttpServer;

namespace {

constexpr std::chrono::seconds kLimit{30};

class ConferenceLoopback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        IFOSTREL::LoopbackRecorder::setEnabled(true);
        ASSERT_NO_FATAL_FAILURE(
            facadetest::serveLoopbackJoin(m_dir, m_server, facadetest::loopbackJoinAnswer()));
        ASSERT_NO_FATAL_FAILURE(facadetest::initLoopbackFacade(facade, m_dir, m_server, &room));
    }
    void TearDown() override
    {
        destroyCorvendEngine();
        ::unsetenv("QUENLOR_APP_DIR");
        IFOSTREL::LoopbackRecorder::setEnabled(false);
    }
    RResult startJoin()
    {
        rudvane::RRoomConfiguration config;
        config.userId = 5001;
        config.userName = "me";
        config.domains = m_server.baseUrl();
        return facade->joinRoom("token", "8001", config);
    }
    static Zq::RRtc::RRazUvodaCache *cache()
    {
        return rudvane::RRazUvodasEngineImp::instance()->masterCtrl()->cache();
    }
    std::vector<int> userIds()
    {
        std::list<rudvane::RUserInfo> list;
        const RResult r =
            facade->getRoomControlMgr()->getUserList(list, static_cast<rudvane::eRUserListType>(0));
        EXPECT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
        std::vector<int> ids;
        for (const auto &u : list)
            ids.push_back(u.userId);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    QTemporaryDir m_dir;
    HttpServer m_server{HttpServer::Mode::Https};
    RecordingRoom room;
    rudvane::RRazUvodaEngine *facade = nullptr;
};

} // namespace

TEST_F(ConferenceLoopback, ThePeersOfTheCallAreTheFacadesUsers)
{
    const RResult r = startJoin();
    ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
    ASSERT_TRUE(room.waitFor("join"));
    ASSERT_TRUE(room.last("join").result.bSuccess);
    IFOSTREL::LoopbackFostrel *mc = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(mc, nullptr);
    // The engine's report of a new terminal reaches the conference cache
    // (on the engine's thread) before the facade's join callback, which the
    // facade delivers from its own queue afterwards.
    mc->addBot(6001, "Bob");
    ASSERT_TRUE(room.waitFor("userJoin"));
    std::vector<int> ids = userIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 6001), ids.end());
    mc->addBot(6002, "Cid");
    ASSERT_TRUE(room.waitFor("userJoin", 2));
    ids = userIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 6002), ids.end());

    rudvane::RUserInfo bob;
    ASSERT_TRUE(facade->getRoomControlMgr()->getUserInfo(bob, 6001).bSuccess);
    EXPECT_EQ(bob.userName, "Bob");
    EXPECT_TRUE(bob.isOnLine);
}

TEST_F(ConferenceLoopback, AdmissionFromTheWaitingAreaThroughTheMainRoom)
{
    // The call server holds this terminal in the waiting area until it is
    // admitted through the main room (group 0).
    IFOSTREL::LoopbackFostrel *mc = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(mc, nullptr) << "the engine makes its call client when it starts";
    mc->setJoinAnswer(IFOSTREL::LoopbackFostrel::JoinAnswer::Wait);
    const RResult r = startJoin();
    ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
    ASSERT_TRUE(mc->waitFor("ReqJoinConf", 1, kLimit));
    ASSERT_TRUE(mc->drain(kLimit));
    // The admission counts once the library holds the terminal in the waiting
    // area: on a busy machine the join's answer may still be on its way
    // through the engine and the conference process after the call server
    // has delivered it.
    ASSERT_TRUE(room.waitFor("join"));
    const int statusAsked = mc->count("ReqZQConfStatus");
    const int listsEnabled = mc->count("EnableReqConfTermList");
    mc->admitThroughGroupRoom(0, 0, "main");
    // The group manager brings the own terminal in muted and asks for the
    // conference's status and terminal list. (Its mark that the terminal
    // came from a group is taken by the audio manager once the terminal list
    // is handled, so it is not looked at here.)
    ASSERT_TRUE(mc->waitFor("ReqZQConfStatus", statusAsked + 1, kLimit));
    ASSERT_TRUE(mc->waitFor("EnableReqConfTermList", listsEnabled + 1, kLimit));
    EXPECT_EQ(cache()->selectConfTermIdByType(Zq::eTerminalType_Own),
              static_cast<std::uint32_t>(mc->ownTermId()));
}

// The chair's move of a participant between rooms goes through the group
// manager and the engine to the call server.
TEST_F(ConferenceLoopback, TheChairsMoveReachesTheCallServer)
{
    const RResult r = startJoin();
    ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
    ASSERT_TRUE(room.waitFor("join"));
    IFOSTREL::LoopbackFostrel *mc = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(mc, nullptr);
    // The first terminal list names the user chair (with no previous one).
    ASSERT_TRUE(room.waitForValue("chair", 5001 * 1000));
    const int bob = mc->addBot(6001, "Bob");
    ASSERT_TRUE(room.waitFor("userJoin"));
    // The chair goes to Bob and comes back: each change is announced.
    mc->chairTransfer(bob);
    ASSERT_TRUE(room.waitForValue("chair", 6001 * 1000 + 5001));
    mc->chairTransfer(mc->ownTermId());
    ASSERT_TRUE(room.waitForValue("chair", 5001 * 1000 + 6001));
    ASSERT_TRUE(cache()->isMaster());

    const std::string move = R"({"moveTerms":[{"fromGroup":{"groupId":0,"groupType":0},)"
                             R"("toGroup":{"groupId":2,"groupType":0,"groupName":"two"},)"
                             R"("terms":[{"suid":6001,"termName":"Bob","userDomain":"d"}]}]})";
    Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    const auto answer = ctrl->handleOutsideRMessage(
        Zq::RMessage::RMessageTool::make_msg(
            Zq::RMessage::RMessageTool::make_msg_header("group", "groups:id:change", "razuvoda",
                                                        "client", 0, 1),
            move),
        Zq::RRtc::RRtcMasterControl::SenderClass::UserInterface);
    EXPECT_EQ(answer.result.code, 100u) << answer.result.des;
    ASSERT_TRUE(mc->waitFor("CmdTerJoinGroupMeetingRoom", 1, kLimit));
    const std::list<int> members = cache()->selectTermSuidList(2);
    EXPECT_NE(std::find(members.begin(), members.end(), 6001), members.end());
}

// Leaving the waiting area: the group manager's exit reaches the call
// server with the reason cut to 127 bytes on a character boundary.
TEST_F(ConferenceLoopback, TheWaitingAreasExitReachesTheCallServer)
{
    IFOSTREL::LoopbackFostrel *mc = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(mc, nullptr);
    mc->setJoinAnswer(IFOSTREL::LoopbackFostrel::JoinAnswer::Wait);
    ASSERT_TRUE(startJoin().bSuccess);
    ASSERT_TRUE(mc->waitFor("ReqJoinConf", 1, kLimit));
    ASSERT_TRUE(mc->drain(kLimit));
    std::string reason;
    for (int i = 0; i < 50; ++i)
        reason += "等"; // three bytes each
    const std::string exit = R"({"exitTerm":{"termInfo":{"suid":5001,"termName":"me"},)"
                             R"("userGroup":{"groupId":1,"groupType":1}},"exitreason":")" +
                             reason + R"("})";
    Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    const auto answer = ctrl->handleOutsideRMessage(
        Zq::RMessage::RMessageTool::make_msg(Zq::RMessage::RMessageTool::make_msg_header(
                                                 "group", "groups:id", "razuvoda", "client", 0, 2),
                                             exit),
        Zq::RRtc::RRtcMasterControl::SenderClass::UserInterface);
    EXPECT_EQ(answer.result.code, 100u) << answer.result.des;
    ASSERT_TRUE(mc->waitFor("IndExitGroupMeetingRoom", 1, kLimit));
    std::string sent;
    for (const auto &c : mc->commands())
        if (c.name == "IndExitGroupMeetingRoom")
            sent = c.str("reason");
    EXPECT_EQ(sent, reason.substr(0, 42 * 3));
}

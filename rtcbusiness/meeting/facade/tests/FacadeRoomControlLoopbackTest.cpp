// The waiting area, the co-host role and the subtitle through the facade over the real
// engine, the local HTTPS service and the loopback call server: the chair
// admits, refuses and moves simulated people, switches the waiting area,
// and grants and takes back the co-host role; each request reaches the call
// server, and what the call server does comes back as room callbacks and in
// the facade's lists.

#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "messages/RAudientListRsp_t.h"
#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/callserver/client/LoopbackRecorder.h"
#include "platform/mediasdk/EmvarinAudioControl.h"
#include "platform/mediasdk/EmvarinLoopback.h"
#include "platform/tls/RTlsPolicy.h"
#include "rtcbusiness/meeting/facade/RNetWorkCallback.h"
#include "rtcbusiness/meeting/facade/RNetWorkMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/tables/RRtcRoomCache.h"
#include "testsupport/HttpServer.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

using facadetest::RecordingRoom;
using rudvane::RResult;
using testsupport::HttpServer;

namespace {

constexpr std::chrono::seconds kLimit{30};
// The "chair" reports' values (new chair's user id * 1000 + the old one's):
// the chair to Bob from the own user, and back.
constexpr int kToBob = 6001 * 1000 + 5001;
constexpr int kToMe = 5001 * 1000 + 6001;
// The user named chair by the room's first terminal list (no previous one).
constexpr int kFirstChair = 5001 * 1000;

// The microphone notices the call server received (kind 3), as
// "state,text", in order.
std::vector<std::string> microphoneNotices(IFOSTREL::LoopbackFostrel &mc)
{
    std::vector<std::string> told;
    for (const auto &cmd : mc.commands())
        if (cmd.name == "RunningStatusNotify" && cmd.num("status_id") == 3)
            told.push_back(std::to_string(cmd.num("status_sub_id")) + "," + cmd.str("status"));
    return told;
}

class RoomControlLoopback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A microphone and a speaker whatever the machine has: attaching
        // the audio tells the others that the microphone exists.
        emvarin::useLoopbackAudioDevices();
        IFOSTREL::LoopbackRecorder::setEnabled(true);
        ASSERT_NO_FATAL_FAILURE(
            facadetest::serveLoopbackJoin(m_dir, m_server, facadetest::loopbackJoinAnswer()));
        ASSERT_NO_FATAL_FAILURE(facadetest::initLoopbackFacade(facade, m_dir, m_server, &room));
        ctrl = facade->getRoomControlMgr();
    }
    void TearDown() override
    {
        destroyCorvendEngine();
        ::unsetenv("QUENLOR_APP_DIR");
        IFOSTREL::LoopbackRecorder::setEnabled(false);
        emvarin::resetAudioDevices();
    }
    static Zq::RRtc::RRazUvodaCache *cache()
    {
        return rudvane::RRazUvodasEngineImp::instance()->masterCtrl()->cache();
    }
    // Joined, with one peer (Bob, 6001) in the room and the chair our own,
    // as the call server announced it.
    void joinAsChair(bool audioDetached = false)
    {
        rudvane::RRoomConfiguration config;
        config.userId = 5001;
        config.userName = "me";
        config.domains = m_server.baseUrl();
        config.isDisAudioDev = audioDetached;
        // Asked muted, as these cases have always joined: they hear of the
        // microphone's presence, not of its sound.
        config.isMute = true;
        const RResult r = facade->joinRoom("token", "8001", config);
        ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
        ASSERT_TRUE(room.waitFor("join"));
        ASSERT_TRUE(room.last("join").result.bSuccess);
        mc = IFOSTREL::LoopbackFostrel::newest();
        ASSERT_NE(mc, nullptr);
        // A hand-over before the room has its first list would have no
        // previous chair to name.
        ASSERT_TRUE(room.waitForValue("chair", kFirstChair));
        bob = mc->addBot(6001, "Bob");
        ASSERT_TRUE(room.waitFor("userJoin"));
        mc->chairTransfer(bob);
        ASSERT_TRUE(room.waitForValue("chair", kToBob));
        mc->chairTransfer(mc->ownTermId());
        ASSERT_TRUE(room.waitForValue("chair", kToMe));
        ASSERT_TRUE(cache()->isMaster());
        // The terminal list told the call server whether this terminal has
        // a microphone: what a test counts from here comes after it.
        ASSERT_TRUE(waitForMicrophoneNotices(1));
    }
    // Until the call server received `count` microphone notices in all.
    bool waitForMicrophoneNotices(std::size_t count)
    {
        for (int n = mc->count("RunningStatusNotify") + 1; microphoneNotices(*mc).size() < count;
             ++n)
            if (!mc->waitFor("RunningStatusNotify", n, kLimit))
                return false;
        return true;
    }
    bool inRoom(int userId)
    {
        std::list<rudvane::RUserInfo> list;
        ctrl->getUserList(list, static_cast<rudvane::eRUserListType>(0));
        return std::any_of(list.begin(), list.end(),
                           [userId](const rudvane::RUserInfo &u) { return u.userId == userId; });
    }
    bool waiting(uint32_t suid)
    {
        const std::vector<uint32_t> ids = mc->waitingBots();
        return std::find(ids.begin(), ids.end(), suid) != ids.end();
    }

    QTemporaryDir m_dir;
    HttpServer m_server{HttpServer::Mode::Https};
    RecordingRoom room;
    rudvane::RRazUvodaEngine *facade = nullptr;
    rudvane::RRoomControlMgr *ctrl = nullptr;
    IFOSTREL::LoopbackFostrel *mc = nullptr;
    int32_t bob = 0;
};

} // namespace

// Someone waiting is announced; admitted, the call server lets them in and
// they are in the room's list; refused, they leave the waiting list and
// never reach the room.
TEST_F(RoomControlLoopback, TheChairAdmitsAndRefusesThoseWaiting)
{
    joinAsChair();
    ASSERT_TRUE(mc->addWaitingBot(7001, "Wen"));
    ASSERT_TRUE(room.waitFor("joinWait"));
    EXPECT_EQ(room.last("joinWait").value, 7001);
    EXPECT_FALSE(inRoom(7001));

    const RResult admitted = ctrl->AgreeUserWaitAreaToRoom({7001}, true);
    ASSERT_TRUE(admitted.bSuccess) << admitted.iErrorCode << " " << admitted.strErrorReason;
    ASSERT_TRUE(room.waitFor("userJoin", 2));
    EXPECT_EQ(room.last("userJoin").value, 7001);
    EXPECT_TRUE(inRoom(7001));
    EXPECT_FALSE(waiting(7001));

    ASSERT_TRUE(mc->addWaitingBot(7002, "Xu"));
    ASSERT_TRUE(room.waitFor("joinWait", 2));
    const RResult refused = ctrl->AgreeUserWaitAreaToRoom({7002}, false);
    ASSERT_TRUE(refused.bSuccess) << refused.iErrorCode << " " << refused.strErrorReason;
    ASSERT_TRUE(mc->waitFor("CtrlTerExitGroupMeetingRoom", 1, kLimit));
    ASSERT_TRUE(room.waitFor("leaveWait", 2));
    EXPECT_EQ(room.last("leaveWait").value, 7002);
    EXPECT_FALSE(waiting(7002));
    EXPECT_FALSE(inRoom(7002));
}

// The chair's move of a participant to the waiting area takes the peer out
// of the room and into the waiting area.
TEST_F(RoomControlLoopback, AParticipantMovedToTheWaitingAreaLeavesTheRoom)
{
    joinAsChair();
    ASSERT_TRUE(inRoom(6001));
    const RResult moved = ctrl->MoveUserRoomToWaitArea(6001);
    ASSERT_TRUE(moved.bSuccess) << moved.iErrorCode << " " << moved.strErrorReason;
    ASSERT_TRUE(room.waitFor("userLeave"));
    EXPECT_EQ(room.last("userLeave").value, 6001);
    ASSERT_TRUE(room.waitFor("joinWait"));
    EXPECT_EQ(room.last("joinWait").value, 6001);
    EXPECT_TRUE(waiting(6001));
}

// The switch reaches the call server once per change; the same state again
// sends nothing and still succeeds; a participant who is not the chair is
// refused.
TEST_F(RoomControlLoopback, TheWaitingAreaSwitch)
{
    joinAsChair();
    EXPECT_FALSE(ctrl->getEnableWaitArea());
    rudvane::RWaitAreaState on;
    on.bEnableWaiting = true;
    const RResult r = ctrl->SetWaitAreaEnable(on);
    ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
    // The call server announces the switch to the room, ourselves included.
    ASSERT_TRUE(room.waitFor("waitArea"));
    EXPECT_EQ(room.last("waitArea").value, 1);
    EXPECT_TRUE(ctrl->getEnableWaitArea());
    EXPECT_TRUE(ctrl->SetWaitAreaEnable(on).bSuccess);

    rudvane::RWaitAreaState off;
    off.bAllowEnter = true;
    EXPECT_TRUE(ctrl->SetWaitAreaEnable(off).bSuccess);
    ASSERT_TRUE(room.waitFor("waitArea", 2));
    EXPECT_EQ(room.last("waitArea").value, 0);
    EXPECT_EQ(mc->count("SetCallWaitingState"), 2);
    std::vector<std::pair<int64_t, int64_t>> sent;
    for (const auto &c : mc->commands())
        if (c.name == "SetCallWaitingState")
            sent.emplace_back(c.num("biscallwaiting"), c.num("ballallow"));
    // Entering is allowed only together with switching the area off.
    const std::vector<std::pair<int64_t, int64_t>> expected{{1, 0}, {0, 1}};
    EXPECT_EQ(sent, expected);
    EXPECT_FALSE(ctrl->getEnableWaitArea());

    mc->chairTransfer(bob);
    ASSERT_TRUE(room.waitForValue("chair", kToBob, 2));
    EXPECT_FALSE(ctrl->SetWaitAreaEnable(on).bSuccess);
    EXPECT_EQ(mc->count("SetCallWaitingState"), 2);
}

// The co-host role granted and taken back reaches the peer's record at the
// call server and comes back to the user interface; a participant who is
// not the chair is refused by the engine.
TEST_F(RoomControlLoopback, TheCoHostRoleReachesThePeer)
{
    joinAsChair();
    const auto grant = static_cast<rudvane::eRCoHostCtrlOp>(1);
    const auto revoke = static_cast<rudvane::eRCoHostCtrlOp>(2);
    const RResult granted = ctrl->setUserToCoHost(grant, 6001);
    ASSERT_TRUE(granted.bSuccess) << granted.iErrorCode << " " << granted.strErrorReason;
    ASSERT_TRUE(room.waitFor("coHost"));
    EXPECT_EQ(room.last("coHost").value, 6001);
    EXPECT_EQ(room.last("coHost").result.iErrorCode, 1);
    IFOSTREL::TermRecord peer;
    ASSERT_TRUE(mc->botBySuid(6001, peer));
    EXPECT_TRUE(peer.isCoHost);
    Zq::RRtc::RRtcTermComponent *terms = Zq::RRtc::RRtcPluginMgr::instance()->getTermComponet();
    ASSERT_NE(terms, nullptr);
    EXPECT_TRUE(terms->getIsCoHost(6001));

    ASSERT_TRUE(ctrl->setUserToCoHost(revoke, 6001).bSuccess);
    ASSERT_TRUE(room.waitFor("coHost", 2));
    EXPECT_EQ(room.last("coHost").result.iErrorCode, 2);
    ASSERT_TRUE(mc->botBySuid(6001, peer));
    EXPECT_FALSE(peer.isCoHost);
    EXPECT_FALSE(terms->getIsCoHost(6001));

    mc->chairTransfer(bob);
    ASSERT_TRUE(room.waitForValue("chair", kToBob, 2));
    const RResult refused = ctrl->setUserToCoHost(grant, 6001);
    EXPECT_FALSE(refused.bSuccess);
    EXPECT_EQ(refused.iErrorCode, 106);
    EXPECT_EQ(mc->count("CmdSetCoHosts"), 2);
}

// Leaving the waiting area on our own: the exit reaches the call server
// with the reason the user interface shows.
TEST_F(RoomControlLoopback, LeavingTheWaitingArea)
{
    mc = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(mc, nullptr);
    mc->setJoinAnswer(IFOSTREL::LoopbackFostrel::JoinAnswer::Wait);
    rudvane::RRoomConfiguration config;
    config.userId = 5001;
    config.userName = "me";
    config.domains = m_server.baseUrl();
    ASSERT_TRUE(facade->joinRoom("token", "8001", config).bSuccess);
    ASSERT_TRUE(mc->waitFor("ReqJoinConf", 1, kLimit));
    ASSERT_TRUE(mc->drain(kLimit));
    const RResult r = ctrl->ExitWaitArea();
    ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
    ASSERT_TRUE(mc->waitFor("IndExitGroupMeetingRoom", 1, kLimit));
    std::string reason;
    for (const auto &c : mc->commands())
        if (c.name == "IndExitGroupMeetingRoom")
            reason = c.str("reason");
    EXPECT_EQ(reason, "取消等候");
}

// The chair's subtitle reaches the call server with its text and style and
// is taken away again; a participant who is not the chair is refused before
// anything is sent.
TEST_F(RoomControlLoopback, TheChairsSubtitleReachesTheCallServer)
{
    joinAsChair();
    rudvane::RSubtitleInfo subtitle;
    subtitle.strSubtitleMsg = "break until ten";
    subtitle.iPos = 2;
    subtitle.iFontSize = 24;
    subtitle.strColor = "#ffffff";
    subtitle.strMsgBgColor = "#000000";
    const RResult started = ctrl->startSubtitle(subtitle);
    ASSERT_TRUE(started.bSuccess) << started.iErrorCode << " " << started.strErrorReason;
    ASSERT_TRUE(mc->waitFor("AddSubtitle", 1, kLimit));
    IFOSTREL::LoopbackCommand sent;
    for (const auto &c : mc->commands())
        if (c.name == "AddSubtitle")
            sent = c;
    EXPECT_EQ(sent.str("msg"), "break until ten");
    EXPECT_EQ(sent.num("msgpos"), 2);
    EXPECT_EQ(sent.num("msgfontsize"), 24);
    EXPECT_EQ(sent.str("msgcolor"), "#ffffff");
    const RResult stopped = ctrl->stopSubtitle();
    ASSERT_TRUE(stopped.bSuccess) << stopped.iErrorCode << " " << stopped.strErrorReason;
    ASSERT_TRUE(mc->waitFor("StopSubtitle", 1, kLimit));

    mc->chairTransfer(bob);
    ASSERT_TRUE(room.waitForValue("chair", kToBob, 2));
    const RResult refused = ctrl->startSubtitle(subtitle);
    EXPECT_FALSE(refused.bSuccess);
    EXPECT_EQ(mc->count("AddSubtitle"), 1);
}

// The list of those waiting is asked for and arrives through the room
// callback, with the people the call server holds in the waiting area.
TEST_F(RoomControlLoopback, TheWaitingListArrivesThroughTheCallback)
{
    joinAsChair();
    ASSERT_TRUE(mc->addWaitingBot(7001, "Wen"));
    ASSERT_TRUE(mc->addWaitingBot(7002, "Xu"));
    ASSERT_TRUE(room.waitFor("joinWait", 2));
    room.clear();
    EXPECT_TRUE(ctrl->ReqWaitAreaUserList().bSuccess);
    ASSERT_TRUE(room.waitFor("waitList"));
    EXPECT_EQ(room.last("waitList").value, 2);
    EXPECT_EQ(room.last("waitList").result.strErrorReason, "7001 7002");
}

// Three admitted at once are three moves of one person each; three refused
// are one leave naming all three, in the order given.
TEST_F(RoomControlLoopback, ManyAdmittedOrRefusedAtOnce)
{
    joinAsChair();
    for (uint32_t id : {7001u, 7002u, 7003u, 7004u, 7005u, 7006u})
        ASSERT_TRUE(mc->addWaitingBot(id, "w" + std::to_string(id)));
    ASSERT_TRUE(room.waitFor("joinWait", 6));
    ASSERT_TRUE(ctrl->AgreeUserWaitAreaToRoom({7003, 7001, 7002}, true).bSuccess);
    ASSERT_TRUE(ctrl->AgreeUserWaitAreaToRoom({7006, 7004, 7005}, false).bSuccess);
    ASSERT_TRUE(mc->waitFor("CtrlTerExitGroupMeetingRoom", 1, kLimit));
    std::string moves, refused;
    for (const auto &c : mc->commands()) {
        if (c.name == "CmdTerJoinGroupMeetingRoom")
            moves = c.str("moves[]");
        if (c.name == "CtrlTerExitGroupMeetingRoom")
            refused = c.str("members[]");
    }
    EXPECT_EQ(moves, "1>0:7003 1>0:7001 1>0:7002");
    EXPECT_EQ(refused, "7006 7004 7005");
    ASSERT_TRUE(room.waitFor("leaveWait", 6));
    EXPECT_TRUE(mc->waitingBots().empty());
    for (int id : {7001, 7002, 7003})
        EXPECT_TRUE(inRoom(id)) << id;
    for (int id : {7004, 7005, 7006})
        EXPECT_FALSE(inRoom(id)) << id;
}

// The statistics reports are switched on and off through the engine; a
// second start or stop is refused by the engine and reported as the
// failure it is.
TEST_F(RoomControlLoopback, TheStatisticsReportsAreSwitchedByTheEngine)
{
    joinAsChair();
    struct Step
    {
        bool start;
        bool success;
        const char *reason;
    };
    const Step steps[] = {
        {true, true, ""},
        {true, false, "startMediaStats fail"},
        {false, true, ""},
        {false, false, "stopMediaStats fail"},
    };
    int row = 0;
    for (const Step &step : steps) {
        const RResult r = step.start ? ctrl->startMediaStats() : ctrl->stopMediaStats();
        EXPECT_EQ(r.bSuccess, step.success) << "row " << row;
        EXPECT_EQ(r.iErrorCode, 0) << "row " << row;
        EXPECT_EQ(r.strErrorReason, step.reason) << "row " << row;
        ++row;
    }
}

// The chair's choice of who may use live subtitles reaches the call server
// and comes back to the user interface as the room hears it; a participant
// who is not the chair is refused by the engine and nothing is sent.
TEST_F(RoomControlLoopback, TheSubtitlePermissionReachesTheRoom)
{
    joinAsChair();
    const RResult r = ctrl->setRealTimeSubTitlePower(2);
    ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
    ASSERT_TRUE(mc->waitFor("CmdMCChangeTranslationPermission", 1, kLimit));
    int64_t sent = -1;
    for (const auto &c : mc->commands())
        if (c.name == "CmdMCChangeTranslationPermission")
            sent = c.num("permission");
    EXPECT_EQ(sent, 2);
    ASSERT_TRUE(room.waitFor("subtitlePower"));
    const std::string reported = room.last("subtitlePower").result.strErrorReason;
    // Room, the chair's terminal, the permission.
    EXPECT_EQ(reported.substr(reported.rfind(' ') + 1), "2");
    EXPECT_EQ(reported.substr(reported.find(' ') + 1, reported.rfind(' ') - reported.find(' ') - 1),
              std::to_string(mc->ownTermId()));

    mc->chairTransfer(bob);
    ASSERT_TRUE(room.waitForValue("chair", kToBob, 2));
    const RResult refused = ctrl->setRealTimeSubTitlePower(1);
    EXPECT_FALSE(refused.bSuccess);
    EXPECT_NE(refused.iErrorCode, 0);
    ASSERT_TRUE(mc->drain(kLimit));
    EXPECT_EQ(mc->count("CmdMCChangeTranslationPermission"), 1);
}

// Live transcription switched on and off: the switch reaches the call
// server and its answer the user interface.
TEST_F(RoomControlLoopback, LiveTranscriptionIsSwitchedOnAndOff)
{
    joinAsChair();
    const RResult on = ctrl->setTransEnable(1);
    ASSERT_TRUE(on.bSuccess) << on.iErrorCode << " " << on.strErrorReason;
    ASSERT_TRUE(room.waitFor("transEnable"));
    EXPECT_EQ(room.last("transEnable").value, 1);
    const RResult off = ctrl->setTransEnable(2);
    ASSERT_TRUE(off.bSuccess) << off.iErrorCode << " " << off.strErrorReason;
    ASSERT_TRUE(room.waitFor("transEnable", 2));
    EXPECT_EQ(room.last("transEnable").value, 0);
    std::vector<int64_t> sent;
    for (const auto &c : mc->commands())
        if (c.name == "CmdMCControlTranslation")
            sent.push_back(c.num("enable"));
    EXPECT_EQ(sent, (std::vector<int64_t>{1, 2}));
}

// Another user's camera is steered by the camera-control text sent to that
// user's terminal (the end of a zoom or a focus goes as the plain stop); a
// user with no terminal gets nothing and the request fails.
TEST_F(RoomControlLoopback, AnotherUsersCameraGetsTheControlText)
{
    joinAsChair();
    struct Row
    {
        int cmd;
        int move;
    };
    const Row rows[] = {{0, 0}, {2, 2}, {4, 8}, {5, 8}, {9, 9}};
    for (const Row &row : rows) {
        const RResult r =
            ctrl->setVideoControlCmd(6001, static_cast<rudvane::eRVideoCtrlCmd>(row.cmd));
        EXPECT_TRUE(r.bSuccess) << row.cmd << " " << r.iErrorCode;
    }
    ASSERT_TRUE(mc->waitFor("SendConfMessage", 5, kLimit));
    std::vector<std::string> texts;
    for (const auto &c : mc->commands())
        if (c.name == "SendConfMessage") {
            EXPECT_EQ(c.str("terms[]"), std::to_string(bob));
            texts.push_back(c.str("text"));
        }
    std::vector<std::string> expected;
    for (const Row &row : rows)
        expected.push_back(R"({"op":"cameraControl","move":)" + std::to_string(row.move) +
                           R"(,"srcid":0})");
    EXPECT_EQ(texts, expected);

    EXPECT_FALSE(ctrl->setVideoControlCmd(9999, static_cast<rudvane::eRVideoCtrlCmd>(0)).bSuccess);
    // An id beyond 32 bits is nobody's, not the user whose id its low half is.
    EXPECT_FALSE(ctrl->setVideoControlCmd((uint64_t(1) << 32) + 6001,
                                          static_cast<rudvane::eRVideoCtrlCmd>(0))
                     .bSuccess);
    ASSERT_TRUE(mc->drain(kLimit));
    EXPECT_EQ(mc->count("SendConfMessage"), 5);
}

// Another terminal's video-control request and its answer to ours come
// from the call server as byte messages between terminals: the request
// reaches the room callback with its user and operation, the answer with
// whether it was granted (a text that is no number other than 0 refuses).
TEST_F(RoomControlLoopback, APeersVideoControlRequestAndAnswerReachTheRoom)
{
    joinAsChair();
    uint64_t confid = 0;
    for (const IFOSTREL::LoopbackCommand &c : mc->commands())
        if (!confid && c.confid != 0)
            confid = c.confid;
    ASSERT_NE(confid, 0u);
    const int32_t own = mc->ownTermId();
    const int32_t from = bob;
    // The call server names the sender by its terminal number: one the
    // room does not hold is nobody, and its request goes unheard.
    mc->inject([confid, own, from](IFOSTREL::IFostrelInfoSink &s) {
        s.OnIndBytesToOtherTer(confid, own, from + 50, {0, ""});
        s.OnIndBytesToOtherTer(confid, own, from, {0, ""});
    });
    ASSERT_TRUE(room.waitFor("videoControl"));
    EXPECT_EQ(room.last("videoControl").value, 6001);
    EXPECT_EQ(room.last("videoControl").result.iErrorCode, 0);

    struct Row
    {
        const char *content;
        bool granted;
    };
    const Row rows[] = {{"1", true}, {"0", false}, {"abc", false}, {"12x", true}};
    int answers = 0;
    for (const Row &row : rows) {
        const std::string content = row.content;
        mc->inject([confid, own, from, content](IFOSTREL::IFostrelInfoSink &s) {
            s.OnIndBytesToTers(confid, own, from, {0, content});
        });
        ASSERT_TRUE(room.waitFor("videoControlAnswer", ++answers)) << row.content;
        EXPECT_EQ(room.last("videoControlAnswer").value, 6001) << row.content;
        EXPECT_EQ(room.last("videoControlAnswer").result.bSuccess, row.granted) << row.content;
    }
    // Another operation after everything else: the unknown sender's
    // request was never heard, before it or since.
    mc->inject([confid, own, from](IFOSTREL::IFostrelInfoSink &s) {
        s.OnIndBytesToOtherTer(confid, own, from, {5, ""});
    });
    ASSERT_TRUE(room.waitFor("videoControl", 2));
    EXPECT_EQ(room.last("videoControl").result.iErrorCode, 5);
    const std::vector<RecordingRoom::Event> events = room.events();
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const RecordingRoom::Event &e) { return e.name == "videoControl"; }),
              2);
}

// Entered with the audio devices detached, the user attaches them: the
// other terminals hear that the microphone exists, and the own audio state
// follows. Detaching again tells them it is gone; a second detach, or an
// attach while attached, does nothing.
TEST_F(RoomControlLoopback, TheLocalAudioIsDetachedAndAttached)
{
    joinAsChair(true);
    EXPECT_TRUE(ctrl->getIsDisConnectAudio());
    // Only the microphone's notices that follow the join's are counted.
    ASSERT_TRUE(mc->drain(kLimit));
    const std::size_t before = microphoneNotices(*mc).size();
    const RResult attached = ctrl->connectAudio(true);
    ASSERT_TRUE(attached.bSuccess) << attached.iErrorCode << " " << attached.strErrorReason;
    EXPECT_FALSE(ctrl->getIsDisConnectAudio());
    // Attached muted, as asked (terminal states: 0 none, 1 on, 2 off).
    Zq::RRtc::RRtcTermComponent *terms = Zq::RRtc::RRtcPluginMgr::instance()->getTermComponet();
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->getAudioState(5001), 2);
    EXPECT_FALSE(ctrl->connectAudio(true).bSuccess);
    ASSERT_TRUE(waitForMicrophoneNotices(before + 1));

    const RResult detached = ctrl->disConnectAudio();
    ASSERT_TRUE(detached.bSuccess) << detached.iErrorCode << " " << detached.strErrorReason;
    EXPECT_TRUE(ctrl->getIsDisConnectAudio());
    EXPECT_EQ(terms->getAudioState(5001), 0);
    EXPECT_FALSE(ctrl->disConnectAudio().bSuccess);
    ASSERT_TRUE(waitForMicrophoneNotices(before + 2));
    ASSERT_TRUE(mc->drain(kLimit));
    // The own camera's control power (none: no PTZ camera here) is told as
    // the meeting starts, in a note of its own (kind 6).
    std::vector<std::string> notes, powers;
    for (const auto &c : mc->commands())
        if (c.name == "RunningStatusNotify")
            (c.num("status_id") == 6 ? powers : notes)
                .push_back(std::to_string(c.num("status_id")) + "," +
                           std::to_string(c.num("status_sub_id")) + "," + c.str("status"));
    // The join itself tells that the detached audio leaves no microphone.
    EXPECT_EQ(notes, (std::vector<std::string>{"3,1,unExist", "3,2,Exist", "3,1,unExist"}));
    EXPECT_EQ(powers, (std::vector<std::string>{"6,3,defult"}));
}

// A meeting joined with its audio disconnected opens no microphone whoever
// asks for it to be on (the user, the chair's unmute, a raised hand allowed
// all come to the terminal's unmute): the own terminal stays without audio
// until the user connects it again, and then the unmute takes.
TEST_F(RoomControlLoopback, AnUnmuteOpensNoMicrophoneWhileTheAudioIsDisconnected)
{
    joinAsChair(true);
    ASSERT_TRUE(ctrl->getIsDisConnectAudio());
    Zq::RRtc::RRtcTermComponent *terms = Zq::RRtc::RRtcPluginMgr::instance()->getTermComponet();
    ASSERT_NE(terms, nullptr);
    EXPECT_NE(terms->unmuteAudio().code, static_cast<unsigned>(Zq::RMessage::eNoError));
    EXPECT_EQ(terms->getAudioState(5001), 0);
    EXPECT_FALSE(emvarin::voiceState().captureOpen);
    EXPECT_TRUE(ctrl->getIsDisConnectAudio());

    ASSERT_TRUE(ctrl->connectAudio(true).bSuccess);
    EXPECT_EQ(terms->unmuteAudio().code, static_cast<unsigned>(Zq::RMessage::eNoError));
    EXPECT_EQ(terms->getAudioState(5001), 1);
}

// The co-host role shows in the user's record the lists are read from, and
// a terminal list that arrives later (someone joins) keeps it there.
TEST_F(RoomControlLoopback, TheCoHostRoleOutlivesALaterTerminalList)
{
    joinAsChair();
    auto coHostShown = [this](int userId) {
        rudvane::RUserInfo info;
        return ctrl->getUserInfo(info, userId).bSuccess && info.isCoHost;
    };
    EXPECT_FALSE(coHostShown(6001));
    ASSERT_TRUE(ctrl->setUserToCoHost(static_cast<rudvane::eRCoHostCtrlOp>(1), 6001).bSuccess);
    ASSERT_TRUE(room.waitFor("coHost"));
    EXPECT_TRUE(coHostShown(6001));

    mc->addBot(6002, "Cai");
    ASSERT_TRUE(room.waitFor("userJoin", 2));
    EXPECT_TRUE(coHostShown(6001));
    EXPECT_FALSE(coHostShown(6002));
    room.clear();
    mc->resendTermList();
    ASSERT_TRUE(room.waitFor("userList"));
    EXPECT_TRUE(coHostShown(6001));
    EXPECT_FALSE(coHostShown(6002));

    ASSERT_TRUE(ctrl->setUserToCoHost(static_cast<rudvane::eRCoHostCtrlOp>(2), 6001).bSuccess);
    ASSERT_TRUE(room.waitFor("coHost"));
    EXPECT_FALSE(coHostShown(6001));
}

// A hand-over the room's terminal list shows before its own event arrives
// is announced once, with who had the chair before; the one back after it
// is announced as usual.
TEST_F(RoomControlLoopback, AHandOverShownByTheListFirstIsAnnouncedOnce)
{
    joinAsChair();
    mc->chairTransferAfterList(bob);
    ASSERT_TRUE(room.waitForValue("chair", kToBob, 2));
    EXPECT_FALSE(cache()->isMaster());

    mc->chairTransfer(mc->ownTermId());
    ASSERT_TRUE(room.waitForValue("chair", kToMe, 2));
    EXPECT_TRUE(cache()->isMaster());
    // The first list's (the own user from nobody) and the four hand-overs.
    std::vector<int> heard;
    for (const auto &e : room.events())
        if (e.name == "chair")
            heard.push_back(e.value);
    EXPECT_EQ(heard, (std::vector<int>{kFirstChair, kToBob, kToMe, kToBob, kToMe}));
}

// A key frame the user interface asks for a peer's stream reaches the media
// engine; one for a terminal the conference does not know is refused and
// reported as the request's error.
TEST_F(RoomControlLoopback, AKeyFrameRequestReachesTheMediaEngine)
{
    joinAsChair();
    emvarin::setCallLogEnabled(true);
    emvarin::clearCalls();
    Zq::RRtc::RRtcMasterControl *hub = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    auto ask = [hub](int termId) {
        const std::string data =
            R"({"terms":[{"termid":)" + std::to_string(termId) + R"(,"videoid":0}]})";
        return hub
            ->handleRMessage(Zq::RMessage::RMessageTool::make_msg(
                Zq::RMessage::RMessageTool::make_msg_header(
                    "client", "zq:rmessage:endpoint:razuvoda:layout:layouts:iframe", "razuvoda",
                    "client", 0, 1),
                data))
            .result.code;
    };
    EXPECT_EQ(ask(bob), 100u);
    const auto asked = emvarin::callsNamed("MediaCoreRequestKeyFrame");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front().num("srcId"), 0);
    EXPECT_NE(ask(bob + 1000), 100u);
    EXPECT_EQ(emvarin::callsNamed("MediaCoreRequestKeyFrame").size(), 1u);
    emvarin::setCallLogEnabled(false);
}

// The microphone pulled out and put back: the call server (for the other
// terminals) hears that this terminal has none, then one again.
TEST_F(RoomControlLoopback, TheOthersHearWhetherTheMicrophoneIsThere)
{
    joinAsChair();
    ASSERT_TRUE(mc->drain(kLimit));
    const std::size_t before = microphoneNotices(*mc).size();
    const char *mic = "Loopback Microphone";
    ASSERT_TRUE(emvarin::removeAudioDevice(1, mic));
    emvarin::injectAudioPlug(8, mic, "");
    ASSERT_TRUE(waitForMicrophoneNotices(before + 1));
    ASSERT_TRUE(emvarin::addAudioDevice(1, mic));
    emvarin::injectAudioPlug(5, mic, "");
    ASSERT_TRUE(waitForMicrophoneNotices(before + 2));
    ASSERT_TRUE(mc->drain(kLimit));
    std::vector<std::string> after = microphoneNotices(*mc);
    after.erase(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(after, (std::vector<std::string>{"1,unExist", "2,Exist"}));
}

// A terminal that joins without a microphone tells the call server so once
// its terminal list came, before any device changes, and its own row shows
// none; so does one whose audio is detached for the meeting.
TEST_F(RoomControlLoopback, AJoinWithoutAMicrophoneTellsTheOthers)
{
    ASSERT_TRUE(emvarin::removeAudioDevice(1, "Loopback Microphone"));
    ASSERT_NO_FATAL_FAILURE(joinAsChair());
    ASSERT_TRUE(mc->drain(kLimit));
    const std::vector<std::string> told = microphoneNotices(*mc);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), "1,unExist");
    const auto own = cache()->selectConfTermIdByType(Zq::eTerminalType_Own);
    EXPECT_EQ(cache()->termState(own).audioState(), Zq::NoAudioDevice);
}

TEST_F(RoomControlLoopback, AJoinWithTheAudioDetachedTellsTheOthersOfNoMicrophone)
{
    ASSERT_NO_FATAL_FAILURE(joinAsChair(true));
    ASSERT_TRUE(mc->drain(kLimit));
    const std::vector<std::string> told = microphoneNotices(*mc);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), "1,unExist");
    EXPECT_EQ(std::count(told.begin(), told.end(), "2,Exist"), 0);
}

TEST_F(RoomControlLoopback, AJoinWithAMicrophoneTellsTheOthersItIsThere)
{
    ASSERT_NO_FATAL_FAILURE(joinAsChair());
    ASSERT_TRUE(mc->drain(kLimit));
    const std::vector<std::string> told = microphoneNotices(*mc);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), "2,Exist");
    EXPECT_EQ(std::count(told.begin(), told.end(), "1,unExist"), 0);
}

// The chair handed to a user whose hand is raised: the raised hand is
// lowered at the call server and in his own row.
TEST_F(RoomControlLoopback, TheChairHandedToARaisedHandLowersIt)
{
    ASSERT_NO_FATAL_FAILURE(joinAsChair());
    mc->chairTransfer(bob);
    ASSERT_TRUE(room.waitForValue("chair", kToBob, 2));
    const RResult raised = ctrl->handUp();
    ASSERT_TRUE(raised.bSuccess) << raised.iErrorCode << " " << raised.strErrorReason;
    ASSERT_TRUE(mc->waitFor("HandUp", 1, kLimit));
    const auto own = cache()->selectConfTermIdByType(Zq::eTerminalType_Own);
    ASSERT_TRUE(cache()->termState(own).isHandup());

    mc->chairTransfer(mc->ownTermId());
    ASSERT_TRUE(room.waitForValue("chair", kToMe, 2));
    ASSERT_TRUE(mc->waitFor("HandUp", 2, kLimit)) << "the new chair's hand stayed up";
    ASSERT_TRUE(mc->drain(kLimit));
    std::vector<int64_t> hands;
    for (const auto &cmd : mc->commands())
        if (cmd.name == "HandUp")
            hands.push_back(cmd.num("ishandup"));
    EXPECT_EQ(hands, (std::vector<int64_t>{1, 0}));
    // The conference's report of the lowered hand reaches the user's row.
    EXPECT_TRUE(room.waitForValue("handUp", 5001 * 10 + 0));
    EXPECT_FALSE(cache()->termState(own).isHandup());
}

// A hand-over between two other users leaves the own raised hand as it is.
TEST_F(RoomControlLoopback, TheChairHandedToAnotherLeavesTheOwnHandRaised)
{
    ASSERT_NO_FATAL_FAILURE(joinAsChair());
    const int32_t cai = mc->addBot(6002, "Cai");
    ASSERT_TRUE(room.waitFor("userJoin", 2));
    mc->chairTransfer(bob);
    ASSERT_TRUE(room.waitForValue("chair", kToBob, 2));
    const RResult raised = ctrl->handUp();
    ASSERT_TRUE(raised.bSuccess) << raised.iErrorCode << " " << raised.strErrorReason;
    ASSERT_TRUE(mc->waitFor("HandUp", 1, kLimit));
    mc->chairTransfer(cai);
    ASSERT_TRUE(room.waitForValue("chair", 6002 * 1000 + 6001));
    ASSERT_TRUE(mc->drain(kLimit));
    std::vector<int64_t> hands;
    for (const auto &cmd : mc->commands())
        if (cmd.name == "HandUp")
            hands.push_back(cmd.num("ishandup"));
    EXPECT_EQ(hands, (std::vector<int64_t>{1}));
    const auto own = cache()->selectConfTermIdByType(Zq::eTerminalType_Own);
    EXPECT_TRUE(cache()->termState(own).isHandup());
}

namespace {

// The id of the conference the loopback call server runs.
std::uint64_t conferenceOf(IFOSTREL::LoopbackFostrel &mc)
{
    for (const auto &cmd : mc.commands())
        if (cmd.confid != 0)
            return cmd.confid;
    return 0;
}

} // namespace

// The chair makes the user co-host: the conference status is asked again,
// and in a meeting with an audience the service is asked for the audience
// list (as the own terminal) and whether the audience may ask to speak.
TEST_F(RoomControlLoopback, MadeCoHostOfAnAudienceMeetingTheUserAsksForItsAudience)
{
    ASSERT_NO_FATAL_FAILURE(joinAsChair());
    mc->chairTransfer(bob);
    ASSERT_TRUE(room.waitForValue("chair", kToBob, 2));
    Zq::RRtc::RRtcRoomComponent *component = Zq::RRtc::RRtcPluginMgr::instance()->getRoomComponet();
    ASSERT_NE(component, nullptr);
    component->getRoomCache()->update([](slothjson::RRoomInfo_t &r) { r.roomType = 1; });
    // The library's own service requests trust the local service too.
    Zq::Tls::setExtraCaFile(m_server.caCertificateFile());
    ASSERT_TRUE(mc->drain(kLimit));
    const int statusAsked = mc->count("ReqZQConfStatus");
    m_server.clearRequests();

    const std::uint64_t confid = conferenceOf(*mc);
    const std::int32_t chair = bob;
    mc->inject([confid, chair](IFOSTREL::IFostrelInfoSink &s) {
        s.OnIndSetCoHosts(confid, chair, 1, {5001}, 1);
    });
    ASSERT_TRUE(room.waitFor("coHost"));
    EXPECT_TRUE(mc->waitFor("ReqZQConfStatus", statusAsked + 1, kLimit));
    ASSERT_TRUE(m_server.waitForRequests(2, 30000));
    // The service's paths, whatever API version this set-up names.
    const auto endsWith = [](const std::string &text, const std::string &tail) {
        return text.size() >= tail.size() &&
               text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    std::string all, list;
    bool statusAskedOfService = false;
    for (const auto &r : m_server.requests()) {
        all += r.path + " ";
        if (endsWith(r.path, "/audient/list"))
            list = r.body + "&" + r.query + "&";
        statusAskedOfService |= endsWith(r.path, "/audient/getAskForPresidiumStatus");
    }
    ASSERT_FALSE(list.empty()) << "no audience list asked: " << all;
    EXPECT_TRUE(statusAskedOfService) << all;
    EXPECT_NE(list.find("terId=" + std::to_string(mc->ownTermId()) + "&"), std::string::npos)
        << list;
}

// Another user made co-host: the own terminal asks nothing, and the
// audience list it holds stays (asking anew would empty it first).
TEST_F(RoomControlLoopback, AnotherUserMadeCoHostAsksNothingOfTheService)
{
    ASSERT_NO_FATAL_FAILURE(joinAsChair());
    Zq::RRtc::RRtcRoomComponent *component = Zq::RRtc::RRtcPluginMgr::instance()->getRoomComponet();
    ASSERT_NE(component, nullptr);
    component->getRoomCache()->update([](slothjson::RRoomInfo_t &r) { r.roomType = 1; });
    slothjson::RAudientListRsp_t members;
    slothjson::RAudientItem_t alice;
    alice.state.userId = "1001";
    alice.state.terName = "Alice";
    members.memberlist.push_back(alice);
    cache()->updateAudientList(members);
    ASSERT_EQ(cache()->selectAudientList().size(), 1u);

    const std::uint64_t confid = conferenceOf(*mc);
    const std::int32_t own = mc->ownTermId();
    mc->inject([confid, own](IFOSTREL::IFostrelInfoSink &s) {
        s.OnIndSetCoHosts(confid, own, 1, {6001}, 1);
    });
    // The grant's own work is done before the room hears of it.
    ASSERT_TRUE(room.waitFor("coHost"));
    EXPECT_EQ(cache()->selectAudientList().size(), 1u);
}

namespace {

// Until what the call server answered to the named command, and a
// participant who joined after it, have been handled. Call through
// ASSERT_NO_FATAL_FAILURE.
void waitPastAnswer(IFOSTREL::LoopbackFostrel &mc, RecordingRoom &room, const char *command)
{
    ASSERT_TRUE(mc.waitFor(command, 1, kLimit));
    mc.addBot(6002, "Cai");
    ASSERT_TRUE(room.waitFor("userJoin", 2));
}

} // namespace

// Everyone's microphone let on: the own row follows with a microphone, and
// without one stays at none.
TEST_F(RoomControlLoopback, EveryoneLetOnLeavesTheOwnRowWithoutAMicrophoneAtNone)
{
    ASSERT_TRUE(emvarin::removeAudioDevice(1, "Loopback Microphone"));
    ASSERT_NO_FATAL_FAILURE(joinAsChair());
    const auto own = cache()->selectConfTermIdByType(Zq::eTerminalType_Own);
    ASSERT_EQ(cache()->termState(own).audioState(), Zq::NoAudioDevice);
    const RResult r = ctrl->allUnMuteAudio();
    ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
    ASSERT_NO_FATAL_FAILURE(waitPastAnswer(*mc, room, "MuteAudioAllTerm"));
    EXPECT_EQ(cache()->termState(own).audioState(), Zq::NoAudioDevice);
}

TEST_F(RoomControlLoopback, EveryoneLetOnLetsTheOwnMicrophoneOn)
{
    ASSERT_NO_FATAL_FAILURE(joinAsChair());
    const auto own = cache()->selectConfTermIdByType(Zq::eTerminalType_Own);
    const RResult r = ctrl->allUnMuteAudio();
    ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
    ASSERT_NO_FATAL_FAILURE(waitPastAnswer(*mc, room, "MuteAudioAllTerm"));
    // The call server's word on the mute of all comes after its answer, on
    // the engine's thread (the bound only turns a hang into a failure).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (cache()->termState(own).audioState() != Zq::UnMute &&
           std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(cache()->termState(own).audioState(), Zq::UnMute);
}

// ... and with the audio detached from the meeting the own row is kept.
TEST_F(RoomControlLoopback, EveryoneLetOnLeavesDetachedAudioAlone)
{
    ASSERT_NO_FATAL_FAILURE(joinAsChair(true));
    const auto own = cache()->selectConfTermIdByType(Zq::eTerminalType_Own);
    const Zq::eAudioState before = cache()->termState(own).audioState();
    ASSERT_NE(before, Zq::UnMute);
    const RResult r = ctrl->allUnMuteAudio();
    ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
    ASSERT_NO_FATAL_FAILURE(waitPastAnswer(*mc, room, "MuteAudioAllTerm"));
    EXPECT_EQ(cache()->termState(own).audioState(), before);
}

namespace {

// The network callback's reports, counted.
class CountingNetwork final : public rudvane::RNetWorkCallback
{
public:
    void onNetworkStatusConfirm(rudvane::RNetWorkQuality) override
    {
        {
            Zq::RMutexLocker guard(m_lock);
            ++m_reports;
        }
        m_changed.notify_all();
    }
    bool waitForReport()
    {
        Zq::RUniqueLock lock(m_lock);
        return lock.wait_for(m_changed, kLimit,
                             [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_reports > 0; });
    }

private:
    Zq::RMutex m_lock;
    std::condition_variable m_changed;
    int m_reports ZQ_GUARDED_BY(m_lock) = 0;
};

} // namespace

// In the meeting the engine rates the network each second; the rating
// reaches the facade's network callback.
TEST_F(RoomControlLoopback, TheEnginesNetworkRatingReachesTheNetworkCallback)
{
    CountingNetwork network;
    ASSERT_NE(facade->getNetWorkMgr(), nullptr);
    facade->getNetWorkMgr()->setCallBack(&network);
    ASSERT_NO_FATAL_FAILURE(joinAsChair());
    EXPECT_TRUE(network.waitForReport()) << "no rating reached the network callback";
    facade->getNetWorkMgr()->setCallBack(nullptr);
}

// The call server's mute of the own terminal while the meeting's audio is
// detached leaves the own record without a microphone (not muted).
TEST_F(RoomControlLoopback, TheOwnMuteKeepsDetachedAudioWithoutAMicrophone)
{
    ASSERT_NO_FATAL_FAILURE(joinAsChair(true));
    Zq::RRtc::RRtcTermComponent *terms = Zq::RRtc::RRtcPluginMgr::instance()->getTermComponet();
    ASSERT_NE(terms, nullptr);
    ASSERT_EQ(terms->getAudioState(5001), 0);
    room.clear();
    const std::uint64_t conf = conferenceOf(*mc);
    const int32_t own = mc->ownTermId();
    mc->inject([conf, own](IFOSTREL::IFostrelInfoSink &s) { s.OnIndTerMute(conf, own, 0, own); });
    ASSERT_TRUE(room.waitForValue("audioMute", 5001));
    EXPECT_EQ(terms->getAudioState(5001), 0);
    const auto self = cache()->selectConfTermIdByType(Zq::eTerminalType_Own);
    EXPECT_EQ(cache()->termState(self).audioState(), Zq::NoAudioDevice);
}

// The microphone pulled out while on and put back: the engine's answer to
// the mute that the loss brings (the call server echoes it) leaves the own
// terminal without a microphone, so that the one put back is told to the
// others as there again, muted.
TEST_F(RoomControlLoopback, AMicrophonePulledOutWhileOnIsToldBackWhenPutBack)
{
    ASSERT_NO_FATAL_FAILURE(joinAsChair());
    Zq::RRtc::RRtcTermComponent *terms = Zq::RRtc::RRtcPluginMgr::instance()->getTermComponet();
    ASSERT_NE(terms, nullptr);
    ASSERT_EQ(terms->unmuteAudio().code, static_cast<unsigned>(Zq::RMessage::eNoError));
    ASSERT_EQ(terms->getAudioState(5001), 1);
    ASSERT_TRUE(mc->drain(kLimit));
    const std::size_t before = microphoneNotices(*mc).size();
    const int mutesBefore = mc->count("MuteAudio");
    room.clear();

    const char *mic = "Loopback Microphone";
    ASSERT_TRUE(emvarin::removeAudioDevice(1, mic));
    emvarin::injectAudioPlug(8, mic, "");
    ASSERT_TRUE(waitForMicrophoneNotices(before + 1));
    // The loss mutes the microphone at the call server, which echoes it.
    ASSERT_TRUE(mc->waitFor("MuteAudio", mutesBefore + 1, kLimit));
    ASSERT_TRUE(room.waitForValue("audioMute", 5001));
    EXPECT_EQ(terms->getAudioState(5001), 0);

    ASSERT_TRUE(emvarin::addAudioDevice(1, mic));
    emvarin::injectAudioPlug(5, mic, "");
    ASSERT_TRUE(waitForMicrophoneNotices(before + 2));
    ASSERT_TRUE(mc->drain(kLimit));
    std::vector<std::string> after = microphoneNotices(*mc);
    after.erase(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(after, (std::vector<std::string>{"1,unExist", "2,Exist"}));
    EXPECT_EQ(terms->getAudioState(5001), 2);
}

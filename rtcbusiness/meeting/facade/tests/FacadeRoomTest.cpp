#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "messages/RRoomParam_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngineImp.h"
#include "rtcbusiness/shared/engineport/tests/EnginePortOverlay.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/tables/RRtcRoomCache.h"

#include <QDirIterator>
#include <QFile>

#include <thread>

using namespace facadetest;
using rudvane::RResult;
using Zq::RRtc::RoomEntering;
using Zq::RRtc::RoomIdle;
using Zq::RRtc::RoomInMeeting;
using Zq::RRtc::RoomReconnecting;

std::string FacadeTest::logText() const
{
    // The trace log is written by its own thread: every line logged so far
    // first.
    Zq::RLog::flush();
    std::string all;
    QDirIterator it(m_logDir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            all += f.readAll().toStdString();
    }
    return all;
}

// The main road: join, the engine's confirmation, the room's information,
// leave and its confirmation; then a second join ended for everyone.
TEST_F(FacadeTest, JoinConfirmLeaveAndEndThroughTheFacade)
{
    const RResult accepted = facade->joinRoom("tok", "room-1", config());
    EXPECT_TRUE(accepted.bSuccess);
    EXPECT_EQ(accepted.iErrorCode, 0);
    EXPECT_EQ(accepted.strErrorReason, "waiting enter room...");
    ASSERT_EQ(engine.joins().size(), 1u);
    const RecordingEngine::Join join = engine.joins()[0];
    EXPECT_EQ(join.token, "tok");
    EXPECT_EQ(join.roomId, "room-1");
    EXPECT_EQ(join.userId, 1001u);
    EXPECT_EQ(join.userName, "Ada");
    EXPECT_EQ(join.companyId, "co-1");
    EXPECT_EQ(join.pwd, "S3cr3t-Pw");
    EXPECT_EQ(join.videoProfile, 1);
    EXPECT_FALSE(join.isStart);
    // No domains in the settings: the domains init was given.
    EXPECT_EQ(join.domains, "http://127.0.0.1:1");
    EXPECT_EQ(component()->getRoomState(), RoomEntering);

    joinAnswer(true, 0, 7, joinedRoom());
    ASSERT_TRUE(room.waitFor("join"));
    const RecordingRoom::Event joined = room.last("join");
    EXPECT_TRUE(joined.result.bSuccess);
    EXPECT_EQ(joined.result.iErrorCode, 0);
    EXPECT_EQ(joined.room.roomId, "room-1");
    EXPECT_EQ(joined.room.roomName, "Weekly");
    EXPECT_EQ(joined.room.userId, 1001);
    EXPECT_EQ(joined.room.confId, "4242");
    // A successful room result is no error first.
    EXPECT_EQ(room.names(), (std::vector<std::string>{"join"}));
    EXPECT_EQ(component()->getRoomState(), RoomInMeeting);
    EXPECT_EQ(component()->getOwerTermId(), 7);

    rudvane::RRoomInfo info;
    const RResult got = facade->getRoomControlMgr()->getRoomInfo(info);
    EXPECT_TRUE(got.bSuccess);
    EXPECT_EQ(info.roomId, "room-1");
    EXPECT_EQ(info.userId, 1001);
    EXPECT_EQ(info.domain, "http://127.0.0.1:1");
    // The query's answer is not a room event.
    EXPECT_EQ(room.names(), (std::vector<std::string>{"join"}));

    const RResult leaving = facade->leaveRoom();
    EXPECT_TRUE(leaving.bSuccess);
    EXPECT_EQ(leaving.strErrorReason, "waiting out room...");
    EXPECT_EQ(engine.callCount("leave"), 1);
    EXPECT_EQ(engine.callCount("stopVideo"), 1);
    EXPECT_EQ(component()->getRoomState(), RoomIdle);
    callback.OnLeaveChannel(0);
    ASSERT_TRUE(room.waitFor("leave"));
    EXPECT_TRUE(room.last("leave").result.bSuccess);

    room.clear();
    joinConfirmed();
    EXPECT_TRUE(facade->endRoom().bSuccess);
    EXPECT_EQ(engine.callCount("end"), 1);
    callback.OnLeaveChannel(0);
    ASSERT_TRUE(room.waitFor("end"));
    EXPECT_EQ(room.names(), (std::vector<std::string>{"join", "end"}));
}

// The facade's own answers, one row each.
TEST_F(FacadeTest, FacadeResultsTable)
{
    struct Row
    {
        const char *what;
        std::string token, roomId;
        int engineResult;
        bool start;
        int code;
        bool success;
    };
    const Row rows[] = {
        {"empty token", "", "r", 0, false, 1, false},
        {"empty room", "t", "", 0, false, 2, false},
        {"start without token", "", "r", 0, true, 1, false},
        {"start without room sends", "t", "", 0, true, 0, true},
        // The engine refuses an empty user name with -3: level 106 with the code.
        {"engine refusal", "t", "r", -3, false, 106000000 - 3 + 1, false},
        {"engine refusal 0x20401", "t", "r", 0x20401, false, 106000000 + 0x20401 + 1, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        engine.setJoinResult(row.engineResult);
        const RResult r = row.start ? facade->startRoom(row.token, row.roomId, config())
                                    : facade->joinRoom(row.token, row.roomId, config());
        EXPECT_EQ(r.bSuccess, row.success);
        EXPECT_EQ(r.iErrorCode, row.code);
        if (r.bSuccess) {
            EXPECT_TRUE(engine.joins().back().isStart);
            facade->leaveRoom();
        }
        EXPECT_EQ(component()->getRoomState(), RoomIdle);
    }
    // Not idle: code 4 and no text; nothing sent to the engine.
    engine.setJoinResult(0);
    ASSERT_TRUE(facade->joinRoom("t", "r", config()).bSuccess);
    const size_t joins = engine.joins().size();
    const RResult busy = facade->joinRoom("t", "r", config());
    EXPECT_FALSE(busy.bSuccess);
    EXPECT_EQ(busy.iErrorCode, 4);
    EXPECT_EQ(busy.strErrorReason, "");
    EXPECT_EQ(engine.joins().size(), joins);

    // init again: success with the plug-in manager's "have initd", same managers.
    rudvane::RRoomControlMgr *mgr = facade->getRoomControlMgr();
    const RResult again = facade->init(initInfo());
    EXPECT_TRUE(again.bSuccess);
    EXPECT_EQ(again.iErrorCode, 102);
    EXPECT_EQ(again.strErrorReason, "have initd");
    EXPECT_EQ(facade->getRoomControlMgr(), mgr);
}

// Without the engine nothing can join: the request is refused as
// unsupported and the room stays idle.
TEST_F(FacadeTest, WithoutAnEngineAJoinIsNotSupported)
{
    Zq::RRtc::installTestRoomEngine(nullptr);
    const RResult r = facade->joinRoom("t", "r", config());
    EXPECT_FALSE(r.bSuccess);
    EXPECT_EQ(r.iErrorCode, 103);
    EXPECT_EQ(component()->getRoomState(), RoomIdle);
}

// Before init there is no room component: the room topic answers 103.
TEST(FacadeLifecycleTest, BeforeInitAndAfterDestroyAndCreate)
{
    RecordingEngine engine;
    Zq::RRtc::installTestRoomEngine(&engine);
    rudvane::RRazUvodaEngine *first = createCorvendEngine();
    EXPECT_EQ(createCorvendEngine(), first);
    EXPECT_EQ(first->getRoomControlMgr(), nullptr);
    const RResult early = first->joinRoom("t", "r", rudvane::RRoomConfiguration());
    EXPECT_FALSE(early.bSuccess);
    EXPECT_EQ(early.iErrorCode, 103);
    EXPECT_EQ(early.strErrorReason, "nonsupport");

    QTemporaryDir logs;
    rudvane::RInitInfo info;
    info.logDir = logs.path().toStdString();
    ASSERT_TRUE(first->init(info).bSuccess);
    RecordingRoom room;
    first->getRoomControlMgr()->setCallBack(&room);
    ASSERT_TRUE(first->joinRoom("t", "r", rudvane::RRoomConfiguration()).bSuccess);
    destroyCorvendEngine();

    // A new root initialises everything again: managers, room component,
    // subscriber; the old callback hears nothing more.
    rudvane::RRazUvodaEngine *second = createCorvendEngine();
    const RResult init = second->init(info);
    EXPECT_TRUE(init.bSuccess) << init.strErrorReason;
    ASSERT_NE(second->getRoomControlMgr(), nullptr);
    RecordingRoom again;
    second->getRoomControlMgr()->setCallBack(&again);
    ASSERT_TRUE(second->joinRoom("t", "r", rudvane::RRoomConfiguration()).bSuccess);
    Zq::RRtc::RRtcRoomCallback callback;
    VimoroRtc::GroupMeetingRoomInfo joined;
    joined.thirdConfId = "r";
    VimoroRtc::ZQConferenceAbnormal none;
    callback.onRspJoinConf(true, none, 3, joined);
    ASSERT_TRUE(again.waitFor("join"));
    EXPECT_TRUE(room.events().empty());
    destroyCorvendEngine();
    Zq::RRtc::installTestRoomEngine(nullptr);
}

// Leaving in each room state.
TEST_F(FacadeTest, LeaveInEachRoomState)
{
    // Idle: refused by the room component.
    RResult r = facade->leaveRoom();
    EXPECT_FALSE(r.bSuccess);
    EXPECT_EQ(r.iErrorCode, 102);
    EXPECT_EQ(r.strErrorReason, "RoomState is not InMeeting");
    EXPECT_EQ(engine.callCount("leave"), 0);

    // Entering and in the meeting: the engine leaves.
    ASSERT_TRUE(facade->joinRoom("t", "r", config()).bSuccess);
    EXPECT_TRUE(facade->leaveRoom().bSuccess);
    EXPECT_EQ(engine.callCount("leave"), 1);
    joinConfirmed();
    engine.setLeaveResult(-7);
    r = facade->leaveRoom();
    EXPECT_FALSE(r.bSuccess);
    EXPECT_EQ(r.iErrorCode, 106);
    EXPECT_EQ(r.strErrorReason, "ChairEndConf call fail");
    EXPECT_EQ(component()->getRoomState(), RoomIdle);

    // Reconnecting: always the failure, and the room is idle after it.
    engine.setLeaveResult(0);
    room.clear();
    joinConfirmed();
    callback.onChannelFailover(VimoroRtc::ZQFailoverFailed);
    EXPECT_EQ(component()->getRoomState(), RoomReconnecting);
    r = facade->leaveRoom();
    EXPECT_EQ(r.iErrorCode, 106);
    EXPECT_EQ(component()->getRoomState(), RoomIdle);

    // A leave whose action is neither leave nor end is refused before any
    // media is touched.
    room.clear();
    joinConfirmed();
    const int stops = engine.callCount("stopVideo");
    slothjson::RMessage_t odd;
    odd.header.action = 2;
    odd.data = R"({"roomAction":3})";
    EXPECT_EQ(component()->leaveRoom(&odd).result.code, 104u);
    EXPECT_EQ(engine.callCount("stopVideo"), stops);
    EXPECT_EQ(component()->getRoomState(), RoomInMeeting);
}

// Channel fail-over: states 1 and 2 are reported as they come; any other
// state also keeps what is needed to restore the meeting.
TEST_F(FacadeTest, FailOverStatesReachTheRoomCallback)
{
    for (int state : {1, 2, 3}) {
        SCOPED_TRACE(state);
        room.clear();
        joinConfirmed();
        component()->getRoomCache()->update([](slothjson::RRoomInfo_t &rec) {
            rec.audioState = 1;
            rec.videoState = 2;
            rec.shareUserId = 1001;
        });
        callback.onChannelFailover(static_cast<VimoroRtc::ZQFailoverState>(state));
        ASSERT_TRUE(room.waitFor("reconnect"));
        EXPECT_EQ(room.last("reconnect").value, state);
        // Reconnected (1), the room is the meeting's again.
        EXPECT_EQ(component()->getRoomState(), state == 1 ? RoomInMeeting : RoomReconnecting);
        const slothjson::RRoomInfo_t rec = component()->getRoomCache()->snapshot();
        if (state == 3) {
            EXPECT_EQ(rec.restoreAudioState, 1);
            EXPECT_EQ(rec.restoreVideoState, 2);
            EXPECT_EQ(component()->getRoomCache()->preFailoverSharerId(), 1001);
        }
        // A leave of the channel while reconnecting is the engine's own.
        callback.OnLeaveChannel(0);
        if (state != 1) {
            EXPECT_EQ(component()->getRoomState(), RoomReconnecting);
        }
        facade->leaveRoom();
        EXPECT_EQ(component()->getRoomState(), RoomIdle);
    }
}

// Exit reasons: the room action each sets and what the user interface hears.
TEST_F(FacadeTest, ExitReasonsTable)
{
    struct Row
    {
        bool cascade;
        std::string reason;
        const char *callback;
        int code;
        int value;
    };
    const Row rows[] = {
        {false, "chair close conf", "leave", -151, 0},
        {false, "chair close conf ", "leave", 0, 0}, // a trailing blank is another reason
        {false, "Chair close conf", "leave", 0, 0},
        {false, "", "leave", 0, 0},
        {false, "exit main room then to waiting room", "state", 0, 2},
        {false, "Ter HeartBeat Stopped", "", 0, 0}, // room action 4: no report
        {false, "ccs del participants and join cas conf", "state", 0, 4},
        {true, "chair del participants", "leave", 0, 0},
        {true, "same terminal enter cas conf", "leave", -152, 0},
        {true, "Join the meeting repeatedly", "leave", -152, 0},
        {true, "chair close conf", "leave", 0x4004E, 0},
        {true, "conf is empty", "leave", 0x4005C, 0},
        {true, "ccs close conf", "leave", 0x4004C, 0},
        {true, "chair del participants and join cas conf", "leave", 0, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.reason);
        room.clear();
        joinConfirmed();
        room.clear();
        if (row.cascade)
            callback.OnExitCAS(row.reason.c_str());
        else
            callback.OnExitConf(row.reason.c_str());
        EXPECT_EQ(component()->getRoomState(), RoomIdle);
        std::vector<std::string> names = room.names();
        // Failures are first reported as errors.
        names.erase(std::remove(names.begin(), names.end(), "error"), names.end());
        if (!*row.callback) {
            EXPECT_TRUE(names.empty());
            continue;
        }
        ASSERT_EQ(names, (std::vector<std::string>{row.callback}));
        const RecordingRoom::Event e = room.last(row.callback);
        EXPECT_EQ(e.result.iErrorCode, row.code);
        EXPECT_EQ(e.value, row.value);
        if (row.code == -151) {
            EXPECT_TRUE(e.result.bSuccess);
        }
    }
}

// Waiting for the host: every refusal 0xd0000 is answered by another join
// after the interval, up to the count; then the wait gives up.
TEST_F(FacadeTest, WaitingForTheHostGivesUpAfterTheCount)
{
    component()->setClock(&clock);
    for (int count : {0, 1, 5}) {
        SCOPED_TRACE(count);
        room.clear();
        facade->setWaitToRoomCount(count);
        facade->setWaitToRoomPerTime(8000);
        const size_t before = engine.joins().size();
        ASSERT_TRUE(facade->joinRoom("t", "room-1", config()).bSuccess);
        joinAnswer(false, 0xd0000, 0, VimoroRtc::GroupMeetingRoomInfo());
        ASSERT_TRUE(room.waitFor("state"));
        EXPECT_EQ(room.last("state").value, 9); // waiting for the host
        for (int attempt = 1; attempt <= count + 1; ++attempt) {
            clock.waitForSleepers(1);
            clock.advance(8000);
            ASSERT_TRUE(engine.waitForJoins(before + 1 + attempt));
            // The engine refuses again.
            joinAnswer(false, 0xd0000, 0, VimoroRtc::GroupMeetingRoomInfo());
        }
        ASSERT_TRUE(room.waitFor("join"));
        const std::vector<RecordingRoom::Event> events = room.events();
        std::vector<std::string> names;
        for (const auto &e : events)
            if (e.name != "error")
                names.push_back(e.name);
        EXPECT_EQ(names, (std::vector<std::string>{"state", "state", "join"}));
        EXPECT_EQ(room.last("state").value, 10); // gave up
        EXPECT_FALSE(room.last("join").result.bSuccess);
        EXPECT_EQ(room.last("join").result.iErrorCode, -1);
        EXPECT_EQ(component()->getRoomState(), RoomIdle);
        EXPECT_EQ(engine.joins().size(), before + 2 + static_cast<size_t>(count));
    }
}

// Cancelling the wait ends it at once with its own report; no attempt follows.
TEST_F(FacadeTest, CancellingTheWaitEndsIt)
{
    component()->setClock(&clock);
    ASSERT_TRUE(facade->joinRoom("t", "room-1", config()).bSuccess);
    joinAnswer(false, 0xd0000, 0, VimoroRtc::GroupMeetingRoomInfo());
    clock.waitForSleepers(1);
    EXPECT_TRUE(facade->cancleWaitToRoom().bSuccess);
    ASSERT_TRUE(room.waitFor("state", 2));
    EXPECT_EQ(room.last("state").value, 11); // cancelled
    EXPECT_EQ(component()->getRoomState(), RoomIdle);
    clock.advance(100000);
    EXPECT_EQ(engine.joins().size(), 1u);
    EXPECT_FALSE(component()->getCancelWaitSign());
}

// An attempt while waiting takes the room record's newer password; the text
// the engine got with the first join stays as it was (the engine may keep
// its address until the next entry).
TEST_F(FacadeTest, ARejoinLeavesTheEnginesEarlierPasswordText)
{
    component()->setClock(&clock);
    ASSERT_TRUE(facade->joinRoom("t", "room-1", config()).bSuccess);
    joinAnswer(false, 0xd0000, 0, VimoroRtc::GroupMeetingRoomInfo());
    component()->getRoomCache()->setRoomPwd("N3w-Pw");
    clock.waitForSleepers(1);
    clock.advance(8000);
    ASSERT_TRUE(engine.waitForJoins(2));
    const std::vector<RecordingEngine::Join> joins = engine.joins();
    EXPECT_EQ(joins[1].pwd, "N3w-Pw");
    ASSERT_NE(joins[0].pwdText, nullptr);
    EXPECT_STREQ(joins[0].pwdText, "S3cr3t-Pw");
    EXPECT_TRUE(facade->cancleWaitToRoom().bSuccess);
}

// Entries racing each other from several threads: the room leaves Idle for
// Entering once, so exactly one reaches the engine and the others are told
// the room is not idle.
TEST_F(FacadeTest, RacingEntriesReachTheEngineOnce)
{
    slothjson::RRoomParam_t param;
    param.token = "t";
    param.roomId = "room-1";
    param.userName = "Ada";
    param.userId = 1001;
    param.roomAction = 6;
    std::string data;
    slothjson::dump_to_string(param, data);
    const int racers = 8;
    std::vector<unsigned> codes(racers, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < racers; ++i)
        threads.emplace_back([&, i] {
            slothjson::RMessage_t msg = Zq::RMessage::RMessageTool::make_msg(
                Zq::RMessage::RMessageTool::make_davevo_msg_header("v2:razuvoda:rooms:room", 1, 1),
                data);
            codes[static_cast<size_t>(i)] = component()->enterRoom(&msg).result.code;
        });
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(engine.joins().size(), 1u);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 100u), 1);
    EXPECT_EQ(component()->getRoomState(), RoomEntering);
}

// Destroying the facade while an attempt waits stops the attempt.
TEST_F(FacadeTest, DestroyDuringAWaitStopsTheAttempt)
{
    component()->setClock(&clock);
    ASSERT_TRUE(facade->joinRoom("t", "room-1", config()).bSuccess);
    joinAnswer(false, 0xd0000, 0, VimoroRtc::GroupMeetingRoomInfo());
    clock.waitForSleepers(1);
    destroyCorvendEngine();
    EXPECT_EQ(clock.sleepers(), 0);
    EXPECT_EQ(engine.joins().size(), 1u);
    facade = createCorvendEngine();
    ASSERT_TRUE(facade->init(initInfo()).bSuccess);
}

// The room password and the invitation code reach neither the log nor the
// standard output (the meeting program's message channel).
TEST_F(FacadeTest, RoomSecretsStayOutOfLogAndStdout)
{
    joinConfirmed();
    component()->getRoomCache()->update(
        [](slothjson::RRoomInfo_t &rec) { rec.inviteCode = "INV-7788"; });
    testing::internal::CaptureStdout();
    rudvane::RRoomInfo info;
    EXPECT_TRUE(facade->getRoomControlMgr()->getRoomInfo(info).bSuccess);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(info.roomPwd, "S3cr3t-Pw");
    EXPECT_EQ(info.inviteCode, "INV-7788");
    EXPECT_EQ(out.find("S3cr3t-Pw"), std::string::npos);
    EXPECT_EQ(out.find("INV-7788"), std::string::npos);
    const std::string log = logText();
    EXPECT_NE(log.find("roominfo____"), std::string::npos);
    EXPECT_EQ(log.find("S3cr3t-Pw"), std::string::npos);
    EXPECT_EQ(log.find("INV-7788"), std::string::npos);
}

// The window reads the room several times a second: the record reaches the
// log once while it stands, and again when it changed.
TEST_F(FacadeTest, TheRoomRecordIsLoggedWhenItChanged)
{
    joinConfirmed();
    const auto written = [this] {
        const std::string log = logText();
        std::size_t n = 0;
        for (auto at = log.find("roominfo____"); at != std::string::npos;
             at = log.find("roominfo____", at + 1))
            ++n;
        return n;
    };
    const std::size_t before = written();
    rudvane::RRoomInfo info;
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(facade->getRoomControlMgr()->getRoomInfo(info).bSuccess);
    EXPECT_EQ(written(), before + 1);
    component()->getRoomCache()->update(
        [](slothjson::RRoomInfo_t &rec) { rec.roomName = "Renamed sync"; });
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(facade->getRoomControlMgr()->getRoomInfo(info).bSuccess);
    EXPECT_EQ(info.roomName, "Renamed sync");
    EXPECT_EQ(written(), before + 2);
}

// Shared frames reach the room component with their whole length: I420 or
// 32-bit pixels.
TEST_F(FacadeTest, ShareDataCarriesTheWholeFrameLength)
{
    uint8_t plane[16] = {};
    VimoroRtc::ZQMediaData data;
    data.y = plane;
    VimoroRtc::ZQMediaFormat format;
    format.kind = VimoroRtc::kZQMediaScreen;
    format.width = 1920;
    format.height = 1080;
    EXPECT_TRUE(facade->putShareData(1, data, format).bSuccess);
    format.width = 3;
    format.height = 3;
    EXPECT_TRUE(facade->putShareData(1, data, format).bSuccess);
    // Captured 32-bit pixels travel whole, four bytes a pixel.
    format.format = 5;
    EXPECT_TRUE(facade->putShareData(1, data, format).bSuccess);
    format.kind = VimoroRtc::kZQMediaCamera;
    EXPECT_TRUE(facade->putShareData(1, data, format).bSuccess);
    EXPECT_EQ(engine.shareLengths(), (std::vector<int>{1920 * 1080 * 3 / 2, 9 + 2 * 4, 3 * 3 * 4}));
}

// The room reads one tightly packed buffer: planes given apart and padded
// rows reach it copied together, and a stride shorter than a row is refused.
TEST_F(FacadeTest, ShareDataPacksPlanesGivenApart)
{
    engine.keepShareBytes();
    VimoroRtc::ZQMediaFormat format;
    format.kind = VimoroRtc::kZQMediaScreen;
    format.width = 3;
    format.height = 2;
    // I420 of 3x2: luma rows padded to 4, chroma 2x1 in buffers of their own.
    std::vector<uint8_t> y{1, 2, 3, 0xee, 4, 5, 6, 0xee};
    std::vector<uint8_t> u{7, 8, 0xee};
    std::vector<uint8_t> v{9, 10};
    VimoroRtc::ZQMediaData data;
    data.y = y.data();
    data.yValue = 4;
    data.u = u.data();
    data.uValue = 3;
    data.v = v.data();
    data.vValue = 2;
    EXPECT_TRUE(facade->putShareData(1, data, format).bSuccess);
    EXPECT_EQ(engine.lastShare(), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // 32-bit pixels of 1x2 with rows of 8 bytes.
    format.format = 5;
    format.width = 1;
    std::vector<uint8_t> argb{1, 2, 3, 4, 0xee, 0xee, 0xee, 0xee, 5, 6, 7, 8};
    VimoroRtc::ZQMediaData pixels;
    pixels.y = argb.data();
    pixels.yValue = 8;
    EXPECT_TRUE(facade->putShareData(1, pixels, format).bSuccess);
    EXPECT_EQ(engine.lastShare(), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));

    const size_t sent = engine.shareLengths().size();
    pixels.yValue = 3;
    EXPECT_FALSE(facade->putShareData(1, pixels, format).bSuccess);
    format.format = 0;
    format.width = 3;
    data.yValue = 2;
    EXPECT_FALSE(facade->putShareData(1, data, format).bSuccess);
    EXPECT_EQ(engine.shareLengths().size(), sent);
}

// The engine's join asks the service over the network, and its callbacks may
// come on the joining thread before it answers: the room's user id, domains
// and request header are readable meanwhile, the join not finished.
TEST_F(FacadeTest, TheRoomIsReadableWhileTheEngineJoins)
{
    struct Seen
    {
        int64_t userId = -1;
        std::string domains;
        std::string endpoint;
        bool called = false;
    } seen;
    engine.setDuringJoin([&] {
        Zq::RRtc::RRtcRoomComponent *room = component();
        seen.userId = room->enteredUserId();
        seen.domains = room->probeDomains();
        seen.endpoint = room->lastRequestHeader().endpoint;
        seen.called = true;
    });
    EXPECT_TRUE(facade->joinRoom("tok", "room-1", config()).bSuccess);
    engine.setDuringJoin(nullptr);
    ASSERT_TRUE(seen.called);
    EXPECT_EQ(seen.userId, 1001);
    EXPECT_EQ(seen.endpoint, component()->lastRequestHeader().endpoint);
    EXPECT_EQ(seen.domains, component()->probeDomains());
}

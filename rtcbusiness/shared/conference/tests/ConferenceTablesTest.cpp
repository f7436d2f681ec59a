// Table tests of the conference process's dispatch and of the state
// manager's setters and sender and role checks.

#include "../../hub/tests/HubRecorders.h"

#include "messages/RLockConfResult_t.h"
#include "messages/RMessageKeyValueType_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RStateError_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcAppSpeechItemShow.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/conference/RRtcTerminalMgrBusiness.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRtcMeetingRestful.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

class CountingEngine : public RRtcConferenceEngine
{
public:
    int DropTerm(const std::vector<int> &ids, int) override
    {
        dropped = ids;
        return ++drops, dropCode;
    }
    std::vector<int> dropped;
    int MasterTransfer(std::uint32_t) override
    {
        calls.push_back("MasterTransfer");
        return ++transfers, 0;
    }
    int SetCallWaitingState(bool on, bool allow) override
    {
        waitCalls.emplace_back(on, allow);
        return ++waits, 0;
    }
    std::vector<std::pair<bool, bool>> waitCalls;
    int LockConf(bool) override
    {
        if (duringLock)
            duringLock();
        return ++locks, lockCode;
    }
    int ReqConfGroupMeetingRoomTerLists(const std::string &, std::int64_t, int g, int t) override
    {
        groupId = g;
        groupType = t;
        return 0;
    }
    int MuteAudio(std::uint32_t, bool) override { return ++mutes, 0; }
    int ChangeConfMode(int mode, int send) override
    {
        calls.push_back("ChangeConfMode:" + std::to_string(mode) + "," + std::to_string(send));
        return modeCode;
    }
    int ChangeFilterNoVideo(bool f) override
    {
        calls.push_back("ChangeFilterNoVideo:" + std::to_string(f));
        return 0;
    }
    std::vector<std::string> calls;
    // Runs inside LockConf, as the engine's event thread may while the call
    // is under way.
    std::function<void()> duringLock;
    int modeCode = 0;
    int lockCode = 0;
    int drops = 0, transfers = 0, waits = 0, locks = 0, dropCode = 0, groupId = 0, groupType = 0,
        mutes = 0;
};

// Records what the conference process asks of the mode manager.
class RecordingModes : public RRtcModeManagerSeam
{
public:
    bool isScreenExist(const std::string &) override { return false; }
    slothjson::RScreen_t updateScreen(const std::string &, int, int) override { return {}; }
    bool addScreen(const slothjson::RScreen_t &) override { return false; }
    int removeScreen(int) override { return -1; }
    void removeScreenFinished() override {}
    slothjson::RScreen_t selectScreenById(int) override { return {}; }
    void storeScreen(const slothjson::RScreen_t &) override {}
    int selectModeStyle(int) override { return 0; }
    void updateModeStyleByModeId(int, int) override {}
    slothjson::RRtcLayoutInfo_t getCurrentDisplaylayouts() override
    {
        slothjson::RRtcLayoutInfo_t layout;
        layout.layouttype = style;
        return layout;
    }
    int getLayoutThumbnail() override { return thumbnail; }
    void setMasterStyle(int s) override { log.push_back("setMasterStyle:" + std::to_string(s)); }
    void cancelMasterLayout(int m) override
    {
        log.push_back("cancelMasterLayout:" + std::to_string(m));
    }
    bool cancelLocalFouse(bool, bool) override { return log.push_back("cancelLocalFouse"), true; }
    bool setSdkLayoutData(const slothjson::RRtcSDKZQLayoutInfo_t &) override
    {
        return log.push_back("setSdkLayoutData"), true;
    }
    void updateMaster(std::uint32_t o, std::uint32_t n) override
    {
        log.push_back("updateMaster:" + std::to_string(o) + "," + std::to_string(n));
    }
    void reset() override { log.push_back("reset"); }
    int style = 5;
    int thumbnail = 1;
    std::vector<std::string> log;
};

slothjson::RMessage_t message(const char *endpoint, const char *from, int action,
                              const std::string &data)
{
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", endpoint, "razuvoda", from, 0, action), data);
}

class TablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ctrl.setDaveVOCallback(&ui);
        ctrl.setConferenceEngine(&engine);
        for (std::uint32_t id : {3u, 7u, 9u}) {
            Zq::RRazUvodaItemState s;
            s.setTerId(id);
            s.setSuid(static_cast<int>(id * 10));
            s.setOnline(true);
            cache.addItem(id, s);
        }
    }
    void TearDown() override { ctrl.setDaveVOCallback(nullptr); }
    RRtcConfStateMgrBusiness &conf() { return *ctrl.getConfMgr(); }
    std::size_t count(const std::string &endpoint) { return ui.pushesOf(endpoint).size(); }
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    CountingEngine engine;
    hubtest::RecordingUi ui;
};

} // namespace

// Topic x action -> the handler of the first row, or none.
TEST(ConferenceDispatchTable, TopicsAndActionsPickTheirHandler)
{
    const struct
    {
        int action;
        const char *topic;
        const char *handler;
    } cases[] = {
        {1, "conferences:id", "updateRspJoinConf"},
        {2, "conferences:id", "remove_conference"},
        {2, "action:conferences:existapp", "remove_conference_id"},
        {2, "conferences:id:audience", "remove_conference_id"},
        {2, "conferences:id:chairend", "remove_conference_chairend"},
        {2, "conferences:id:states:rejoin", "stopRejoinConference"},
        {1, "conferences:id:states:servererror", "update_server_error"},
        {1, "action:conference:enter", "update_conference_enter"},
        {0, "action:conference:enter", "unableprocess"},
        {2, "action:conference:enter", "nonsupport"},
        {1, "conferences:id:ctrl:master:dropterm", "dropTerminal"},
        {0, "conferences:id:ctrl:master:dropterm", "nonsupport"},
        {1, "conferences:id:start", "startMeeting"},
        {1, "conferences:id:join", "joinMeting"},
        {0, "conferences:id:states:ismaster", "is_master"},
        {0, "conferences:id:states", "get_conference_states"},
        {1, "conferences:id:states", "updateConfStatus"},
        {0, "no:such:topic", ""},
        {3, "conferences:id", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RRtcConferenceProcess::handlerName(c.action, c.topic), c.handler)
            << c.action << " " << c.topic;
}

// The accepted set holds its 89 entries; every table row's answer is one of
// the process's replies, never a crash, and unknown topics answer 101.
TEST_F(TablesTest, EveryRowAnswersAndUnknownTopicsAre101)
{
    RRtcConferenceProcess process(&ctrl);
    // "conferences:id:states:otherapplyshare" is registered twice.
    EXPECT_EQ(process.endpoints().size(), 89u);
    for (int action : {0, 1, 2}) {
        const auto &rows = action == 0   ? RRtcConferenceProcess::getTable()
                           : action == 1 ? RRtcConferenceProcess::updateTable()
                                         : RRtcConferenceProcess::removeTable();
        for (const auto &row : rows) {
            slothjson::RMessage_t msg = message(row.topic, "pcwebclient", action, "{}");
            const auto answer = process.handle_msg_by_router(&msg);
            EXPECT_GE(answer.result.code, 100u) << row.topic;
        }
        slothjson::RMessage_t unknown = message("no:such:topic", "client", action, "{}");
        const auto answer = process.handle_msg_by_router(&unknown);
        EXPECT_EQ(answer.result.code, 101u);
        EXPECT_TRUE(answer.data.empty());
    }
}

// Each setter pushes a value once; the same value again pushes nothing.
TEST_F(TablesTest, SettersPushOnce)
{
    const struct
    {
        const char *name;
        const char *endpoint;
        std::function<void(RRtcConfStateMgrBusiness &)> set;
    } cases[] = {
        {"activity", "conferences:id:states:activity",
         [](RRtcConfStateMgrBusiness &m) { m.setConfActivity(2); }},
        {"own", "conferences:id:index:myself", [](RRtcConfStateMgrBusiness &m) { m.setMySelf(7); }},
        {"master", "conferences:id:index:master",
         [](RRtcConfStateMgrBusiness &m) { m.setMaster(3); }},
        {"speaker", "conferences:id:index:speaker",
         [](RRtcConfStateMgrBusiness &m) { m.setSpeackerId(9); }},
        {"sharer", "conferences:id:index:sharer",
         [](RRtcConfStateMgrBusiness &m) { m.setProjectorId(9); }},
        {"projector", "conferences:id:states:projector",
         [](RRtcConfStateMgrBusiness &m) { m.setProjectorState(2, false); }},
        {"focus", "conferences:id:index:focus",
         [](RRtcConfStateMgrBusiness &m) {
             slothjson::RLockVideoOptions_t lock;
             lock.termid = 9;
             lock.videoids = {1};
             m.setLockId(lock);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.set(conf());
        c.set(conf());
        EXPECT_EQ(count(c.endpoint), 1u);
    }
    // A forced projector state pushes again.
    conf().setProjectorState(2, true);
    EXPECT_EQ(count("conferences:id:states:projector"), 2u);
    // A speaker the cache refuses (unknown terminal, the own terminal) is not
    // announced.
    conf().setSpeackerId(555);
    conf().setSpeackerId(7);
    EXPECT_EQ(count("conferences:id:index:speaker"), 1u);
}

// Role bits: master and sharer give 0x11, pushed once.
TEST_F(TablesTest, RoleBitsPushOnChangeOnly)
{
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    conf().setMaster(7);
    conf().setProjectorId(7);
    conf().checkmySelfRole();
    const auto roles = ui.pushesOf("conferences:id:states:role");
    ASSERT_EQ(roles.size(), 2u);
    EXPECT_EQ(roles.back().data, R"({"value":17})");
    EXPECT_EQ(conf().selfRole(), 0x11u);
}

// Who may drop whom: the requester's role x the id and the kind.
TEST_F(TablesTest, DropTable)
{
    slothjson::RSandripJoinMeetingRsp_t rsp;
    rsp.userId = "77";
    cache.updateRestfulJoinMeetingRsp(rsp);
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    const struct
    {
        const char *name;
        bool chair;
        std::string data;
        unsigned code;
        int drops;
    } cases[] = {
        {"chair drops a peer", true, R"({"kvalue":0,"vvalue":90})", 100, 1},
        {"chair moves a peer to the audience", true, R"({"kvalue":1,"vvalue":90})", 100, 1},
        {"a user the conference does not know", true, R"({"kvalue":0,"vvalue":9})", 107000005, 0},
        {"chair moves itself", true, R"({"kvalue":1,"vvalue":77})", 107000006, 0},
        {"id 0 names nobody", true, R"({"kvalue":0,"vvalue":0})", 107000005, 0},
        {"negative id", true, R"({"kvalue":0,"vvalue":-1})", 107000005, 0},
        {"not the chair", false, R"({"kvalue":0,"vvalue":90})", 107000006, 0},
        {"unreadable", true, "x", 104, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        cache.updateConfTermIdByType(Zq::eTerminalType_Chair, c.chair ? 7 : 3);
        engine.drops = 0;
        slothjson::RMessage_t msg =
            message("conferences:id:ctrl:master:dropterm", "client", 1, c.data);
        EXPECT_EQ(ctrl.handleRMessage(msg).result.code, c.code);
        EXPECT_EQ(engine.drops, c.drops);
        // The engine is told the user's terminal, not his user id.
        if (c.drops) {
            EXPECT_EQ(engine.dropped, std::vector<int>{9});
        }
    }
    engine.dropCode = -1;
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 7);
    slothjson::RMessage_t refused =
        message("conferences:id:ctrl:master:dropterm", "client", 1, R"({"kvalue":0,"vvalue":90})");
    EXPECT_EQ(ctrl.handleRMessage(refused).result.code, 106000002u);
}

// The chair's transfer: sender x role; the engine is asked only by the
// chair.
TEST_F(TablesTest, MasterTransferTable)
{
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    const struct
    {
        const char *name;
        const char *from;
        std::uint32_t chair;
        int to;
        unsigned code;
        int transfers;
    } cases[] = {
        {"chair hands over", "client", 7, 9, 100, 1},
        {"to the current chair", "client", 7, 7, 100, 0},
        {"not the chair", "client", 3, 9, 107000006, 0},
        {"engine reports", "rtcengine", 3, 9, 100, 0},
        {"unknown sender", "pcwebclient", 7, 9, 107, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        cache.updateConfTermIdByType(Zq::eTerminalType_Chair, c.chair);
        engine.transfers = 0;
        slothjson::RMessage_t msg = message("conferences:id:index:master", c.from, 1,
                                            R"({"value":)" + std::to_string(c.to) + "}");
        EXPECT_EQ(conf().updateMaster(&msg).result.code, c.code);
        EXPECT_EQ(engine.transfers, c.transfers);
    }
}

// Call waiting and the lock: sender x role x state.
TEST_F(TablesTest, CallWaitAndLockTables)
{
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 3);
    slothjson::RMessage_t wait =
        message("conferences:id:states:callwait", "client", 1, R"({"kvalue":1,"vvalue":0})");
    EXPECT_EQ(conf().updateCallWait(&wait).result.code, 107000003u);
    slothjson::RMessage_t lock =
        message("conferences:id:states:lockconf", "client", 1, R"({"value":true})");
    EXPECT_EQ(conf().updateLockConf(&lock).result.code, 107000003u);
    EXPECT_EQ(engine.waits + engine.locks, 0);

    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 7);
    EXPECT_EQ(conf().updateCallWait(&wait).result.code, 100u);
    EXPECT_EQ(engine.waits, 1);
    EXPECT_TRUE(conf().waitMembersLoaded());
    EXPECT_EQ(engine.groupId, 1);
    EXPECT_EQ(engine.groupType, 1);
    EXPECT_EQ(conf().updateCallWait(&wait).data, "new callwait state equal old callwait state");
    EXPECT_EQ(conf().updateLockConf(&lock).result.code, 100u);
    EXPECT_EQ(conf().updateLockConf(&lock).result.code, 107000005u);
    slothjson::RMessage_t other = message("conferences:id:states:callwait", "nobody", 1, "{}");
    EXPECT_EQ(conf().updateCallWait(&other).data, "from error");
}

// The lock: sender x role x stored state x engine answer. Every answer but
// the engine's echo carries the lock result record; only an accepted change
// or the engine's report moves the stored lock, and only then is it pushed.
TEST_F(TablesTest, LockAnswersCarryTheLockResult)
{
    slothjson::RSandripJoinMeetingRsp_t join;
    join.confid = "880011";
    cache.updateRestfulJoinMeetingRsp(join);
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    const struct
    {
        const char *name;
        const char *from;
        bool chair;
        bool stored;
        const char *body;
        int engineCode;
        unsigned code;
        const char *msg; // null: the request's data echoed
        bool locked;     // the stored lock afterwards and the record's "locked "
        int engineCalls;
    } cases[] = {
        {"chair locks", "client", true, false, R"({"value":true})", 0, 100, "success", true, 1},
        {"pad unlocks", "client:pad", true, true, R"({"value":false})", 0, 100, "success", false,
         1},
        {"window locks", "davevo", true, false, R"({"value":true})", 0, 100, "success", true, 1},
        {"not the chair", "client", false, false, R"({"value":true})", 0, 107000003, "not master",
         false, 0},
        {"engine refuses", "client", true, false, R"({"value":true})", 3, 107000002,
         "call LockConf error", false, 1},
        {"already locked", "client", true, true, R"({"value":true})", 0, 107000005,
         "new lock state equal old lock state", true, 0},
        {"already open, not chair", "client", false, false, R"({"value":false})", 0, 107000005,
         "new lock state equal old lock state", false, 0},
        {"engine reports", "rtcengine", false, false, R"({"value":true})", 0, 100, nullptr, true,
         0},
        {"stranger", "nobody", true, false, R"({"value":true})", 0, 104, nullptr, false, 0},
        {"garbled", "client", true, true, R"({"value":)", 0, 104, nullptr, true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        cache.updateConfTermIdByType(Zq::eTerminalType_Chair, c.chair ? 7 : 3);
        cache.modifyConfStatus(
            [&c](Zq::RRtcConfStatus &status) { status.setConflocked(c.stored); });
        engine.locks = 0;
        engine.lockCode = c.engineCode;
        const std::size_t pushed = count("conferences:id:states:lockconf");
        slothjson::RMessage_t lock = message("conferences:id:states:lockconf", c.from, 1, c.body);
        const slothjson::RMessageResponse_t reply = conf().updateLockConf(&lock);
        EXPECT_EQ(reply.result.code, c.code);
        EXPECT_EQ(engine.locks, c.engineCalls);
        EXPECT_EQ(cache.selectConfStatus().isLocked(), c.locked);
        EXPECT_EQ(count("conferences:id:states:lockconf") - pushed, c.stored != c.locked ? 1u : 0u);
        if (!c.msg) {
            if (c.code == 100) {
                EXPECT_EQ(reply.data, c.body);
            }
            continue;
        }
        slothjson::RLockConfResult_t result;
        ASSERT_TRUE(slothjson::load_from_string(reply.data, result)) << reply.data;
        EXPECT_EQ(result.op, "lockconf");
        EXPECT_EQ(result.status, c.code == 100);
        EXPECT_EQ(result.confid, "880011");
        EXPECT_EQ(result.msg, c.msg);
        EXPECT_EQ(result.locked, c.locked);
        // The keys end in a blank, as the window reads them.
        EXPECT_NE(reply.data.find("\"locked \""), std::string::npos) << reply.data;
    }
}

// The switch in both of its forms, two flags or two numbers: turning the
// waiting area off passes the entering permission on, whichever form it
// came in.
TEST_F(TablesTest, CallWaitPassesThePermissionInEitherForm)
{
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 7);
    const struct
    {
        const char *body;
        std::pair<bool, bool> sent;
    } steps[] = {
        {R"({"kvalue":true,"bvalue":true})", {true, false}},
        {R"({"kvalue":false,"bvalue":true})", {false, true}},
        {R"({"kvalue":1,"vvalue":0})", {true, false}},
        {R"({"kvalue":0,"vvalue":1})", {false, true}},
        {R"({"kvalue":1,"vvalue":1})", {true, false}},
        {R"({"kvalue":0,"vvalue":0})", {false, false}},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.body);
        engine.waitCalls.clear();
        slothjson::RMessage_t wait =
            message("conferences:id:states:callwait", "client", 1, step.body);
        EXPECT_EQ(conf().updateCallWait(&wait).result.code, 100u);
        ASSERT_EQ(engine.waitCalls.size(), 1u);
        EXPECT_EQ(engine.waitCalls[0], step.sent);
    }
}

// The lock a chair sets changes only the lock of the conference status: a
// status the engine writes while LockConf runs keeps its other fields.
TEST_F(TablesTest, TheLockKeepsAStatusWrittenDuringTheEngineCall)
{
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 7);
    engine.duringLock = [this] {
        Zq::RRtcConfStatus recording = cache.selectConfStatus();
        recording.setRecordState(1);
        recording.setAllMute(true);
        cache.updateConfStatus(recording);
    };
    slothjson::RMessage_t lock =
        message("conferences:id:states:lockconf", "client", 1, R"({"value":true})");
    ASSERT_EQ(conf().updateLockConf(&lock).result.code, 100u);
    const Zq::RRtcConfStatus status = cache.selectConfStatus();
    EXPECT_TRUE(status.isLocked());
    EXPECT_EQ(status.recordState(), 1);
    EXPECT_TRUE(status.allMute());
}

// reset and reset_enter_wait end in idle and in the waiting area.
TEST_F(TablesTest, ResetsEndInTheirActivity)
{
    conf().setConfActivity(eRtcConfActivity_InMeeting);
    conf().reset_enter_wait();
    EXPECT_EQ(cache.selectConfActivity(), eRtcConfActivity_WaitArea);
    slothjson::RSandripJoinMeetingRsp_t rsp;
    rsp.confid = "c1";
    cache.updateRestfulJoinMeetingRsp(rsp);
    cache.updateRequestRejoin(true);
    conf().reset();
    EXPECT_EQ(cache.selectRestfulJoinMeetingRsp().confid, "c1");
    cache.updateRequestRejoin(false);
    conf().reset();
    EXPECT_TRUE(cache.selectRestfulJoinMeetingRsp().confid.empty());
    EXPECT_TRUE(cache.selectRestfulMeetingDaveVOInfo().isequallogincompanyid);
    EXPECT_EQ(cache.selectConfActivity(), eRtcConfActivity_Idle);
}

// The speaker is cleared (and the user interface told) before the own
// terminal goes: with no own terminal known the cache keeps the speaker.
TEST_F(TablesTest, ResetClearsTheSpeaker)
{
    for (bool toWait : {false, true}) {
        SCOPED_TRACE(toWait);
        conf().setMySelf(7);
        conf().setSpeackerId(9);
        ASSERT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Speaker), 9u);
        if (toWait)
            conf().reset_enter_wait();
        else
            conf().reset();
        EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Speaker), 0u);
        EXPECT_EQ(ui.pushesOf("conferences:id:index:speaker").back().data,
                  R"({"kvalue":0,"vvalue":9,"type":0})");
    }
}

// A rejoin whose joins cannot be queued (the REST thread stopped) does not
// hang with a rejoin requested for ever: it announces no attempt and gives up.
TEST_F(TablesTest, RejoinWithoutRestThreadEnds)
{
    ASSERT_NE(ctrl.meetingRestful(), nullptr);
    ctrl.meetingRestful()->stop();
    cache.updateReJoinCount(3);
    cache.updateRequestRejoin(true);
    conf().rejoinConference();
    EXPECT_EQ(count("conferences:id:states:rejoin"), 0u);
    ASSERT_EQ(count("action:conference:enter"), 1u);
    EXPECT_EQ(ui.pushesOf("action:conference:enter")[0].data, R"({"code":500,"des":"error"})");
    EXPECT_FALSE(cache.selectRequestRejoin());
    EXPECT_EQ(cache.selectConfActivity(), eRtcConfActivity_Idle);
}

// The secret key set for the deployment is the REST join's key, and its
// service id when the infos name none.
TEST_F(TablesTest, JoinCarriesTheConfiguredSecretKey)
{
    conf().setDefaultSecretKey("k-1");
    slothjson::RMessage_t start =
        message("conferences:id:start", "client", 1, R"({"appid":"a","serverid":"","domain":"d"})");
    conf().startMeeting(&start);
    EXPECT_EQ(cache.selectRestfulJoinMeetingReq().secretkey, "k-1");
    EXPECT_EQ(cache.selectRestfulJoinMeetingReq().serviceid, "k-1");
}

// Who may switch whose microphone: the user's request for another terminal
// needs the chair (or a co-host); the own one and the engine's reports do
// not.
// A terminal list that does not decode keeps the stored chair and terminals;
// one that does sets the chair it names.
TEST_F(TablesTest, AnUndecodableTerminalListChangesNothing)
{
    RRtcTerminalMgrBusiness &terms = *ctrl.terminalMgrBusiness();
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 3);
    for (const char *data : {"not json", "[1,2]", R"({"chair_stermid":"x"})"}) {
        slothjson::RMessage_t list = message("terminals", "rtcengine", 1, data);
        terms.terminalListChanged(&list);
        EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Chair), 3u) << data;
        EXPECT_NE(cache.getItemId(30), 0u) << data;
    }
    slothjson::RMessage_t list = message("terminals", "rtcengine", 1, R"({"chair_stermid":9})");
    terms.terminalListChanged(&list);
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Chair), 9u);
}

// A terminal list names the terminals again but does not carry whether
// others may steer a camera: a terminal the cache holds keeps what it had;
// a new one starts with no control.
TEST_F(TablesTest, ATerminalListKeepsTheCameraControlPower)
{
    Zq::RRazUvodaItemState s = cache.termStatefromSuid(30);
    s.setVideoPower(2);
    cache.changeTermStateBySuid(s);
    RRtcTerminalMgrBusiness &terms = *ctrl.terminalMgrBusiness();
    slothjson::RMessage_t list =
        message("terminals", "rtcengine", 1,
                R"({"chair_stermid":9,"termInfos":[{"termid":3,"suid":30,"nickName":"a",)"
                R"("isonline":true},{"termid":4,"suid":40,"nickName":"b","isonline":true}]})");
    terms.terminalListChanged(&list);
    EXPECT_EQ(cache.termStatefromSuid(30).nickName(), "a");
    EXPECT_EQ(cache.termStatefromSuid(30).videoPower(), 2);
    EXPECT_EQ(cache.termStatefromSuid(40).suid(), 40);
    EXPECT_EQ(cache.termStatefromSuid(40).videoPower(), 1);
}

// The terminal list is the room as the call server holds it now, as after a
// rejoin to a restarted call server that numbered the terminals afresh: each
// user gets the list's number (one that was another's before), a new one
// comes in, and one the list leaves out is gone, offline and without a
// number, so that no number leads to two users.
TEST_F(TablesTest, ATerminalListReplacesTheRoomsNumbersAndMembers)
{
    RRtcTerminalMgrBusiness &terms = *ctrl.terminalMgrBusiness();
    slothjson::RMessage_t list = message(
        "terminals", "rtcengine", 1,
        R"({"chair_stermid":7,"termInfos":[{"termid":7,"suid":30,"nickName":"a","isonline":true},)"
        R"({"termid":3,"suid":90,"nickName":"c","isonline":true},)"
        R"({"termid":9,"suid":50,"nickName":"e","isonline":true}]})");
    terms.terminalListChanged(&list);
    const struct
    {
        std::uint32_t termId;
        int suid;
    } now[] = {{7, 30}, {3, 90}, {9, 50}};
    for (const auto &row : now) {
        EXPECT_EQ(cache.termState(row.termId).suid(), row.suid) << row.termId;
        EXPECT_EQ(cache.termStatefromSuid(row.suid).terId(), row.termId) << row.suid;
        EXPECT_TRUE(cache.termStatefromSuid(row.suid).isOnline()) << row.suid;
    }
    const Zq::RRazUvodaItemState gone = cache.termStatefromSuid(70);
    EXPECT_EQ(gone.suid(), 70) << "the one who left stays in the list";
    EXPECT_FALSE(gone.isOnline());
    EXPECT_EQ(gone.terId(), 0u);
    EXPECT_EQ(cache.selectOnlineTermListOrdered().size(), 3u);
}

// A peer's leave (on the bus's thread) while another thread changes the
// same record (its camera power, by user id, online or offline): the leave
// changes the record where it is stored, in one step under the table's
// lock, so that no change of the other thread is written over by the
// leave's older copy; the peer ends offline with every change.
TEST_F(TablesTest, ALeaveAndAnotherWriterOfTheSameTerminalLoseNothing)
{
    RRtcTerminalMgrBusiness &terms = *ctrl.terminalMgrBusiness();
    slothjson::RStateError_t gone;
    gone.istate = 3;
    std::string goneText;
    slothjson::dump_to_string(gone, goneText);
    slothjson::RMessage_t leave = message("terminals:id", "rtcengine", 2, goneText);
    constexpr int kRounds = 5000;
    const int before = cache.termStatefromSuid(30).videoPower();
    std::mutex lock;
    std::condition_variable go;
    int ready = 0;
    const auto startTogether = [&] {
        std::unique_lock<std::mutex> hold(lock);
        ++ready;
        go.notify_all();
        go.wait(hold, [&] { return ready == 2; });
    };
    std::atomic<bool> leavesDone{false};
    std::thread leaves([&] {
        startTogether();
        for (int i = 0; i < kRounds; ++i) {
            // Back online under its terminal id (a change of its own, locked
            // too), then gone again.
            cache.modifyTermStateBySuid(30, [](Zq::RRazUvodaItemState &s) {
                s.setTerId(3);
                s.setOnline(true);
                return true;
            });
            slothjson::RMessage_t copy = leave;
            terms.itemLeave(&copy);
        }
        leavesDone = true;
    });
    int applied = 0;
    // The other writer goes on for as long as the leaves do.
    std::thread others([&] {
        startTogether();
        while (!leavesDone.load())
            applied += cache.modifyTermStateBySuid(30, [](Zq::RRazUvodaItemState &s) {
                s.setVideoPower(s.videoPower() + 1);
                return true;
            }) == 0;
    });
    leaves.join();
    others.join();
    const Zq::RRazUvodaItemState after = cache.termStatefromSuid(30);
    EXPECT_GT(applied, 0);
    EXPECT_EQ(after.videoPower(), before + applied);
    EXPECT_FALSE(after.isOnline());
    EXPECT_EQ(after.terId(), 0u);
    EXPECT_FALSE(cache.selectVideoItem(3).isValid());
}

TEST_F(TablesTest, MuteOthersTable)
{
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    RRtcTerminalMgrBusiness &terms = *ctrl.terminalMgrBusiness();
    const struct
    {
        const char *name;
        const char *from;
        std::uint32_t chair;
        int term;
        int result;
        int mutes;
    } cases[] = {
        {"chair mutes a peer", "client", 7, 9, 0, 1},
        {"peer mutes a peer", "client", 3, 9, -1, 0},
        {"peer mutes itself", "client", 3, 7, 0, 1},
        {"engine reports a peer", "rtcengine", 3, 9, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        cache.updateConfTermIdByType(Zq::eTerminalType_Chair, c.chair);
        engine.mutes = 0;
        slothjson::RMessage_t msg =
            message("terminals:id:states:audio", c.from, 1,
                    R"({"kvalue":)" + std::to_string(c.term) + R"(,"vvalue":1})");
        EXPECT_EQ(terms.audioStateChanged(&msg), c.result);
        EXPECT_EQ(engine.mutes, c.mutes);
    }
    slothjson::RMessage_t bad = message("terminals:id:states:audio", "client", 1, "x");
    EXPECT_EQ(terms.audioStateChanged(&bad), -1);
    EXPECT_EQ(engine.mutes, 0);
    // A state no microphone has is no request, from the user or the engine:
    // nothing is muted and the terminal's state stays.
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 7);
    for (const char *from : {"client", "rtcengine"}) {
        for (int value : {3, 4, -1, 1000}) {
            SCOPED_TRACE(std::string(from) + " " + std::to_string(value));
            slothjson::RMessage_t odd =
                message("terminals:id:states:audio", from, 1,
                        R"({"kvalue":7,"vvalue":)" + std::to_string(value) + "}");
            EXPECT_EQ(terms.audioStateChanged(&odd), -1);
            EXPECT_EQ(engine.mutes, 0);
            const int stored = static_cast<int>(cache.termState(7).audioState());
            EXPECT_TRUE(stored >= 0 && stored <= 2) << stored;
        }
    }
}

// The conference mode: sender x role x current mode x engine answer ->
// code, result text, engine calls and what the mode manager is told.
TEST_F(TablesTest, ConfModeTable)
{
    RecordingModes modes;
    ctrl.setModeManager(&modes);
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    const struct
    {
        const char *name;
        const char *from;
        std::uint32_t chair;
        int current, wanted, style, thumbnail, engineCode;
        unsigned code;
        const char *text;
        std::vector<std::string> calls;
        std::string modeLog;
        int after;
    } cases[] = {
        {"same mode",
         "client",
         7,
         0,
         0,
         5,
         1,
         0,
         107000004,
         "newconfmode equal oldconfmode",
         {},
         "",
         0},
        {"not the chair", "client", 3, 0, 1, 5, 1, 0, 107000003, "not master", {}, "", 0},
        {"unknown sender", "pcwebclient", 7, 0, 1, 5, 1, 0, 107, "", {}, "", 0},
        {"chair mode",
         "client",
         7,
         0,
         1,
         5,
         1,
         0,
         100,
         "success",
         {"ChangeConfMode:1,1"},
         "setMasterStyle:5",
         1},
        {"chair mode with thumbnails off",
         "client",
         7,
         0,
         1,
         1,
         2,
         0,
         100,
         "success",
         {"ChangeConfMode:1,1"},
         "setMasterStyle:104",
         1},
        {"engine refuses",
         "client",
         7,
         0,
         1,
         5,
         1,
         -1,
         107000002,
         "call ChangeConfMode error",
         {"ChangeConfMode:1,1"},
         "",
         0},
        {"no layout shown",
         "client",
         7,
         0,
         1,
         -1,
         1,
         0,
         107000002,
         "call SetScreenZQLayout error",
         {"ChangeConfMode:1,1"},
         "",
         1},
        {"free mode",
         "davevo",
         7,
         1,
         0,
         5,
         1,
         0,
         100,
         "success",
         {"ChangeConfMode:0,1"},
         "cancelMasterLayout:10001",
         0},
        {"engine announces",
         "rtcengine",
         3,
         0,
         2,
         5,
         1,
         0,
         100,
         "success",
         {},
         "cancelLocalFouse",
         2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        cache.updateConfTermIdByType(Zq::eTerminalType_Chair, c.chair);
        Zq::RRtcConfStatus status = cache.selectConfStatus();
        status.setConfMode(c.current);
        cache.updateConfStatus(status);
        modes.style = c.style;
        modes.thumbnail = c.thumbnail;
        modes.log.clear();
        engine.calls.clear();
        engine.modeCode = c.engineCode;
        slothjson::RMessage_t msg = message("conferences:id:states:confmode", c.from, 1,
                                            R"({"value":)" + std::to_string(c.wanted) + "}");
        const auto answer = ctrl.handleRMessage(msg);
        EXPECT_EQ(answer.result.code, c.code);
        if (c.code == 107) {
            EXPECT_EQ(answer.data, "from error");
        } else {
            EXPECT_NE(answer.data.find(std::string("\"msg\":\"") + c.text + "\""),
                      std::string::npos)
                << answer.data;
        }
        EXPECT_EQ(engine.calls, c.calls);
        if (!c.modeLog.empty()) {
            EXPECT_NE(std::find(modes.log.begin(), modes.log.end(), c.modeLog), modes.log.end());
        }
        // A refused caller, or the mode it already has, leaves the engine's
        // layout data alone.
        const bool cleared =
            std::find(modes.log.begin(), modes.log.end(), "setSdkLayoutData") != modes.log.end();
        const bool refused = c.code == 107u || std::string(c.text) == "not master" ||
                             std::string(c.text) == "newconfmode equal oldconfmode";
        EXPECT_EQ(cleared, !refused);
        EXPECT_EQ(cache.selectConfStatus().confMode(), c.after);
    }
    ctrl.setModeManager(nullptr);
}

// Every way the engine takes the own terminal out of the conference resets
// the mode manager: the next conference starts without this one's layouts.
// The user's request alone does not (the engine may still refuse it).
TEST_F(TablesTest, TheEnginesLeaveResetsTheLayouts)
{
    RecordingModes modes;
    ctrl.setModeManager(&modes);
    const struct
    {
        const char *name;
        const char *from;
        const char *data;
        bool audience;
        bool rejoin;
        bool reset;
    } cases[] = {
        {"the user's request", "client", R"({"ivalue":0})", false, false, false},
        {"the engine's leave", "rtcengine", R"({"code":0,"des":"defult"})", false, false, true},
        {"to the waiting area", "rtcengine",
         R"({"code":0,"des":"exit main room then to waiting room"})", false, false, true},
        {"for a rejoin", "rtcengine", R"({"code":0,"des":"defult"})", false, true, true},
        {"the audience's leave", "rtcengine", R"({"code":0,"des":"defult"})", true, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
        cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 3);
        cache.updateConfActivity(eRtcConfActivity_InMeeting);
        cache.setAudience(c.audience ? "1" : "0");
        cache.updateRequestRejoin(c.rejoin);
        modes.log.clear();
        ctrl.handleRMessage(message("conferences:id", c.from, 2, c.data));
        EXPECT_EQ(std::count(modes.log.begin(), modes.log.end(), "reset") > 0, c.reset);
        cache.resetRejoinInfo();
    }
    ctrl.setModeManager(nullptr);
}

// Handing the chair over in chair mode first leaves chair mode; the mode
// manager learns the old and the new chair.
TEST_F(TablesTest, HandOverInChairModeLeavesChairModeFirst)
{
    RecordingModes modes;
    ctrl.setModeManager(&modes);
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 7);
    Zq::RRtcConfStatus status = cache.selectConfStatus();
    status.setConfMode(1);
    cache.updateConfStatus(status);
    slothjson::RMessage_t msg =
        message("conferences:id:index:master", "client", 1, R"({"value":9})");
    EXPECT_EQ(ctrl.handleRMessage(msg).result.code, 100u);
    EXPECT_EQ(engine.calls, (std::vector<std::string>{"ChangeConfMode:0,1", "MasterTransfer"}));
    EXPECT_EQ(cache.selectConfStatus().confMode(), 0);
    EXPECT_EQ(modes.log.back(), "updateMaster:7,9");
    ctrl.setModeManager(nullptr);
}

// Chair mode stays when no hand-over follows: the chair named again, or a
// sender the hand-over refuses.
TEST_F(TablesTest, NoHandOverKeepsChairMode)
{
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 7);
    const struct
    {
        const char *name;
        const char *from;
        int to;
    } cases[] = {
        {"the current chair", "client", 7},
        {"unknown sender", "pcwebclient", 9},
        {"the bus", "davevo", 9},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Zq::RRtcConfStatus status = cache.selectConfStatus();
        status.setConfMode(1);
        cache.updateConfStatus(status);
        engine.calls.clear();
        ctrl.handleRMessage(message("conferences:id:index:master", c.from, 1,
                                    R"({"value":)" + std::to_string(c.to) + "}"));
        EXPECT_EQ(engine.calls, std::vector<std::string>());
        EXPECT_EQ(cache.selectConfStatus().confMode(), 1);
    }
}

// The room hears of the first chair and of each change once, whichever of
// the terminal list, the engine's hand-over event and the user's own
// hand-over brings it first; the mode manager follows a chair the list
// names first.
TEST_F(TablesTest, TheRoomHearsOfEachChairChangeOnce)
{
    RecordingModes modes;
    ctrl.setModeManager(&modes);
    struct Step
    {
        char kind; // 'l' a terminal list, 'e' the engine's event, 'u' the user
        int chair;
    };
    const struct
    {
        const char *name;
        std::vector<Step> steps;
        std::vector<std::string> heard; // new chair's suid, old chair's suid
        const char *modesTold;          // a call the mode manager must have had, if any
    } cases[] = {
        {"the first list names the chair", {{'l', 7}}, {"70,0"}, "updateMaster:0,7"},
        {"an event", {{'l', 7}, {'e', 9}}, {"70,0", "90,70"}, "updateMaster:7,9"},
        {"the first chair by an event", {{'e', 9}, {'l', 9}}, {"90,0"}, "updateMaster:0,9"},
        {"the event before the list",
         {{'l', 7}, {'e', 9}, {'l', 9}},
         {"70,0", "90,70"},
         "updateMaster:7,9"},
        {"the list before the event",
         {{'l', 7}, {'l', 9}, {'e', 9}},
         {"70,0", "90,70"},
         "updateMaster:7,9"},
        {"a list without a chair", {{'l', 7}, {'l', 0}}, {"70,0"}, nullptr},
        {"the user's hand-over, then a list showing it",
         {{'l', 7}, {'u', 9}, {'l', 9}},
         {"70,0", "90,70"},
         "updateMaster:7,9"},
        // The list put the old chair back in the cache; the event moves it
        // again and says so. The room never hears that the chair went back.
        {"the user's hand-over, a list sent before it, its event",
         {{'l', 7}, {'u', 9}, {'l', 7}, {'e', 9}},
         {"70,0", "90,70", "90,70"},
         "updateMaster:7,9"},
        {"a list after the user's confirmed hand-over",
         {{'l', 7}, {'u', 9}, {'e', 9}, {'l', 3}},
         {"70,0", "90,70", "30,90"},
         "updateMaster:9,3"},
        // Neither the old chair nor the one handed to: a change of its own.
        {"the user's hand-over, then a list showing a third chair",
         {{'l', 7}, {'u', 9}, {'l', 3}},
         {"70,0", "90,70", "30,90"},
         "updateMaster:9,3"},
        // The chair stays 7, so the event naming 7 changes nothing.
        {"a list whose chair is no terminal", {{'l', 7}, {'l', -1}, {'e', 7}}, {"70,0"}, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        conf().reset();
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
        modes.log.clear();
        hubtest::RecordingSubscriber room({RTopic::kRoomStatesMaster});
        for (const Step &step : c.steps) {
            const std::string value = std::to_string(step.chair);
            if (step.kind == 'l') {
                ctrl.handleRMessage(RMessageTool::make_msg(
                    RMessageTool::make_msg_header("terminals", "terminals", "razuvoda", "rtcengine",
                                                  0, 1),
                    R"({"chair_stermid":)" + value + R"(,"termInfos":[]})"));
            } else {
                ctrl.handleRMessage(message("conferences:id:index:master",
                                            step.kind == 'e' ? "rtcengine" : "client", 1,
                                            R"({"value":)" + value + "}"));
            }
        }
        std::vector<std::string> heard;
        for (const auto &notice : room.notices()) {
            slothjson::RMessageKeyValueType_t v;
            ASSERT_TRUE(slothjson::load_from_string(notice.data, v)) << notice.data;
            heard.push_back(std::to_string(v.kvalue) + "," + std::to_string(v.vvalue));
        }
        EXPECT_EQ(heard, c.heard);
        if (c.modesTold) {
            EXPECT_NE(std::find(modes.log.begin(), modes.log.end(), c.modesTold), modes.log.end())
                << c.modesTold;
        }
    }
    ctrl.setModeManager(nullptr);
}

// The engine's whole status is taken from the engine only: another sender
// changes neither the conference status nor the mode manager's share state.
TEST_F(TablesTest, WholeStatusOnlyFromTheEngine)
{
    RecordingModes modes;
    ctrl.setModeManager(&modes);
    const struct
    {
        const char *from;
        unsigned code;
        int after;
    } cases[] = {
        {"client", 107, 0},
        {"davevo", 107, 0},
        {"client:pad", 107, 0},
        {"rtcengine", 100, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from);
        Zq::RRtcConfStatus status = cache.selectConfStatus();
        status.setConfMode(0);
        cache.updateConfStatus(status);
        const auto answer = ctrl.handleRMessage(
            message("conferences:id:sdkstatus", c.from, 1, R"({"states":{"confmode":1}})"));
        EXPECT_EQ(answer.result.code, c.code);
        EXPECT_EQ(cache.selectConfStatus().confMode(), c.after);
    }
    ctrl.setModeManager(nullptr);
}

// Server errors are taken from the engine only: from another sender a 51
// is refused and asks for no rejoin.
TEST_F(TablesTest, ServerErrorsOnlyFromTheEngine)
{
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    for (const char *from : {"client", "davevo", "pcwebclient"}) {
        SCOPED_TRACE(from);
        const auto answer = ctrl.handleRMessage(
            message("conferences:id:states:servererror", from, 1, R"({"value":51})"));
        EXPECT_EQ(answer.result.code, 107u);
        EXPECT_FALSE(cache.selectRequestRejoin());
    }
}

// The state queries answer from the cache.
TEST_F(TablesTest, StateQueries)
{
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    cache.updateConfActivity(eRtcConfActivity_InMeeting);
    slothjson::RLockVideoOptions_t lock;
    lock.termid = 9;
    lock.videoids = {2};
    cache.updateLockVideo(lock);
    Zq::RRtcConfStatus status = cache.selectConfStatus();
    status.setConfMode(1);
    cache.updateConfStatus(status);
    const auto ask = [this](const char *endpoint, const std::string &data) {
        slothjson::RMessage_t msg = message(endpoint, "client", 0, data);
        const auto answer = ctrl.handleRMessage(msg);
        EXPECT_EQ(answer.result.code, 100u) << endpoint;
        return answer.data;
    };
    EXPECT_NE(ask("conferences:id:index", "").find("\"myself\":7"), std::string::npos);
    EXPECT_NE(ask("conferences:id:index:focus", "").find("\"termid\":9"), std::string::npos);
    EXPECT_NE(ask("conferences:id:states", "").find("\"activity\":2"), std::string::npos);
    EXPECT_NE(ask("conferences:id:sdkstatus", "").find("\"confmode\":1"), std::string::npos);
}

// The speech records: the default names nobody; a show keeps its times
// through copies and starts at 0 from an item alone.
TEST(SpeechItems, DefaultsTimesAndCopies)
{
    const RRtcAppSpeechItem none;
    EXPECT_EQ(none.id(), 4294967295u);
    EXPECT_EQ(none.speechId(), -1);
    RRtcAppSpeechItem item(7, 3);
    item.setSpeech(4);
    EXPECT_EQ(item.id(), 7u);
    EXPECT_EQ(item.speechId(), 4);

    const RRtcAppSpeechItemShow fresh(item);
    EXPECT_EQ(fresh.elapsed(), 0);
    EXPECT_EQ(fresh.bgnElapsed(), 0);
    RRtcAppSpeechItemShow shown(item, 1500, 200);
    RRtcAppSpeechItemShow copy = shown;
    EXPECT_EQ(copy.elapsed(), 1500);
    EXPECT_EQ(copy.bgnElapsed(), 200);
    EXPECT_EQ(copy.speechItem().id(), 7u);
    shown.setElapsed(1600);
    EXPECT_EQ(copy.elapsed(), 1500);
}

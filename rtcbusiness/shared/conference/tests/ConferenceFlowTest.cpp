// The conference's life through the real master control, router, cache and
// REST thread, with a scriptable engine and a recording user interface.

#include "../../hub/tests/HubRecorders.h"

#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/conference/RRtcTerminalMgrBusiness.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// Answers each call with its scripted code (0 unless scripted) and logs it.
class ScriptedEngine : public RRtcConferenceEngine
{
public:
    std::map<std::string, int> codes;
    std::vector<std::string> calls()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_calls;
    }
    int ExitConf(const std::string &) override { return answer("ExitConf"); }
    int ExitCAS(const std::string &) override { return answer("ExitCAS"); }
    int ChairEndConf() override { return answer("ChairEndConf"); }
    int DropTerm(const std::vector<int> &, int) override { return answer("DropTerm"); }
    int MasterTransfer(std::uint32_t) override { return answer("MasterTransfer"); }
    int SetCallWaitingState(bool, bool) override { return answer("SetCallWaitingState"); }
    int LockConf(bool) override { return answer("LockConf"); }
    int ReqConfGroupMeetingRoomTerLists(const std::string &, std::int64_t, int g, int t) override
    {
        return answer("ReqConfGroupMeetingRoomTerLists:" + std::to_string(g) + "," +
                      std::to_string(t));
    }
    int ReqZQLayoutInfo(int, int) override { return answer("ReqZQLayoutInfo"); }
    int setMediaControllerInfo(const std::string &) override
    {
        return answer("setMediaControllerInfo");
    }
    int joinConference(const std::string &, bool) override { return answer("joinConference"); }
    int SetApmKeyContent(const std::string &) override { return answer("SetApmKeyContent"); }
    int ReqJoinConf(const std::string &) override { return answer("ReqJoinConf"); }
    int ReqJoinCAS(const std::string &) override { return answer("ReqJoinCAS"); }
    int RspWhoHandUp(std::uint32_t termId, bool agree) override
    {
        return answer("RspWhoHandUp:" + std::to_string(termId) + (agree ? ":1" : ":0"));
    }

    // Waits for a call of that name (event-driven; the bound only ends a
    // broken run).
    bool waitForCall(const std::string &call)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        return m_called.wait_for(hold, std::chrono::seconds(10), [&] {
            return std::find(m_calls.begin(), m_calls.end(), call) != m_calls.end();
        });
    }

private:
    int answer(const std::string &call)
    {
        int code = 0;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_calls.push_back(call);
            const auto it = codes.find(call);
            code = it == codes.end() ? 0 : it->second;
        }
        m_called.notify_all();
        return code;
    }
    std::condition_variable m_called;
    std::mutex m_lock;
    std::vector<std::string> m_calls;
};

// The full hub with a REST thread whose service answers every join with the
// scripted code.
class RestHub : public RRtcMasterControl
{
public:
    explicit RestHub(RRazUvodaCache *cache)
        : RRtcMasterControl(cache)
        , rest(RRtcBusinessConfig(this))
    {
        rest.setRouting(RRestfulThread::corvendRouting());
        rest.setConsumer(RRestfulConsumerKind::ConfState, getConfMgr());
        rest.setExecutor([this](slothjson::RMessage_t *msg) {
            {
                // A held service answers only once released.
                std::unique_lock<std::mutex> lock(gateLock);
                gate.wait(lock, [this] { return !held; });
            }
            return RMessageTool::make_code_response(*msg, restCode.load(), std::string());
        });
        rest.start();
    }
    ~RestHub() override
    {
        // The selection thread calls into the hub: it ends before the hub
        // stops being a RestHub.
        stopThreadsCallingIn();
        hold(false);
        rest.stop();
    }
    void hold(bool on)
    {
        {
            std::lock_guard<std::mutex> lock(gateLock);
            held = on;
        }
        gate.notify_all();
    }
    RRestfulThread *getRestfulThread() const override
    {
        return const_cast<RRestfulThread *>(&rest);
    }
    std::atomic<unsigned> restCode{500};
    std::mutex gateLock;
    std::condition_variable gate;
    bool held = false;
    RRestfulThread rest;
};

slothjson::RMessage_t message(const char *sign, const char *endpoint, const char *from, int action,
                              const std::string &data)
{
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header(sign, endpoint, "razuvoda", from, 0, action), data);
}

std::string termList(int chair, const std::vector<std::pair<int, int>> &terms)
{
    std::string list;
    for (const auto &t : terms) {
        if (!list.empty())
            list += ",";
        list += R"({"termid":)" + std::to_string(t.first) + R"(,"suid":)" +
                std::to_string(t.second) + R"(,"isonline":true})";
    }
    return R"({"chair_stermid":)" + std::to_string(chair) + R"(,"termInfos":[)" + list + "]}";
}

class ConferenceFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ctrl.setDaveVOCallback(&ui);
        ctrl.setConferenceEngine(&engine);
        cache.updateReJoinCount(3);
    }
    void TearDown() override { ctrl.setDaveVOCallback(nullptr); }
    slothjson::RMessageResponse_t send(const slothjson::RMessage_t &msg)
    {
        return ctrl.handleRMessage(msg);
    }
    std::size_t count(const std::string &endpoint) { return ui.pushesOf(endpoint).size(); }
    // Joined as terminal `own` with the chair `chair` in the list.
    void joinAs(int own, int chair)
    {
        send(message("conference", "conferences:id", "rtcengine", 1,
                     R"({"stermid":)" + std::to_string(own) +
                         R"(,"result":{"isok":true},"groupInfo":{"groupType":0}})"));
        send(message("terminals", "terminals", "rtcengine", 1,
                     termList(chair, {{own, own * 10}, {chair, chair * 10}, {9, 90}})));
    }
    RRazUvodaCache cache;
    // The engine and the UI outlive the hub, whose REST thread may still
    // answer through them while it goes.
    ScriptedEngine engine;
    hubtest::RecordingUi ui;
    RestHub ctrl{&cache};
};

} // namespace

// The engine's join answer announces the entry once; the first terminal
// list brings the conference into the meeting, pushed once however many
// lists follow; the terminals get item ids.
TEST_F(ConferenceFlowTest, JoinAnswerThenTerminalListReachesTheMeeting)
{
    const auto answer = send(message("conference", "conferences:id", "rtcengine", 1,
                                     R"({"stermid":7,"result":{"isok":true},"groupInfo":{}})"));
    EXPECT_EQ(answer.result.code, 100u);
    ASSERT_EQ(count("action:conference:enter"), 1u);
    EXPECT_NE(ui.pushesOf("action:conference:enter")[0].data.find("\"code\":100"),
              std::string::npos);
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Own), 7u);
    EXPECT_TRUE(cache.selectConfStatus().isCallWait());

    for (int i = 0; i < 2; ++i)
        send(message("terminals", "terminals", "rtcengine", 1, termList(3, {{7, 70}, {3, 30}})));
    EXPECT_EQ(cache.selectConfActivity(), eRtcConfActivity_InMeeting);
    const auto activity = ui.pushesOf("conferences:id:states:activity");
    ASSERT_EQ(activity.size(), 1u);
    EXPECT_EQ(activity[0].data, R"({"value":2})");
    EXPECT_EQ(count("conferences:id:index:master"), 1u);
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Chair), 3u);
    const std::uint32_t item = cache.getItemId(30);
    EXPECT_NE(item, 0u);
    EXPECT_NE(cache.getItemId(70), item);

    // A peer that joins later gets its own item; one that appears again
    // keeps its id.
    send(message("terminals", "terminals:id", "rtcengine", 1,
                 R"({"termid":11,"suid":110,"isonline":true})"));
    EXPECT_NE(cache.getItemId(110), 0u);
    send(message("terminals", "terminals", "rtcengine", 1,
                 termList(3, {{7, 70}, {3, 30}, {11, 110}})));
    EXPECT_EQ(cache.getItemId(30), item);
}

// The join answer's refusals and the waiting group.
TEST_F(ConferenceFlowTest, JoinAnswerRefusalsAndTheWaitingGroup)
{
    send(message("conference", "conferences:id", "rtcengine", 1,
                 R"({"stermid":7,"result":{"isok":true},"groupInfo":{"groupType":1}})"));
    ASSERT_EQ(count("action:conference:enterwait"), 1u);
    EXPECT_EQ(ui.pushesOf("action:conference:enterwait")[0].data, R"({"code":100,"des":""})");
    EXPECT_EQ(cache.selectConfActivity(), eRtcConfActivity_WaitArea);
    EXPECT_EQ(count("action:conference:enter"), 0u);

    send(message("conference", "conferences:id", "rtcengine", 1,
                 R"({"result":{"isok":false,"error":{"cur_error":17,"brief_reason":"full"}}})"));
    ASSERT_EQ(count("action:conference:enter"), 1u);
    EXPECT_EQ(ui.pushesOf("action:conference:enter")[0].data, R"({"code":17,"des":"full"})");
    EXPECT_EQ(send(message("conference", "conferences:id", "rtcengine", 1, "not json")).result.code,
              104u);
}

// A join answer is the engine's: under any other sender it names no own
// terminal, announces no entry and puts nobody into the waiting group.
TEST_F(ConferenceFlowTest, AJoinAnswerFromAnyoneButTheEngineIsRefused)
{
    for (const char *from : {"client", "client:pad", "davevo", "razuvoda", "debugserver"}) {
        SCOPED_TRACE(from);
        for (const char *groupType : {"0", "1"}) {
            const auto answer = send(message(
                "conference", "conferences:id", from, 1,
                std::string(R"({"stermid":7,"result":{"isok":true},"groupInfo":{"groupId":1,)") +
                    R"("groupType":)" + groupType + "}}"));
            EXPECT_EQ(answer.result.code, 104u);
        }
    }
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Own), 0u);
    EXPECT_EQ(count("action:conference:enter"), 0u);
    EXPECT_EQ(count("action:conference:enterwait"), 0u);
    EXPECT_TRUE(cache.selectTermSuidList(1).empty());
    EXPECT_FALSE(cache.selectConfStatus().isCallWait());
}

// A start or join is taken only while idle and only with readable data.
TEST_F(ConferenceFlowTest, StartAndJoinRequests)
{
    const std::string infos = R"({"appid":"a","paastoken":"t","serverid":"","domain":"d",)"
                              R"("isstartaudio":true,"isstartvideo":true})";
    ctrl.restCode = 100;
    EXPECT_EQ(send(message("conference", "conferences:id:join", "client", 1, "{bad")).result.code,
              104u);
    EXPECT_EQ(send(message("conference", "conferences:id:start", "client", 1, infos)).result.code,
              100u);
    const auto req = cache.selectRestfulJoinMeetingReq();
    EXPECT_EQ(req.serviceid, req.secretkey);
    EXPECT_FALSE(req.secretkey.empty());
    EXPECT_EQ(req.micautoenable, "0");
    EXPECT_EQ(req.cameraautoenable, "1");
    EXPECT_EQ(send(message("conference", "conferences:id:start", "client", 1, infos)).result.code,
              103u);
}

// How the engine's leave ends: waiting area, rejoin, or the exit of the
// meeting program; the audience flag is "0" after each.
TEST_F(ConferenceFlowTest, LeaveTable)
{
    const struct
    {
        const char *name;
        std::string des;
        bool master;
        bool rejoin;
        const char *posted;
        const char *notPosted;
    } cases[] = {
        {"to the waiting area", "exit main room then to waiting room", false, false,
         "action:conference:enterwait", "action:conferences:existapp"},
        {"the chair is not moved", "exit main room then to waiting room", true, false,
         "action:conferences:existapp", "action:conference:enterwait"},
        {"rejoin requested", "Ter HeartBeat Stopped", false, true,
         "action:conferences:requestrejoin", "action:conferences:existapp"},
        {"plain leave", "chair del participants", false, false, "action:conferences:existapp",
         "action:conferences:requestrejoin"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        joinAs(7, c.master ? 7 : 3);
        cache.setAudience("1");
        cache.updateRequestRejoin(c.rejoin);
        const std::size_t before = count(c.posted);
        const std::size_t other = count(c.notPosted);
        send(message("conference", "conferences:id", "rtcengine", 2,
                     R"({"code":0,"des":")" + c.des + R"("})"));
        EXPECT_EQ(count(c.posted), before + 1);
        EXPECT_EQ(count(c.notPosted), other);
        EXPECT_FALSE(cache.isAudience());
        cache.resetRejoinInfo();
        cache.updateConfActivity(0);
    }
}

// The own leave asked by the user exits through the engine; the engine's
// leave that follows ends in the exit of the meeting program.
TEST_F(ConferenceFlowTest, OwnLeaveEndsInExistApp)
{
    joinAs(7, 3);
    EXPECT_EQ(
        send(message("conference", "conferences:id", "client", 2, R"({"ivalue":0})")).result.code,
        100u);
    EXPECT_EQ(cache.selectConfActivity(), eRtcConfActivity_Exited);
    send(message("conference", "conferences:id", "rtcengine", 2, R"({"code":0,"des":"defult"})"));
    EXPECT_EQ(count("action:conferences:existapp"), 1u);
    EXPECT_EQ(cache.selectConfActivity(), eRtcConfActivity_Idle);
    EXPECT_EQ(cache.getItemId(30), 0u);

    // A refused exit reports the engine call and changes nothing.
    joinAs(7, 3);
    engine.codes["ExitConf"] = -1;
    const auto refused =
        send(message("conference", "conferences:id", "client", 2, R"({"ivalue":0})"));
    EXPECT_EQ(refused.result.code, 106u * 1000000u + 2u);
    EXPECT_EQ(cache.selectConfActivity(), eRtcConfActivity_InMeeting);
    EXPECT_EQ(send(message("conference", "conferences:id", "pcwebclient", 2, "{}")).result.code,
              104u);
}

// The chair's end: posted as it came; with a live broadcast running the
// live status change goes first.
TEST_F(ConferenceFlowTest, ChairEnd)
{
    for (int live : {0, 1}) {
        SCOPED_TRACE(live);
        joinAs(7, 3);
        Zq::RRtcConfStatus status = cache.selectConfStatus();
        status.setLiveState(live);
        cache.updateConfStatus(status);
        const std::size_t lives = count("rrazuvoda:live:lives:id:status_change");
        const std::size_t ends = count("conferences:id:chairend");
        EXPECT_EQ(send(message("conference", "conferences:id:chairend", "rtcengine", 2, "{}"))
                      .result.code,
                  100u);
        EXPECT_EQ(count("conferences:id:chairend"), ends + 1);
        EXPECT_EQ(count("rrazuvoda:live:lives:id:status_change"), lives + (live ? 1u : 0u));
    }
    // The chair's own end of the conference is refused by this engine form.
    engine.codes["ChairEndConf"] = -1;
    EXPECT_EQ(send(message("conference", "conferences:id:chairend", "client", 2, R"({"ivalue":1})"))
                  .result.code,
              106u * 1000000u + 2u);
}

// Server errors 51 and 102 request a rejoin and announce attempt 1; the
// repeated joins the service refuses count up to the allowed three and then
// give up with 500 "error".
TEST_F(ConferenceFlowTest, ServerErrorRejoinIsBounded)
{
    joinAs(7, 3);
    send(message("conference", "conferences:id:states:servererror", "rtcengine", 1,
                 R"({"value":51})"));
    ASSERT_TRUE(cache.selectRequestRejoin());
    ASSERT_EQ(count("conferences:id:states:rejoin"), 1u);
    EXPECT_EQ(ui.pushesOf("conferences:id:states:rejoin")[0].data,
              R"({"kvalue":1,"vvalue":3,"type":0})");
    // A second error while the rejoin runs posts nothing.
    const std::size_t errors = count("conferences:id:states:servererror");
    send(message("conference", "conferences:id:states:servererror", "rtcengine", 1,
                 R"({"value":102})"));
    EXPECT_EQ(count("conferences:id:states:servererror"), errors);

    cache.resetRejoinInfo();
    cache.updateRequestRejoin(true);
    ctrl.getConfMgr()->rejoinConference();
    ASSERT_TRUE(ui.waitFor([](const std::vector<slothjson::RMessage_t> &pushes) {
        for (const auto &p : pushes)
            if (p.header.endpoint == "action:conference:enter" &&
                p.data.find("\"code\":500") != std::string::npos)
                return true;
        return false;
    }));
    std::vector<std::string> attempts;
    for (const auto &p : ui.pushesOf("conferences:id:states:rejoin"))
        attempts.push_back(p.data);
    const std::vector<std::string> expected = {
        R"({"kvalue":1,"vvalue":3,"type":0})", R"({"kvalue":1,"vvalue":3,"type":0})",
        R"({"kvalue":2,"vvalue":3,"type":0})", R"({"kvalue":3,"vvalue":3,"type":0})"};
    EXPECT_EQ(attempts, expected);
    EXPECT_EQ(ui.pushesOf("action:conference:enter").back().data, R"({"code":500,"des":"error"})");
    EXPECT_FALSE(cache.selectRequestRejoin());
}

// A stop wins: the next step pushes attempt 0 and nothing enters, even when
// the service answers the join and the engine would take the entry. The
// service is held until the stop is in, so the stop meets the join in
// flight.
TEST_F(ConferenceFlowTest, StoppedRejoinEndsWithAttemptZero)
{
    ctrl.restCode = 100;
    ctrl.hold(true);
    cache.updateRequestRejoin(true);
    ctrl.getConfMgr()->rejoinConference();
    ASSERT_EQ(count("conferences:id:states:rejoin"), 1u);
    send(message("conference", "conferences:id:states:rejoin", "client", 2, ""));
    ctrl.hold(false);
    ASSERT_TRUE(ui.waitFor([](const std::vector<slothjson::RMessage_t> &pushes) {
        for (const auto &p : pushes)
            if (p.header.endpoint == "conferences:id:states:rejoin" &&
                p.data.find("\"kvalue\":0") != std::string::npos)
                return true;
        return false;
    }));
    EXPECT_FALSE(cache.selectRequestRejoin());
    EXPECT_EQ(cache.selectConfActivity(), eRtcConfActivity_Idle);
    EXPECT_FALSE(ctrl.getConfMgr()->rejoinStopRequested());
    for (const auto &call : engine.calls())
        EXPECT_NE(call, "joinConference");
    EXPECT_EQ(count("action:conference:enter"), 0u);
}

// Without the stop the same held join does enter: the check above is the
// stop's doing.
TEST_F(ConferenceFlowTest, UnstoppedRejoinEnters)
{
    ctrl.restCode = 100;
    cache.updateRequestRejoin(true);
    ctrl.getConfMgr()->rejoinConference();
    EXPECT_TRUE(engine.waitForCall("joinConference"));
}

// "chair first" ends a rejoin with its own result; a special terminal asks
// for none.
TEST_F(ConferenceFlowTest, ChairFirstAndSpecialTerminalEndNoRejoin)
{
    cache.updateRequestRejoin(true);
    send(message(
        "conference", "conferences:id", "rtcengine", 1,
        R"({"result":{"isok":false,"error":{"cur_error":9,"brief_reason":"chair first"}}})"));
    EXPECT_FALSE(cache.selectRequestRejoin());
    EXPECT_EQ(ui.pushesOf("action:conference:enter").back().data,
              R"({"code":9,"des":"chair first"})");

    joinAs(7, 3);
    Zq::RRazUvodaItemState own = cache.termState(7);
    own.setSpecialType(1);
    cache.changeTermState(7, own);
    ASSERT_TRUE(cache.isSpecialType());
    const std::size_t before = count("conferences:id:states:rejoin");
    ctrl.getConfMgr()->updateServerError(&*std::make_unique<slothjson::RMessage_t>(message(
        "conference", "conferences:id:states:servererror", "rtcengine", 1, R"({"value":102})")));
    EXPECT_FALSE(cache.selectRequestRejoin());
    EXPECT_EQ(count("conferences:id:states:rejoin"), before);
}

// The cascade's answer to an audience entry: a refusal changes nothing; an
// acceptance makes the user an audience member, in the meeting, watching the
// live stream of its own terminal, and the kept join answer says so too. The
// member the chair accepts into the room leaves the cascade, and its next
// entry is a participant's.
TEST_F(ConferenceFlowTest, TheAudienceJoinAnswerAndTheLeaveSetEveryAudienceFlag)
{
    slothjson::RSandripJoinMeetingRsp_t joined;
    joined.confid = "5001";
    joined.isAudience = "1"; // the service let the user in as audience
    cache.updateRestfulJoinMeetingRsp(joined);
    const struct
    {
        const char *name;
        const char *body;
        bool audience;
        int liveStream;
        int activity;
    } answers[] = {
        {"refused", R"({"stermid":42,"result":{"isok":false}})", false, -1, eRtcConfActivity_Idle},
        {"accepted", R"({"stermid":42,"result":{"isok":true}})", true, 42,
         eRtcConfActivity_InMeeting},
    };
    for (const auto &a : answers) {
        SCOPED_TRACE(a.name);
        EXPECT_EQ(send(message("conference", "conferences:id:audience", "rtcengine", 1, a.body))
                      .result.code,
                  100u);
        EXPECT_EQ(cache.isAudience(), a.audience);
        EXPECT_EQ(cache.liveStreamId(), a.liveStream);
        EXPECT_EQ(cache.selectConfActivity(), a.activity);
    }
    EXPECT_EQ(cache.getAudienceRspJoinCASConf().stermid, 42);
    EXPECT_EQ(cache.selectRestfulJoinMeetingRsp().isAudience, "1");

    // The chair accepted the member into the room: the engine's leave of the
    // cascade keeps the join answer for the entry as a participant.
    cache.updateConfActivity(eRtcConfActivity_ToPresidium);
    send(message("conference", "conferences:id", "rtcengine", 2,
                 R"({"code":0,"des":"chair del participants"})"));
    EXPECT_FALSE(cache.isAudience());
    EXPECT_EQ(cache.selectConfActivity(), eRtcConfActivity_Idle);
    EXPECT_EQ(cache.selectRestfulJoinMeetingRsp().isAudience, "0");
    EXPECT_EQ(cache.selectRestfulJoinMeetingRsp().confid, "5001") << "the rest is kept";
    EXPECT_EQ(send(message("conference", "action:conference:enter", "client", 1, "{}")).result.code,
              100u);
    const auto calls = engine.calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ReqJoinConf"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "ReqJoinCAS"), calls.end());
}

// The cascade's answer counts only from the engine: from anyone else it is
// refused and the user stays what he was.
TEST_F(ConferenceFlowTest, AnAudienceJoinAnswerFromAnyoneButTheEngineIsRefused)
{
    for (const char *from : {"client", "davevo", "pcwebclient", "razuvoda"}) {
        SCOPED_TRACE(from);
        EXPECT_EQ(send(message("conference", "conferences:id:audience", from, 1,
                               R"({"stermid":42,"result":{"isok":true}})"))
                      .result.code,
                  104u);
        EXPECT_FALSE(cache.isAudience());
        EXPECT_EQ(cache.liveStreamId(), -1);
        EXPECT_EQ(cache.getAudienceRspJoinCASConf().stermid, 0);
        EXPECT_EQ(cache.selectConfActivity(), eRtcConfActivity_Idle);
    }
}

// The answer to a raised hand reaches the engine only from the chair; a
// participant's is refused and the hand stays up.
TEST_F(ConferenceFlowTest, OnlyTheChairAnswersARaisedHand)
{
    const struct
    {
        const char *name;
        int chair;
        bool answered;
    } cases[] = {
        {"a participant", 3, false},
        {"the chair", 7, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        joinAs(7, c.chair);
        Zq::RRazUvodaItemState peer = cache.termState(9);
        peer.setHandup(true);
        cache.changeTermState(9, peer);
        const std::size_t before = engine.calls().size();
        send(message("terminals", "terminals:id:states:handup:respones", "client", 1,
                     R"({"ivalue":9,"bvalue":true})"));
        const auto calls = engine.calls();
        EXPECT_EQ(std::count(calls.begin() + long(before), calls.end(), "RspWhoHandUp:9:1"),
                  c.answered ? 1 : 0);
        EXPECT_EQ(cache.termState(9).isHandup(), !c.answered);
    }
}

// The engine's hand reports reach the cache through the terminal manager: a
// peer's hand raised, raised again and lowered, a hand lowered that was not
// raised, the own hand lowered by the engine's answer, every hand lowered at
// once. After each, the speech list holds the raised hands in item-id order
// and each terminal's state says its hand.
TEST_F(ConferenceFlowTest, TheEnginesHandReportsKeepTheSpeechListInStep)
{
    joinAs(7, 3);
    const struct
    {
        const char *endpoint;
        const char *body;
        std::set<std::uint32_t> raised;
    } steps[] = {
        {"terminals:id:states:handup", R"({"ivalue":9,"bvalue":true})", {9}},
        {"terminals:id:states:handup", R"({"ivalue":7,"bvalue":true})", {7, 9}},
        {"terminals:id:states:handup", R"({"ivalue":9,"bvalue":true})", {7, 9}},
        {"terminals:id:states:handup", R"({"ivalue":3,"bvalue":false})", {7, 9}},
        {"terminals:id:states:handup", R"({"ivalue":3,"bvalue":true})", {3, 7, 9}},
        {"terminals:id:states:handup", R"({"ivalue":9,"bvalue":false})", {3, 7}},
        {"terminals:id:states:handup:respones", R"({"ivalue":7,"bvalue":false})", {3}},
        {"terminals:id:states:handup", R"({"ivalue":9,"bvalue":true})", {3, 9}},
        {"terminals:id:states:allhanddown", "{}", {}},
    };
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        SCOPED_TRACE(k);
        send(message("terminals", steps[k].endpoint, "rtcengine", 1, steps[k].body));
        std::vector<std::pair<std::uint32_t, std::uint32_t>> expected; // item id, terminal
        for (std::uint32_t t : steps[k].raised)
            expected.emplace_back(cache.terminalTable()->selectItemByTermId(t).id(), t);
        std::sort(expected.begin(), expected.end());
        std::vector<std::uint32_t> want;
        for (const auto &e : expected)
            want.push_back(e.second);
        std::vector<std::uint32_t> speech;
        for (const auto &s : cache.selectSpeechTermList())
            speech.push_back(s.terId());
        EXPECT_EQ(speech, want);
        for (std::uint32_t t : {3u, 7u, 9u})
            EXPECT_EQ(cache.termState(t).isHandup(), steps[k].raised.count(t) != 0) << t;
    }
}

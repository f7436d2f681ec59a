// The audience manager and the audiences process over the real master
// control, router, cache and REST thread, with a scripted service and an
// engine that logs its cascade exits.

#include "../../hub/tests/HubRecorders.h"

#include "messages/AcceptToPresidium_t.h"
#include "messages/Lurmont_t.h"
#include "messages/RAskForPresidiumStatusRsp_t.h"
#include "messages/RAudientItems_t.h"
#include "messages/RAudientListRsp_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RRtcRspJoinCASConf_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RStateError_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcAudiencemgrbusiness.h"
#include "rtcbusiness/shared/conference/RRtcAudiencesProcess.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

class CascadeEngine : public RRtcConferenceEngine
{
public:
    int ExitCAS(const std::string &reason) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        exits.push_back(reason);
        return code;
    }
    std::vector<std::string> exitsSoFar()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return exits;
    }
    std::atomic<int> code{0};

private:
    std::mutex m_lock;
    std::vector<std::string> exits;
};

// The hub with a REST thread whose service answers every request with the
// scripted code and records what it was asked.
class AudienceHub : public RRtcMasterControl
{
public:
    explicit AudienceHub(RRazUvodaCache *cache)
        : RRtcMasterControl(cache)
        , rest(RRtcBusinessConfig(this))
    {
        rest.setRouting(RRestfulThread::corvendRouting());
        rest.setConsumer(RRestfulConsumerKind::Audience, audienceMgrBusiness());
        rest.setExecutor([this](slothjson::RMessage_t *msg) {
            {
                std::lock_guard<std::mutex> hold(lock);
                served.push_back(msg->header.endpoint);
            }
            changed.notify_all();
            return RMessageTool::make_code_response(*msg, code.load(), "service-data");
        });
        rest.start();
    }
    ~AudienceHub() override
    {
        stopThreadsCallingIn();
        rest.stop();
    }
    RRestfulThread *getRestfulThread() const override
    {
        return const_cast<RRestfulThread *>(&rest);
    }
    bool waitServed(std::size_t count)
    {
        std::unique_lock<std::mutex> hold(lock);
        return changed.wait_for(hold, std::chrono::seconds(30),
                                [&] { return served.size() >= count; });
    }
    std::vector<std::string> servedSoFar()
    {
        std::lock_guard<std::mutex> hold(lock);
        return served;
    }

    std::atomic<unsigned> code{100};
    RRestfulThread rest;

private:
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> served;
};

slothjson::RMessage_t message(const char *endpoint, int action, const std::string &data,
                              const char *from = "client")
{
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", endpoint, "razuvoda", from, 0, action), data);
}

template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

slothjson::RAudientItem_t audient(int id, const std::string &userId, const std::string &name,
                                  const std::string &hand = "0")
{
    slothjson::RAudientItem_t item;
    item.id = id;
    item.state.userId = userId;
    item.state.terName = name;
    item.state.isHandup = hand;
    item.state.deviceInfo = "dev" + userId;
    return item;
}

class AudienceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ctrl.setDaveVOCallback(&ui);
        ctrl.setConferenceEngine(&engine);
        slothjson::RAudientListRsp_t list;
        list.memberlist = {audient(1, "101", "Ann"), audient(2, "102", "Ben", "1"),
                           audient(3, "103", "Cid")};
        cache.updateAudientList(list);
        // The local user chairs.
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
        cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 7);
    }
    void TearDown() override { ctrl.setDaveVOCallback(nullptr); }
    std::vector<std::string> userIds()
    {
        std::vector<std::string> ids;
        for (const auto &item : cache.selectAudientList())
            ids.push_back(item.state.userId);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    RRazUvodaCache cache;
    CascadeEngine engine;
    hubtest::RecordingUi ui;
    AudienceHub ctrl{&cache};
};

} // namespace

TEST_F(AudienceTest, EachTopicAndActionGoesToItsHandler)
{
    RRtcAudiencesProcess process(&ctrl);
    struct Row
    {
        int action;
        const char *endpoint;
        unsigned code;
        bool queued;
    };
    const Row rows[] = {
        {0, "audiences", 100, false},
        {0, "audiences:id:askforpresidiumstatus", 100, false},
        {0, "audiences:id:handup", 103, false},
        {0, "audiences:elsewhere", 103, false},
        {1, "audiences", 103, false},
        {1, "audiences:id:handup", 100, true},
        {1, "audiences:id:cancelhandup", 100, true},
        {1, "audiences:id:askforpresidiumstatus", 100, true},
        {1, "audiences:id:handup:master", 100, true},
        {1, "audiences:id:accepthandup:master", 100, true},
        {1, "audiences:id:layout:geometry", 100, false},
        {1, "audiences:id:layout:geometry:x", 103, false},
        {2, "audiences:id:accepthandup:master", 100, true},
        {2, "audiences:id", 100, false},
        {2, "audiences", 103, false},
    };
    std::size_t queued = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.action) + ":" + row.endpoint);
        slothjson::RMessage_t msg = message(row.endpoint, row.action, R"({"a":1})");
        slothjson::RMessageResponse_t answer;
        if (row.action == 0)
            answer = process.get(&msg);
        else if (row.action == 1)
            answer = process.update(&msg);
        else
            answer = process.remove(&msg);
        EXPECT_EQ(answer.result.code, row.code);
        if (row.code == 103) {
            EXPECT_TRUE(answer.data.empty());
        }
        if (row.queued) {
            ++queued;
            // Queued requests answer at once, echoing their data.
            EXPECT_EQ(answer.data, R"({"a":1})");
            ASSERT_TRUE(ctrl.waitServed(queued));
            EXPECT_EQ(ctrl.servedSoFar().back(), row.endpoint);
        }
    }
    EXPECT_EQ(ctrl.servedSoFar().size(), queued);
    // The router delivers the rule's topics to this process.
    EXPECT_EQ(ctrl.handleRMessage(message("audiences:id:handup", 0, "")).result.code, 103u);
    EXPECT_EQ(ctrl.handleRMessage(message("audiences", 0, "")).result.code, 100u);
}

// The chair's requests leave only while the local user chairs: a member who
// is no longer chair (or never was) asks the service nothing; his own hand
// still goes.
TEST_F(AudienceTest, TheChairsRequestsLeaveOnlyFromTheChair)
{
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 3);
    RRtcAudiencesProcess process(&ctrl);
    const struct
    {
        int action;
        const char *endpoint;
        unsigned code;
    } rows[] = {
        {1, "audiences:id:handup:master", 104},
        {1, "audiences:id:accepthandup:master", 104},
        {2, "audiences:id:accepthandup:master", 104},
        {1, "audiences:id:askforpresidiumstatus", 104},
        {1, "audiences:id:handup", 100},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.action) + ":" + row.endpoint);
        slothjson::RMessage_t msg = message(row.endpoint, row.action, "{}");
        const auto answer = row.action == 1 ? process.update(&msg) : process.remove(&msg);
        EXPECT_EQ(answer.result.code, row.code);
    }
    // Only the member's own hand reached the service.
    ASSERT_TRUE(ctrl.waitServed(1));
    EXPECT_EQ(ctrl.servedSoFar(), std::vector<std::string>{"audiences:id:handup"});
    // The chair again: his answer leaves.
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 7);
    slothjson::RMessage_t answer = message("audiences:id:handup:master", 1, "{}");
    EXPECT_EQ(process.update(&answer).result.code, 100u);
    ASSERT_TRUE(ctrl.waitServed(2));
}

TEST_F(AudienceTest, APageOfTheAudienceListCarriesTheTotal)
{
    struct Row
    {
        const char *name;
        std::string data;
        int ncount;
        std::size_t items;
        int type;
        std::string seek;
    };
    const Row rows[] = {
        {"no body: the defaults", "", 3, 3, 0, ""},
        {"a body that does not decode", "{", 3, 3, 0, ""},
        {"searched by name", R"({"seek":"Be","type":0})", 1, 1, 0, "Be"},
        {"the hands raised", R"({"type":2})", 1, 1, 2, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto answer = ctrl.handleRMessage(message("audiences", 0, row.data));
        ASSERT_EQ(answer.result.code, 100u);
        slothjson::RAudientItems_t page;
        ASSERT_TRUE(slothjson::load_from_string(answer.data, page)) << answer.data;
        EXPECT_EQ(page.ncount, row.ncount);
        EXPECT_EQ(page.audientItems.size(), row.items);
        EXPECT_EQ(page.type, row.type);
        EXPECT_EQ(page.seek, row.seek);
    }

    slothjson::RAskForPresidiumStatusRsp_t status;
    status.askForPresidiumStatus = 2;
    cache.updateAskForPresidiumStatus(status);
    const auto ask =
        ctrl.handleRMessage(message("audiences:id:askforpresidiumstatus", 0, "ignored"));
    slothjson::RSingleValue_int_t value;
    ASSERT_TRUE(slothjson::load_from_string(ask.data, value));
    EXPECT_EQ(value.value, 2);
}

TEST_F(AudienceTest, OnlyTheOwnCascadeTerminalLeavesTheCascadeConference)
{
    RRtcAudiencemgrbusiness &mgr = *ctrl.audienceMgrBusiness();
    slothjson::RRtcRspJoinCASConf_t joined;
    joined.stermid = 44;
    cache.updateAudienceRspJoinCASConf(joined);
    cache.updateConfActivity(2);
    struct Row
    {
        const char *name;
        std::string data;
        std::size_t exits;
        int activity;
    };
    slothjson::RStateError_t other;
    other.istate = 45;
    slothjson::RStateError_t own;
    own.istate = 44;
    own.error.brief_reason = "Audient To Guest";
    const Row rows[] = {
        {"another terminal", json(other), 0, 2},
        {"a body that does not decode", "{", 0, 2},
        {"the own cascade terminal", json(own), 1, 3},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        slothjson::RMessage_t msg = message("audiences:id", 2, row.data, "rtcengine");
        EXPECT_EQ(mgr.AudienceLeave(&msg).result.code, 100u);
        EXPECT_EQ(engine.exitsSoFar().size(), row.exits);
        EXPECT_EQ(cache.selectConfActivity(), row.activity);
    }
    EXPECT_EQ(engine.exitsSoFar().back(), "Audient To Guest");
    // The reason form answers the engine's code.
    engine.code = -4;
    EXPECT_EQ(ctrl.getAudiencemgrbusiness()->AudienceLeave("same terminal enter cas conf"), -4);
}

TEST_F(AudienceTest, TheServicesAnswerToAnAcceptanceIsAppliedAndPushed)
{
    struct Row
    {
        const char *name;
        bool accept;
        unsigned code;
        std::vector<std::string> left;
    };
    const Row rows[] = {
        {"refused by the chair", false, 100, {"101", "102", "103"}},
        {"the service failed", true, 104, {"101", "102", "103"}},
        {"accepted", true, 100, {"101", "103"}},
    };
    std::size_t served = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ctrl.code = row.code;
        slothjson::AcceptToPresidium_t accept;
        accept.bAccept = row.accept;
        accept.userIds = "102";
        const std::size_t pushed = ui.pushesOf("audiences:id:handup:master").size();
        EXPECT_EQ(
            ctrl.handleRMessage(message("audiences:id:handup:master", 1, json(accept))).result.code,
            100u);
        ASSERT_TRUE(ctrl.waitServed(++served));
        ASSERT_TRUE(ui.waitFor([&](const std::vector<slothjson::RMessage_t> &all) {
            return std::count_if(all.begin(), all.end(), [](const slothjson::RMessage_t &m) {
                       return m.header.endpoint == "audiences:id:handup:master";
                   }) > static_cast<long>(pushed);
        }));
        const auto push = ui.pushesOf("audiences:id:handup:master").back();
        slothjson::RMessageResult_t result;
        ASSERT_TRUE(slothjson::load_from_string(push.data, result));
        EXPECT_EQ(result.code, row.code);
        EXPECT_EQ(userIds(), row.left);
    }
}

namespace {
// Keeps the audience layouts the process hands to the selection thread.
class LayoutSelection : public RRtcSelectionThreadSeam
{
public:
    void resetPollTimer() override {}
    void extrlDisconnect(int) override {}
    void setAudienceSelectVideo(const slothjson::Lurmont_t &layout, bool send) override
    {
        layouts.push_back(layout);
        sends.push_back(send);
    }
    std::vector<slothjson::Lurmont_t> layouts;
    std::vector<bool> sends;
};
} // namespace

TEST_F(AudienceTest, TheAudienceLayoutGoesToTheSelectionThread)
{
    LayoutSelection selection;
    RRtcSelectionThreadSeam *own = ctrl.getVideoThread();
    ctrl.setVideoThread(&selection);
    auto send = [&](const std::string &data) {
        return ctrl.handleRMessage(message("audiences:id:layout:geometry", 1, data)).result.code;
    };
    EXPECT_EQ(send(R"({"modeid":10001,"layoutstyle":104})"), 100u);
    // A layout that does not decode still reaches the thread, as its
    // defaults, and is answered 100.
    EXPECT_EQ(send("{"), 100u);
    ctrl.setVideoThread(nullptr);
    EXPECT_EQ(send(R"({"modeid":3})"), 100u);
    ctrl.setVideoThread(own);
    ASSERT_EQ(selection.layouts.size(), 2u);
    EXPECT_EQ(selection.layouts[0].modeid, 10001);
    EXPECT_EQ(selection.layouts[0].layoutstyle, 104);
    EXPECT_EQ(selection.layouts[1].modeid, -1);
    EXPECT_EQ(selection.sends, (std::vector<bool>{false, false}));
}

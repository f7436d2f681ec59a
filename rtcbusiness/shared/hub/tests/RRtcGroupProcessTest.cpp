/*
 * Sends group messages through the master control's dispatcher and checks three results: the
 * answer, the group manager method that was reached, and what is pushed to the user interface or
 * announced to subscribers. Groups replaces the manager and logs the name of each call, and its
 * result field decides whether requests count as applied. The fixture installs the manager and the
 * callback before each test and subscribes to the endpoints whose notices are counted.
 */
#include "HubRecorders.h"

#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <string>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// The methods returning int all answer with result, so one assignment makes them fail together.
// The three that return a message ignore result and answer 100 with a text of their own, which
// shows up as the answer's data.
class Groups : public RRtcGroupManagerSeam
{
public:
    int getGroups(const std::string &) override { return call("getGroups"); }
    int updateAllGroup(const std::string &) override { return call("updateAllGroup"); }
    int joinGroup(const std::string &) override { return call("joinGroup"); }
    int termEnterGroup(const std::string &) override { return call("termEnterGroup"); }
    int termLeaveGroup(const std::string &) override { return call("termLeaveGroup"); }
    slothjson::RMessageResponse_t termChangeGroup(slothjson::RMessage_t *msg) override
    {
        call("termChangeGroup");
        return RMessageTool::make_code_response(*msg, 100, "changed");
    }
    slothjson::RMessageResponse_t removeTermFromGroup(slothjson::RMessage_t *msg) override
    {
        call("removeTermFromGroup");
        return RMessageTool::make_code_response(*msg, 100, "removed");
    }
    slothjson::RMessageResponse_t leaveGroup(slothjson::RMessage_t *msg) override
    {
        call("leaveGroup");
        return RMessageTool::make_code_response(*msg, 100, "left");
    }
    int getWaitMembers() override { return call("getWaitMembers"); }
    // Logs the name before returning, so a refused call is recorded as well.
    int call(const char *name)
    {
        calls.push_back(name);
        return result;
    }
    std::vector<std::string> calls;
    int result = 0;
};

// The message is addressed to razuvoda in every case; endpoint, action, sender and body are what
// the dispatcher can tell requests apart by.
slothjson::RMessage_t groupRequest(const char *endpoint, int action, const char *from,
                                   const std::string &data = "{}")
{
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("group", endpoint, "razuvoda", from, 0, action), data);
}

class GroupProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ctrl.setGroupManager(&groups);
        ctrl.setDaveVOCallback(&ui);
    }
    // groups is destroyed before ctrl, so ctrl must let go of it first.
    void TearDown() override { ctrl.setGroupManager(nullptr); }
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    Groups groups;
    hubtest::RecordingUi ui;
    // Every test gets a new fixture, so the list of notices starts empty each time.
    hubtest::RecordingSubscriber subscriber{{"groups:id", "groups:id:terminals",
                                             "v2:razuvoda:rooms:room:id:enterwait",
                                             "v2:razuvoda:rooms:room:id:leavewait"}};
};

} // namespace

// Who may ask what: a table of sender, request and outcome.
TEST_F(GroupProcessTest, SendersAreCheckedPerHandler)
{
    // The same endpoint leads to different methods by action: groups:id joins with 1, leaves with
    // 2, and is answered with 101 and no call for 0. A sender of client:pad is accepted as a
    // client. Handlers that accept anyone still show which method they reach.
    const struct
    {
        const char *endpoint;
        int action;
        const char *from;
        unsigned code;
        const char *data;
        const char *call; // empty: no manager call
    } cases[] = {
        {"groups", 0, "rtcengine", 104, "from error", ""},
        {"groups", 0, "client:pad", 100, "{}", "getGroups"},
        {"groups", 1, "client", 104, "from error", ""},
        {"groups", 1, "rtcengine", 100, "{}", "updateAllGroup"},
        {"groups:id", 1, "davevo", 104, "from error", ""},
        {"groups:id", 1, "rtcengine", 100, "{}", "joinGroup"},
        {"groups:id:change", 1, "anyone", 100, "changed", "termChangeGroup"},
        {"groups:id:terminal", 2, "client", 100, "removed", "removeTermFromGroup"},
        {"groups:id:terminal", 2, "someone", 104, "from error", ""},
        {"groups:id", 2, "anyone", 100, "left", "leaveGroup"},
        {"groups:id:terminals", 0, "anyone", 100, "", "getWaitMembers"},
        {"groups:id", 0, "client", 101, "", ""},
    };
    for (const auto &c : cases) {
        // Cleared for each row, so the first logged call belongs to the request just sent.
        groups.calls.clear();
        const auto answer = ctrl.handleRMessage(groupRequest(c.endpoint, c.action, c.from));
        EXPECT_EQ(answer.result.code, c.code) << c.endpoint << " " << c.from;
        EXPECT_EQ(answer.data, c.data) << c.endpoint << " " << c.from;
        EXPECT_EQ(groups.calls.empty() ? std::string() : groups.calls[0], c.call)
            << c.endpoint << " " << c.from;
    }
    // Outside input cannot pass for the engine.
    groups.calls.clear();
    // The table has this same message accepted with 100, so it is the sender class given here that
    // turns it down.
    const auto outside = ctrl.handleOutsideRMessage(groupRequest("groups", 1, "rtcengine"),
                                                    RRtcMasterControl::SenderClass::UserInterface);
    EXPECT_EQ(outside.result.code, 104u);
    EXPECT_TRUE(groups.calls.empty());
}

TEST_F(GroupProcessTest, AppliedEngineReportsArePushedAndAnnounced)
{
    // The report is announced under the enterwait endpoint, with the terminal's suid 77 as istate,
    // and pushed to the user interface under the endpoint it came in on.
    ctrl.handleRMessage(groupRequest("groups:id:terminal", 1, "rtcengine",
                                     R"({"termInfo":{"suid":77},"userGroup":{"groupType":2}})"));
    ASSERT_EQ(subscriber.notices().size(), 1u);
    EXPECT_EQ(subscriber.notices()[0].header.endpoint, "v2:razuvoda:rooms:room:id:enterwait");
    rapidjson::Document d;
    d.Parse(subscriber.notices()[0].data.c_str());
    EXPECT_EQ(d["istate"].GetInt(), 77);
    EXPECT_EQ(ui.pushesOf("groups:id:terminal").size(), 1u);

    // The body lists no groups, so the second notice carries a count of 0.
    ctrl.handleRMessage(groupRequest("groups", 1, "rtcengine"));
    ASSERT_EQ(subscriber.notices().size(), 2u);
    d.Parse(subscriber.notices()[1].data.c_str());
    EXPECT_EQ(d["ncount"].GetInt(), 0);

    // Any method returning int now fails. The answer becomes 103 and the number of notices stays
    // at 2.
    groups.result = 5; // the manager refuses: nothing pushed or announced
    EXPECT_EQ(ctrl.handleRMessage(groupRequest("groups:id", 1, "rtcengine")).result.code, 103u);
    EXPECT_EQ(subscriber.notices().size(), 2u);
}

// The engine reports a terminal leaving a group: this terminal leaving a
// group of type 1 answers the leave-conference message; anything else,
// including a report that does not load, goes to the manager.
TEST_F(GroupProcessTest, TerminalLeftMatrix)
{
    // Reports name a terminal by suid while the cache knows this terminal by its id 8, so the item
    // stored under 8 has to supply the suid 77 for the comparison.
    Zq::RRazUvodaItemState own;
    own.setTerId(8);
    own.setSuid(77);
    own.setOnline(true);
    cache.addItem(8, own);
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 8);
    // Both conditions are needed: the second row has the right suid but type 2, the third has type
    // 1 but another terminal's suid.
    const struct
    {
        const char *data;
        bool leavesConference;
    } cases[] = {
        {R"({"termInfo":{"suid":77},"userGroup":{"groupType":1}})", true},
        {R"({"termInfo":{"suid":77},"userGroup":{"groupType":2}})", false},
        {R"({"termInfo":{"suid":78},"userGroup":{"groupType":1}})", false},
        {"not json", false},
    };
    for (const auto &c : cases) {
        groups.calls.clear();
        const auto answer =
            ctrl.handleRMessage(groupRequest("groups:id:terminal", 2, "rtcengine", c.data));
        EXPECT_EQ(answer.result.code, 100u) << c.data;
        // The answer is then not a plain reply: it carries another endpoint, is addressed to the
        // engine and has code 3 in its body, and the manager is not asked.
        if (c.leavesConference) {
            EXPECT_EQ(answer.header.endpoint, "conferences:id") << c.data;
            EXPECT_EQ(answer.header.to, "rtcengine");
            rapidjson::Document d;
            d.Parse(answer.data.c_str());
            EXPECT_EQ(d["code"].GetUint(), 3u);
            EXPECT_TRUE(groups.calls.empty());
        } else {
            // Comparing the whole list shows that the manager was called exactly once.
            EXPECT_EQ(groups.calls, std::vector<std::string>{"termLeaveGroup"}) << c.data;
        }
    }
}

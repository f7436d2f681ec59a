/*
 * Sends terminal messages through RRtcMasterControl and checks the answer code, the pushes to the
 * user interface and the notices to the subscribers. A request built by terminalRequest goes into
 * handleRMessage; the results are read back from the recorders ui and subscriber and from the fake
 * terminal manager. The fixture fills one cache with two terminals, and the controller reads and
 * changes that same cache, so tests prepare state in it before a message and inspect it
 * afterwards. The recorders keep everything for the length of a test, so later checks must allow
 * for earlier messages.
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

// Only the leave and delete calls are noted. A join or a state change leaves no trace in calls, so
// an empty vector speaks for removals alone.
class Terms : public RRtcTerminalManagerSeam
{
public:
    void updateItemInfo(int, int, int) override {}
    void itemAudioStateChanged(slothjson::RMessage_t *) override {}
    void itemNicknameChanged(slothjson::RMessage_t *) override {}
    void itemSpecialTypeChanged(slothjson::RMessage_t *) override {}
    slothjson::RMessageResponse_t
    itemVideoStateChanged_multiVideo(slothjson::RMessage_t *msg) override
    {
        // This seam call has to return something; 100 is the code the tests here expect for an
        // accepted request.
        return RMessageTool::make_code_response(*msg, 100, std::string());
    }
    void itemHandUpStateChanged(slothjson::RMessage_t *) override {}
    void itemHandStateChanged(slothjson::RMessage_t *) override {}
    void allItemHandDown(slothjson::RMessage_t *) override {}
    void updateTermVideos(const slothjson::RTermDevices_t &) override {}
    void removeTermVideos(const slothjson::RTermDevices_t &) override {}
    void setFocusVideo(std::uint32_t, int) override {}
    void itemLeave(slothjson::RMessage_t *) override { calls.push_back("itemLeave"); }
    void terminalLeave(slothjson::RMessage_t *) override { calls.push_back("terminalLeave"); }
    void delPaticipants(slothjson::RMessage_t *) override { calls.push_back("delPaticipants"); }
    std::vector<std::string> calls;
};

// Stands in for the video engine. Its one adjustable answer is that of stopSendDualVideo, which a
// leave has to get past when the leaving terminal is sharing.
class Engine : public RRtcVideoProcessSeam
{
public:
    void inputLocalVideoStream(unsigned char *, unsigned char *, unsigned char *, int, int,
                               bool) override
    {}
    int setVideoRawStream(unsigned char *, unsigned char *, unsigned char *, int, int, int) override
    {
        return 0;
    }
    int setVideoRawStream(int, int, unsigned char *[3], int[3]) override { return 0; }
    int setOutputAudioFramePcm(const void *, int, int, int, int) override { return 0; }
    void startWatchLive(bool) override {}
    int inputVideoRawStream(const RRtcRawFrame &, int) override { return 0; }
    int stopSendDualVideo() override { return stopResult; }
    // Zero lets the share stop; any test that wants the stop to fail sets another value before
    // sending the leave.
    int stopResult = 0;
};

// The sender defaults to the engine because membership reports from others are refused. In these
// tests action 0 reads, 1 reports a list or a join, and 2 reports a leave or a deletion.
slothjson::RMessage_t terminalRequest(const char *endpoint, int action, const std::string &data,
                                      const char *from = "rtcengine")
{
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("terminals", endpoint, "razuvoda", from, 0, action), data);
}

// Builds the body of a leave report: leaving(5, "left") gives istate 5, cur_error 0 and
// brief_reason "left". The reason is pasted in without escaping, so it must not contain quotes or
// backslashes.
std::string leaving(int termId, const std::string &reason, int code = 0)
{
    return R"({"istate":)" + std::to_string(termId) + R"(,"error":{"cur_error":)" +
           std::to_string(code) + R"(,"brief_reason":")" + reason + R"(","detail_reason":""}})";
}

class TerminalProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ctrl.setTerminalManager(&terms);
        ctrl.setVideoProcess(&engine);
        ctrl.setDaveVOCallback(&ui);
        for (std::uint32_t id : {5u, 9u}) {
            Zq::RRazUvodaItemState s;
            s.setTerId(id);
            // The suids become 505 and 905, so a check can tell a suid from the terminal id it was
            // derived from.
            s.setSuid(static_cast<int>(id * 100 + 5));
            s.setNickName("t" + std::to_string(id));
            s.setOnline(true);
            cache.addItem(id, s);
        }
        // Terminal 9 is now the own one and terminal 5 is somebody else; the expected results
        // below depend on that difference.
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 9);
    }
    void TearDown() override
    {
        // terms and engine are declared after ctrl and so are destroyed before it. Clearing the
        // pointers here keeps ctrl from holding dangling ones while it is torn down.
        ctrl.setTerminalManager(nullptr);
        ctrl.setVideoProcess(nullptr);
    }
    // A notice carries its topic in the endpoint of its header; the order of publishing is kept.
    std::vector<std::string> noticeTopics()
    {
        std::vector<std::string> out;
        for (const auto &n : subscriber.notices())
            out.push_back(n.header.endpoint);
        return out;
    }
    // Must stay declared before ctrl, which is built with its address and must not outlive it.
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    Terms terms;
    Engine engine;
    hubtest::RecordingUi ui;
    hubtest::RecordingSubscriber subscriber{{"v2:razuvoda:rooms:terms:id", "v2:razuvoda:rooms:room",
                                             "v2:razuvoda:rooms:room:id:enterwait"}};
};

} // namespace

// Who leaves, and why: what is pushed to the user interface and what is
// published to the subscribers.
TEST_F(TerminalProcessTest, TerminalLeftMatrix)
{
    // The same reason has different effects by terminal: "chair del participants" for 5 gives one
    // push and one notice, for 9 neither, though both are answered with 100. Terminal 0 is refused
    // with 107000005 and nothing goes out.
    const struct
    {
        const char *name;
        int termId;
        std::string reason;
        unsigned code;
        std::vector<std::string> pushed;  // endpoints
        std::vector<std::string> notices; // topics
    } cases[] = {
        {"other, removed by the chair",
         5,
         "chair del participants",
         100,
         {"terminals:id"},
         {"v2:razuvoda:rooms:terms:id"}},
        {"other, any reason", 5, "left", 100, {"terminals:id"}, {"v2:razuvoda:rooms:terms:id"}},
        {"self, removed by the chair", 9, "chair del participants", 100, {}, {}},
        {"self, joined twice", 9, "ter Join Conf twice", 100, {"terminals:id"}, {}},
        {"self, to the waiting room",
         9,
         "exit main room then to waiting room",
         100,
         {"action:conference:enterwait"},
         {"v2:razuvoda:rooms:room:id:enterwait"}},
        {"self, heartbeat stopped, no rejoin left", 9, "Ter HeartBeat Stopped", 100, {}, {}},
        {"no terminal", 0, "left", 107000005, {}, {}},
    };
    // With no rejoin attempt left, the heartbeat row has to stay silent; the end of the test
    // repeats that leave with attempts available.
    cache.infoTable()->updateReJoinCount(0);
    // Set beforehand so that the check after the loop can show that the leaves cleared it.
    cache.updateRequestRejoin(true);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The recorders are not emptied between rows, so each row remembers the sizes and compares
        // only what was added. The first row adds one push, so the second row starts reading at
        // index 1.
        const std::size_t pushesBefore = ui.pushes().size();
        const std::size_t noticesBefore = subscriber.notices().size();
        const auto answer =
            ctrl.handleRMessage(terminalRequest("terminals:id", 2, leaving(c.termId, c.reason)));
        EXPECT_EQ(answer.result.code, c.code);
        std::vector<std::string> pushed, notices;
        const auto allPushes = ui.pushes();
        for (std::size_t i = pushesBefore; i < allPushes.size(); ++i)
            pushed.push_back(allPushes[i].header.endpoint);
        const auto allNotices = noticeTopics();
        for (std::size_t i = noticesBefore; i < allNotices.size(); ++i)
            notices.push_back(allNotices[i]);
        EXPECT_EQ(pushed, c.pushed);
        EXPECT_EQ(notices, c.notices);
    }
    // The leave info of another terminal says it is offline.
    rapidjson::Document d;
    // The first notice stems from the first row, where terminal 5 left, hence the suid 505.
    d.Parse(subscriber.notices()[0].data.c_str());
    EXPECT_FALSE(d["isonline"].GetBool());
    EXPECT_EQ(d["suid"].GetInt(), 505);
    // A leave is announced with termaction 1, while deleted participants are announced with 2.
    EXPECT_EQ(d["termaction"].GetInt(), 1);
    // A body that cannot be parsed gets the same code as a leave without a terminal.
    EXPECT_EQ(ctrl.handleRMessage(terminalRequest("terminals:id", 2, "not json")).result.code,
              107000005u);
    EXPECT_FALSE(cache.selectRequestRejoin());

    // With a rejoin attempt left, the user interface hears that the state changes.
    cache.infoTable()->updateReJoinCount(5);
    ctrl.handleRMessage(terminalRequest("terminals:id", 2, leaving(9, "Ter HeartBeat Stopped")));
    // pushesOf looks at the whole test, so a count of one also shows that the heartbeat row in the
    // matrix pushed no state change.
    EXPECT_EQ(ui.pushesOf("action:conference:state:change").size(), 1u);
}

// When the own terminal is the sharer, its leave first has to stop the share. If that fails, the
// leave ends before the cache or the terminal manager is touched, so the same report can be sent
// again.
TEST_F(TerminalProcessTest, AShareThatCannotStopEndsTheLeaveUnchanged)
{
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 9);
    engine.stopResult = 3;
    const auto answer = ctrl.handleRMessage(terminalRequest("terminals:id", 2, leaving(9, "left")));
    EXPECT_EQ(answer.result.code, 106000002u);
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Sharer), 9u);
    EXPECT_TRUE(terms.calls.empty());
    // The repeated leave now gets past the stop: it is answered with 100 and the sharer id goes
    // back to 0.
    engine.stopResult = 0;
    EXPECT_EQ(
        ctrl.handleRMessage(terminalRequest("terminals:id", 2, leaving(9, "left"))).result.code,
        100u);
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Sharer), 0u);
}

TEST_F(TerminalProcessTest, QueriesAnswerFromTheCache)
{
    // With svalue "suid" the number is looked up as a suid: 505 finds terminal 5, and the answer
    // holds the full record, ip included.
    auto one = ctrl.handleRMessage(
        terminalRequest("terminals:id", 0, R"({"ivalue":505,"svalue":"suid"})"));
    rapidjson::Document d;
    d.Parse(one.data.c_str());
    EXPECT_EQ(d["termid"].GetInt(), 5);
    EXPECT_TRUE(d.HasMember("ip"));

    // Here svalue is a comma-separated list of topics and ivalue is a terminal id. Only the
    // requested fields come back, so ip has to be absent.
    one = ctrl.handleRMessage(terminalRequest(
        "terminals:id", 0,
        R"({"ivalue":5,"svalue":"terminals:id:states:terid,terminals:id:states:nickname"})"));
    d.Parse(one.data.c_str());
    EXPECT_STREQ(d["nickName"].GetString(), "t5");
    EXPECT_FALSE(d.HasMember("ip"));

    // An unreadable query is answered with 103, unlike an unreadable leave, which gets 107000005.
    EXPECT_EQ(ctrl.handleRMessage(terminalRequest("terminals:id", 0, "oops")).result.code, 103u);
    // This test stored no participant list; reading it is still a success, with empty data.
    const auto none = ctrl.handleRMessage(terminalRequest("terminals:paticipants", 0, ""));
    EXPECT_EQ(none.result.code, 100u);
    EXPECT_EQ(none.data, "");
}

TEST_F(TerminalProcessTest, DeletedParticipantsAreAnnouncedOneByOne)
{
    ctrl.handleRMessage(terminalRequest("terminals:paticipants", 2, R"({"participants":[1,2,3]})"));
    // Three ids in one message become three notices, yet the terminal manager is called once with
    // the whole message. The assertion guards the loop, which would pass on an empty list.
    ASSERT_EQ(subscriber.notices().size(), 3u);
    for (const auto &n : subscriber.notices()) {
        rapidjson::Document d;
        d.Parse(n.data.c_str());
        EXPECT_EQ(d["termaction"].GetInt(), 2);
    }
    EXPECT_EQ(terms.calls, std::vector<std::string>{"delPaticipants"});
}

TEST_F(TerminalProcessTest, AListAnsweringAMeetingRequestCarriesItsCode)
{
    // Marks a meeting request as waiting for its terminal list. The next list is pushed with 3001
    // inside its result, and the mark is cleared again.
    cache.updateMeetingRequestTerms(true);
    ctrl.handleRMessage(terminalRequest("terminals", 1, R"({"chair_stermid":1,"termInfos":[]})"));
    ASSERT_EQ(ui.pushesOf("terminals").size(), 1u);
    rapidjson::Document d;
    d.Parse(ui.pushesOf("terminals")[0].data.c_str());
    EXPECT_EQ(d["result"]["error"]["cur_error"].GetInt(), 3001);
    EXPECT_FALSE(cache.selecMeetingRequestTerms());
}

// The terminal list, the participants and a terminal's join or leave change
// the meeting's members: only the engine's reports are taken. From anyone
// else nothing is stored, pushed or announced; a read is anyone's.
TEST_F(TerminalProcessTest, MembershipReportsFromAnyoneButTheEngineAreRefused)
{
    const struct
    {
        const char *endpoint;
        int action;
        std::string data;
    } cases[] = {
        {"terminals", 1,
         R"({"chair_stermid":7,"termInfos":[{"termid":7,"suid":705,"isonline":1}]})"},
        {"terminals:paticipants", 1, R"({"participants":[{"termid":7,"suid":705}]})"},
        {"terminals:paticipants", 2, R"({"participants":[505]})"},
        {"terminals:id", 1, R"({"termid":7,"suid":705,"termname":"joined","isonline":1})"},
        {"terminals:id", 2, leaving(5, "left")},
    };
    for (const auto &c : cases) {
        // The empty name is tested too: a report without a sender must be refused like one from a
        // wrong sender.
        for (const char *from : {"client", "davevo", ""}) {
            SCOPED_TRACE(std::string(c.endpoint) + " " + std::to_string(c.action) + " from '" +
                         from + "'");
            ctrl.handleRMessage(terminalRequest(c.endpoint, c.action, c.data, from));
            // Nothing is reset between the passes, so each check covers the earlier senders as
            // well.
            EXPECT_TRUE(terms.calls.empty());
            EXPECT_TRUE(ui.pushes().empty());
            EXPECT_TRUE(subscriber.notices().empty());
        }
    }

    // The same reports from the engine are taken.
    for (const auto &c : cases)
        ctrl.handleRMessage(terminalRequest(c.endpoint, c.action, c.data));
    // Shows that the reports themselves are acceptable, so the silence above came from the sender
    // and not from a malformed body.
    EXPECT_FALSE(terms.calls.empty());
    EXPECT_FALSE(ui.pushes().empty());
    EXPECT_FALSE(subscriber.notices().empty());
    // A read from the user interface is answered.
    EXPECT_EQ(ctrl.handleRMessage(terminalRequest("terminals:id", 0,
                                                  R"({"ivalue":505,"svalue":"suid"})", "client"))
                  .result.code,
              100u);
}

/*
 * Checks how RRtcMasterControl handles messages about the state of a terminal: the answer code,
 * the call made on the terminal manager, and what is pushed or published. statusRequest builds the
 * message, handleRMessage processes it, and the fake Terms writes down a short word per call. The
 * cache starts with terminal 5, suid 505, while 9 is set as the own terminal without having a
 * cache entry. Published notices name a terminal by its suid, so several checks expect 505 where
 * the request said 5.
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

// Each override adds its own word to calls, so comparing the vector checks which calls were made,
// how often and in what order.
class Terms : public RRtcTerminalManagerSeam
{
public:
    void updateItemInfo(int, int, int) override { calls.push_back("updateItemInfo"); }
    void itemAudioStateChanged(slothjson::RMessage_t *) override { calls.push_back("audio"); }
    void itemNicknameChanged(slothjson::RMessage_t *msg) override
    {
        calls.push_back("nickname");
        // Keeps a copy of the body as the controller passed it on, so that a test can see what was
        // changed on the way after the message itself is gone.
        lastData = msg->data;
    }
    void itemSpecialTypeChanged(slothjson::RMessage_t *) override { calls.push_back("special"); }
    slothjson::RMessageResponse_t
    itemVideoStateChanged_multiVideo(slothjson::RMessage_t *msg) override
    {
        calls.push_back("video");
        return RMessageTool::make_code_response(*msg, 100, std::string());
    }
    void itemHandUpStateChanged(slothjson::RMessage_t *) override { calls.push_back("handup"); }
    void itemHandStateChanged(slothjson::RMessage_t *) override { calls.push_back("handstate"); }
    void allItemHandDown(slothjson::RMessage_t *) override { calls.push_back("handdown"); }
    void updateTermVideos(const slothjson::RTermDevices_t &) override
    {
        calls.push_back("updateVideos");
    }
    void removeTermVideos(const slothjson::RTermDevices_t &) override
    {
        calls.push_back("removeVideos");
    }
    void setFocusVideo(std::uint32_t, int) override { calls.push_back("focus"); }
    std::vector<std::string> calls;
    std::string lastData;
};

// The sender has no default here: some endpoints are exercised as the client and others as the
// engine, so each caller has to name it.
slothjson::RMessage_t statusRequest(const char *endpoint, int action, const char *from,
                                    const std::string &data)
{
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("terminals", endpoint, "razuvoda", from, 0, action), data);
}

class TerminalStatusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ctrl.setTerminalManager(&terms);
        ctrl.setDaveVOCallback(&ui);
        Zq::RRazUvodaItemState five;
        five.setTerId(5);
        five.setSuid(505);
        five.setOnline(true);
        cache.addItem(5, five);
        // Only the id is registered. Code that needs a cache entry finds one for terminal 5, not
        // for 9.
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 9);
    }
    // terms is destroyed before ctrl, since it is declared later; ctrl must not keep its pointer
    // beyond this point.
    void TearDown() override { ctrl.setTerminalManager(nullptr); }
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    Terms terms;
    hubtest::RecordingUi ui;
    hubtest::RecordingSubscriber subscriber{
        {"v2:razuvoda:devices:videos:id", "v2:razuvoda:rooms:terms:id:handupResponse",
         "v2:razuvoda:rooms:terms:id:name", "v2:razuvoda:devices:audios:id"}};
};

} // namespace

TEST_F(TerminalStatusTest, AnswersAndCallsPerTopic)
{
    // In each row with a code other than 100 the list of calls is empty: a refused request must
    // not reach the terminal manager. For audio, kvalue 0 gives 107000005 and no call, kvalue 5
    // gives 100 and "audio". An unreadable video body gives 104, whereas a readable one with
    // terminal -3 gives 107000005. Terminal 7 is not in the cache, yet its info is accepted.
    const struct
    {
        const char *endpoint;
        int action;
        const char *from;
        const char *data;
        unsigned code;
        std::vector<std::string> calls;
    } cases[] = {
        {"terminals:id:states:audio", 0, "client", "{}", 103, {}},
        {"terminals:id:states:audio", 1, "rtcengine", R"({"kvalue":0,"vvalue":1})", 107000005, {}},
        {"terminals:id:states:audio", 1, "rtcengine", R"({"kvalue":5,"vvalue":1})", 100, {"audio"}},
        {"terminals:id:states:controlvideo", 1, "client", "{}", 103, {}},
        {"terminals:id:states:video", 1, "rtcengine", "oops", 104, {}},
        {"terminals:id:states:video", 1, "rtcengine", R"({"termid":-3,"state":1})", 107000005, {}},
        {"terminals:id:info", 1, "rtcengine", R"({"termid":7})", 100, {"updateItemInfo"}},
        {"terminals:id:info", 1, "rtcengine", R"({"termid":0})", 107000005, {}},
        {"terminals:id:states:specialtype", 1, "client", R"({"kvalue":5})", 100, {"special"}},
        {"terminals:id:states:casnickname", 1, "client", R"({"ivalue":0})", 107000005, {}},
        {"terminals:id:devices:videos", 1, "rtcengine", "oops", 104, {}},
        {"terminals:id:devices:videos", 2, "rtcengine", R"({"termid":0})", 107000005, {}},
        {"terminals:id:states:videoparameter", 1, "client", "{}", 107000002, {}},
    };
    for (const auto &c : cases) {
        // Without this, a call made for an earlier row would be counted for the current one.
        terms.calls.clear();
        const auto answer =
            ctrl.handleRMessage(statusRequest(c.endpoint, c.action, c.from, c.data));
        EXPECT_EQ(answer.result.code, c.code) << c.endpoint << " " << c.data;
        EXPECT_EQ(terms.calls, c.calls) << c.endpoint << " " << c.data;
    }
}

TEST_F(TerminalStatusTest, EngineNoticesArePublishedWithSuids)
{
    // Two reports on the same video, differing only in state, so that the two notices show how the
    // state is translated.
    ctrl.handleRMessage(statusRequest("terminals:id:states:video", 1, "rtcengine",
                                      R"({"termid":5,"videoids":[1],"state":1,"type":0})"));
    ctrl.handleRMessage(statusRequest("terminals:id:states:video", 1, "rtcengine",
                                      R"({"termid":5,"videoids":[1],"state":3,"type":0})"));
    // Drops the calls made by the video reports; the next check is about the hand answer alone.
    terms.calls.clear();
    ctrl.handleRMessage(statusRequest("terminals:id:states:handup:respones", 1, "rtcengine",
                                      R"({"ivalue":5,"bvalue":true})"));
    // Applied once, not twice.
    EXPECT_EQ(terms.calls, std::vector<std::string>{"handstate"});
    const auto notices = subscriber.notices();
    // Stops the test before the indexing below if a notice is missing.
    ASSERT_EQ(notices.size(), 3u);
    rapidjson::Document d;
    d.Parse(notices[0].data.c_str());
    // The reported state 1 is published as 2, and terminal 5 appears as user 505.
    EXPECT_EQ(d["state"].GetInt(), 2);
    EXPECT_EQ(d["userid"].GetUint64(), 505u);
    d.Parse(notices[1].data.c_str());
    // The reported state 3 is published as 0.
    EXPECT_EQ(d["state"].GetInt(), 0);
    d.Parse(notices[2].data.c_str());
    // The field keeps its name but changes its meaning: the request held terminal id 5, the notice
    // holds the suid.
    EXPECT_EQ(d["ivalue"].GetInt(), 505);
}

TEST_F(TerminalStatusTest, ARenameWithoutTerminalRenamesTheOwnOne)
{
    ctrl.handleRMessage(statusRequest("terminals:id:states:nickname", 1, "client",
                                      R"({"ivalue":0,"svalue":"Me"})"));
    rapidjson::Document d;
    d.Parse(terms.lastData.c_str());
    // Terminal 0 in the request is replaced by the own id 9 before the terminal manager sees the
    // message.
    EXPECT_EQ(d["ivalue"].GetInt(), 9);
    ASSERT_EQ(ui.pushesOf("terminals:id:states:nickname").size(), 1u);
    // The push has to carry the filled-in id as well; with the 0 of the request the user interface
    // could not tell who was renamed.
    d.Parse(ui.pushesOf("terminals:id:states:nickname")[0].data.c_str());
    EXPECT_EQ(d["ivalue"].GetInt(), 9);
}

TEST_F(TerminalStatusTest, RemovedVideoSourcesTrimTheLockedVideos)
{
    // The own id is 9 from SetUp, so a chair with id 1 is a different terminal.
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 1); // this terminal is not the master
    slothjson::RLockVideoOptions_t lock;
    lock.termid = 5;
    lock.videoids = {1, 2};
    cache.updateLockVideo(lock);
    const auto answer =
        ctrl.handleRMessage(statusRequest("terminals:id:devices:videos", 2, "client",
                                          R"({"termid":5,"devices":[{"options":{"id":2}}]})"));
    EXPECT_EQ(answer.result.code, 100u);
    EXPECT_EQ(cache.selectLockVideo().videoids, std::vector<int>{2});
    EXPECT_EQ(terms.calls, std::vector<std::string>{"removeVideos"});
}

// The control core's engine callback: each engine event becomes the message
// of its table (topic, header, action, body) handed to the control core, or
// nothing; events keyed by user id reach the terminal the cache holds.

#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/cache/RRazUvodaItemState.h"
#include "rtcbusiness/engine/RRtcControl.h"
#include "rtcbusiness/hub/RMessageTool.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"
#include "rtcbusiness/room/RRtcEngineCallback.h"
#include "rtcbusiness/room/ZQSdk.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Zq::RRtc;

// A control core that records what its engine callback posts.
class RecordingControl : public RRtcControl
{
public:
    slothjson::RMessageResponse_t handleRMessage(const slothjson::RMessage_t &msg) override
    {
        posted.push_back(msg);
        return RRtcControl::handleRMessage(msg);
    }
    std::vector<slothjson::RMessage_t> posted;
};

class EngineCallback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        control = std::make_unique<RecordingControl>();
        callback = dynamic_cast<RRtcEngineCallback *>(control->engineCallback());
        ASSERT_NE(callback, nullptr);
        // User 77 is terminal 7 in the cache.
        Zq::RRazUvodaItemState state;
        state.setSuid(77);
        state.setTerId(7);
        state.setOnline(true);
        state.setNickName("peer");
        control->addItem(state);
    }
    void TearDown() override { control.reset(); }

    std::unique_ptr<RecordingControl> control;
    RRtcEngineCallback *callback = nullptr;
};

struct Expect
{
    const char *event;
    std::function<void(RRtcEngineCallback &)> raise;
    // Empty: nothing is posted.
    std::string topic;
    const char *sign;
    int action;
    std::vector<std::string> bodyHas;
};

TEST_F(EngineCallback, EachEventPostsTheMessageOfItsTable)
{
    VimoroRtc::ZQConferenceAbnormal err;
    err.errorcode = 5;
    err.reason = "brief";
    err.reason2 = "detail";
    const std::vector<Expect> rows = {
        {"join refused",
         [err](RRtcEngineCallback &c) {
             VimoroRtc::GroupMeetingRoomInfo g;
             g.confId = 1234567890123ull;
             c.onRspJoinConf(false, err, 9, g);
         },
         "conferences:id",
         "conference",
         1,
         {R"("stermid":9)", R"("isok":false)", R"("cur_error":5)", R"("confId":"1234567890123")"}},
        {"exit without reason",
         [](RRtcEngineCallback &c) { c.OnExitConf(nullptr); },
         "conferences:id",
         "conference",
         2,
         {R"("code":3)", R"("des":"")"}},
        {"exit with reason",
         [](RRtcEngineCallback &c) { c.OnExitConf("chair close conf"); },
         "conferences:id",
         "conference",
         2,
         {R"("code":0)", R"("des":"chair close conf")"}},
        {"chair end",
         [](RRtcEngineCallback &c) { c.onIndChairEndConf(0, nullptr); },
         "conferences:id:chairend",
         "conference",
         2,
         {R"("code":2)", R"("chair end conf")"}},
        {"no new chair", [](RRtcEngineCallback &c) { c.OnMasterTransfer(0); }, "", "", 0, {}},
        {"new chair",
         [](RRtcEngineCallback &c) { c.OnMasterTransfer(5); },
         "conferences:id:index:master",
         "terminals",
         1,
         {R"("value":5)"}},
        {"terminal left",
         [err](RRtcEngineCallback &c) { c.OnTermLeave(7, err); },
         "terminals:id",
         "terminals",
         2,
         {R"("istate":7)", R"("brief_reason":"brief")"}},
        {"user joined twice",
         [](RRtcEngineCallback &c) {
             VimoroRtc::TermInfo info;
             info.suid = 77;
             c.OnUserLeave(info, VimoroRtc::kZQUserLeaveJoinedTwice);
         },
         "terminals:id",
         "terminals",
         2,
         {R"("istate":7)", R"("cur_error":11000)", R"("ter Join Conf twice")"}},
        {"terminal without id",
         [](RRtcEngineCallback &c) {
             VimoroRtc::TermInfo info;
             info.termid = 0;
             c.OnNewTermJoinConf(info);
         },
         "",
         "",
         0,
         {}},
        {"user muted",
         [](RRtcEngineCallback &c) { c.onUserAudioMute(77); },
         "terminals:id:states:audio",
         "terminals",
         1,
         {R"("kvalue":7)", R"("vvalue":1)"}},
        {"user unmuted",
         [](RRtcEngineCallback &c) { c.onUserAudioUnmute(77); },
         "terminals:id:states:audio",
         "terminals",
         1,
         {R"("kvalue":7)", R"("vvalue":2)"}},
        {"unknown user muted", [](RRtcEngineCallback &c) { c.onUserAudioMute(78); }, "", "", 0, {}},
        {"camera closed",
         [](RRtcEngineCallback &c) { c.onUserVideoStop(77, 0); },
         "terminals:id:states:video",
         "terminals",
         1,
         {R"("termid":7)", R"("state":1)"}},
        {"camera muted",
         [](RRtcEngineCallback &c) { c.onUserVideoMute(77, 1); },
         "terminals:id:states:video",
         "terminals",
         1,
         {R"("termid":7)", R"("videoids":[1])"}},
        {"camera opened",
         [](RRtcEngineCallback &c) { c.onUserVideoStart(77, 0, {}); },
         "terminals:id:states:video",
         "terminals",
         1,
         {R"("termid":7)", R"("state":2)"}},
        {"unknown camera opened",
         [](RRtcEngineCallback &c) { c.onUserVideoUnmute(99, 0); },
         "",
         "",
         0,
         {}},
        {"share ended",
         [](RRtcEngineCallback &c) { c.onUserScreenStop(77); },
         "conferences:id:states:otherstopshare",
         "conference",
         1,
         {R"("value":7)"}},
        {"renamed",
         [](RRtcEngineCallback &c) { c.OnTermChangeName(7, nullptr); },
         "terminals:id:states:nickname",
         "terminals",
         1,
         {R"("ivalue":7)", R"("svalue":"")"}},
        {"server error",
         [](RRtcEngineCallback &c) { c.onServerError(3); },
         "conferences:id:states:servererror",
         "conference",
         1,
         {R"("value":3)"}},
        {"terminal list",
         [err](RRtcEngineCallback &c) {
             std::deque<VimoroRtc::TermInfo> terms(2);
             terms[0].termid = 7;
             terms[1].termid = 8;
             c.onItemListChanged(true, err, 7, 8, terms);
         },
         "terminals",
         "terminals",
         1,
         {R"("chair_stermid":7)", R"("dualvideo_stermid":8)", R"("termid":8)"}},
    };
    for (const Expect &row : rows) {
        control->posted.clear();
        row.raise(*callback);
        if (row.topic.empty()) {
            EXPECT_TRUE(control->posted.empty()) << row.event;
            continue;
        }
        ASSERT_EQ(control->posted.size(), 1u) << row.event;
        const slothjson::RMessage_t &m = control->posted.front();
        EXPECT_EQ(m.header.endpoint, row.topic) << row.event;
        EXPECT_EQ(m.header.sign, row.sign) << row.event;
        EXPECT_EQ(m.header.action, row.action) << row.event;
        EXPECT_EQ(m.header.from, "rtcengine") << row.event;
        EXPECT_EQ(m.header.to, "razuvoda") << row.event;
        EXPECT_EQ(m.header.schema, 0) << row.event;
        for (const std::string &part : row.bodyHas)
            EXPECT_NE(m.data.find(part), std::string::npos) << row.event << ": " << m.data;
    }
}

TEST_F(EngineCallback, AFailedJoinSetsTheConferenceIdle)
{
    control->updateConfActivity(2);
    VimoroRtc::GroupMeetingRoomInfo g;
    callback->onRspJoinConf(false, VimoroRtc::ZQConferenceAbnormal(), 1, g);
    EXPECT_EQ(control->masterCtrl()->cache()->infoTable()->selectConfActivity(), 0);
}

TEST_F(EngineCallback, TheHubReachesTheCallbackThroughTheFullSet)
{
    control->posted.clear();
    ZQ::ZQSdk::instance()->getRtcEngineSignals()->onUserAudioMute(77);
    ZQ::ZQSdk::instance()->getRtcEngineSignals()->onChannelLeaveConfirm(0x4004B);
    ASSERT_EQ(control->posted.size(), 2u);
    EXPECT_EQ(control->posted[0].header.endpoint, "terminals:id:states:audio");
    EXPECT_EQ(control->posted[1].header.endpoint, "conferences:id");
    EXPECT_NE(control->posted[1].data.find("ter Join Conf twice"), std::string::npos);
}

TEST_F(EngineCallback, HandUpIsStoredAndPosted)
{
    callback->OnTermHandUp(7, true);
    EXPECT_TRUE(control->termState(7).isHandup());
    ASSERT_FALSE(control->posted.empty());
    EXPECT_EQ(control->posted.back().header.endpoint, "terminals:id:states:handup");
}

} // namespace

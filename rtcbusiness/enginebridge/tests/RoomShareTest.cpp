// The local user's screen share through the room component's bus requests:
// the room record's share state decides what each request may do, and the
// engine sees only the calls that state allows.
#include "messages/RShareOperate_t.h"
#include "rtcbusiness/enginebridge/RRtcEngineBridge.h"
#include "rtcbusiness/enginebridge/RRtcPluginMgr.h"
#include "rtcbusiness/enginebridge/RRtcPublicCache.h"
#include "rtcbusiness/enginebridge/RRtcRoomComponent.h"
#include "rtcbusiness/enginebridge/RRtcRoomEngine.h"
#include "rtcbusiness/hub/RMessageTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// Records the share calls and answers each with the result the case sets.
class ScreenEngine : public RRtcRoomEngine
{
public:
    int answer = 0;
    int configAnswer = -9;
    std::vector<std::string> calls;
    VimoroRtc::ZQScreenParam lastParam;

    int startScreen(int source, const VimoroRtc::ZQScreenParam &param) override
    {
        calls.push_back("start " + std::to_string(source));
        lastParam = param;
        return answer;
    }
    int stopScreen() override { return record("stop"); }
    int muteScreen() override { return record("mute"); }
    int unmuteScreen() override { return record("unmute"); }
    int updateScreenConfig(const VimoroRtc::ZQScreenParam &param) override
    {
        calls.push_back("config");
        lastParam = param;
        return configAnswer;
    }

    bool hasRoomControl() override { return true; }
    int setRoomPreInfo(const VimoroRtc::ZQRoomPreInfo &) override { return 0; }
    int joinChannel(const char *, const char *, std::uint64_t,
                    const VimoroRtc::ZentrolJoinOptions *) override
    {
        return 0;
    }
    int leaveChannel() override { return 0; }
    int endChannel() override { return 0; }
    int exitCAS(const std::string &) override { return 0; }
    int startAudio() override { return 0; }
    int stopAudio() override { return 0; }
    int muteAudio() override { return 0; }
    int unmuteAudio() override { return 0; }
    int startVideo(VimoroRtc::ZQVideoProfileType) override { return 0; }
    int stopVideo() override { return 0; }
    int muteVideo() override { return 0; }
    int unmuteVideo() override { return 0; }
    int putShareData(const uint8_t *, int, const VimoroRtc::ZQMediaFormat &) override { return 0; }
    int setHandUp(bool) override { return 0; }
    int changeLocalName(const std::string &) override { return 0; }
    int dropTerminal(std::uint64_t) override { return 0; }
    int sendBytesToTerminals(const std::list<std::uint32_t> &, int, const std::string &,
                             bool) override
    {
        return 0;
    }
    int moveCamera(const std::string &, int, int) override { return 0; }
    void setReConnectInfo(const VimoroRtc::ZQReConnectInfo &) override {}
    int getReConnectCountNum() override { return 0; }
    int getReConnectCurrentNum() override { return 0; }
    int gotoReConnect() override { return 0; }

private:
    int record(const char *call)
    {
        calls.push_back(call);
        return answer;
    }
};

constexpr unsigned kRefused = 106u * 1000000u + 1u + 1u;

class RoomShareTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RRtcPluginMgr::release();
        if (RRtcEngineBridge *bridge = RRtcEngineBridge::installed())
            bridge->release();
        RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
        slothjson::RMessage_t init =
            RMessageTool::make_msg(RMessageTool::make_davevo_msg_header("v2:razuvoda", 1, 1), "{}");
        ASSERT_EQ(mgr->InitPluginMgr(&init).result.code, 100u);
        room = mgr->getRoomComponet();
        ASSERT_NE(room, nullptr);
        ASSERT_NE(mgr->getPublicCache(), nullptr);
        mgr->getPublicCache()->setUserId(std::to_string(kOwn));
        RRtcRoomEngine::install(&engine);
    }
    void TearDown() override
    {
        RRtcRoomEngine::install(nullptr);
        RRtcPluginMgr::release();
    }

    slothjson::RMessageResponse_t send(int operate, int profile = 0, int frameRate = 5)
    {
        slothjson::RShareOperate_t body;
        body.shareoperate = operate;
        body.sharetype = 1;
        body.configure.profiletype = profile;
        body.configure.framerate = frameRate;
        std::string data;
        slothjson::dump_to_string(body, data);
        slothjson::RMessage_t msg = RMessageTool::make_msg(
            RMessageTool::make_msg_header("room", "v2:razuvoda:rooms:room:id:share", "razuvoda",
                                          "client", 1, 1),
            data);
        switch (operate) {
        case 1:
            return room->startScreen(&msg);
        case 2:
            return room->stopScreen(&msg);
        case 3:
            return room->pauseScreen(&msg);
        case 4:
            return room->resumeScreen(&msg);
        default:
            return room->updateScreenConfig(&msg);
        }
    }

    static constexpr std::uint64_t kOwn = 9001;
    static constexpr std::uint64_t kPeer = 9002;
    ScreenEngine engine;
    RRtcRoomComponent *room = nullptr;
};

TEST_F(RoomShareTest, EachRequestInEachShareState)
{
    struct Case
    {
        const char *name;
        int state;
        std::uint64_t sharer;
        int operate;
        int engineAnswer;
        unsigned code;
        std::string data;
        int stateAfter;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"start while none shares", 0, 0, 1, 0, 100, "", 1, {"start 0"}},
        {"start refused", 0, 0, 1, -3, kRefused, "", 0, {"start 0"}},
        {"start while paused", 4, kOwn, 1, 0, 104, "startScreen fail: state error", 4, {}},
        {"start while asked", 1, kOwn, 1, 0, 104, "startScreen fail: state error", 1, {}},
        {"pause while sharing", 2, kOwn, 3, 0, 100, "", 4, {"mute"}},
        {"pause refused", 2, kOwn, 3, -2, kRefused, "", 2, {"mute"}},
        {"pause while paused", 4, kOwn, 3, 0, 104, "pauseScreen fail: state error", 4, {}},
        {"resume while paused", 4, kOwn, 4, 0, 100, "", 2, {"unmute"}},
        {"resume while sharing", 2, kOwn, 4, 0, 104, "resumeScreen fail: state error", 2, {}},
        {"stop own share", 2, kOwn, 2, 0, 100, "", 0, {"stop"}},
        {"stop own paused share", 4, kOwn, 2, 0, 100, "", 0, {"stop"}},
        {"stop refused", 2, kOwn, 2, -1, kRefused, "", 2, {"stop"}},
        {"stop another's share", 2, kPeer, 2, 0, 104, "stopScreen fail: state error", 2, {}},
        {"stop while asked", 1, kOwn, 2, 0, 104, "stopScreen fail: state error", 1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        room->getRoomCache()->setShareState(c.state);
        room->getRoomCache()->setShareUserId(static_cast<std::int64_t>(c.sharer));
        engine.calls.clear();
        engine.answer = c.engineAnswer;
        const slothjson::RMessageResponse_t reply = send(c.operate);
        EXPECT_EQ(reply.result.code, c.code);
        if (c.code != kRefused) {
            EXPECT_EQ(reply.data, c.data);
        }
        EXPECT_EQ(room->getRoomCache()->shareState(), c.stateAfter);
        EXPECT_EQ(engine.calls, c.calls);
        ASSERT_FALSE(reply.header.traces.empty());
        EXPECT_EQ(reply.header.traces.back(), "RRtcRoomComponent");
    }
}

TEST_F(RoomShareTest, StartHandsTheConfiguredProfileAndFrameRate)
{
    room->getRoomCache()->setShareState(0);
    ASSERT_EQ(send(1, 7, 15).result.code, 100u);
    EXPECT_EQ(engine.lastParam.value, 7);
    EXPECT_EQ(engine.lastParam.frameRate, 15);
    EXPECT_EQ(engine.lastParam.shareAudio, 0);
}

// The engine does not carry the update out; the share it was meant for
// stays as it was, so it can still be paused and stopped.
TEST_F(RoomShareTest, ARefusedConfigurationChangeLeavesTheShareRunning)
{
    room->getRoomCache()->setShareState(2);
    room->getRoomCache()->setShareUserId(static_cast<std::int64_t>(kOwn));
    const slothjson::RMessageResponse_t reply = send(5, 3, 10);
    EXPECT_EQ(reply.result.code, kRefused);
    EXPECT_EQ(engine.calls, (std::vector<std::string>{"config"}));
    EXPECT_EQ(engine.lastParam.value, 3);
    EXPECT_EQ(room->getRoomCache()->shareState(), 2);
    EXPECT_EQ(send(3).result.code, 100u);
    EXPECT_EQ(send(2).result.code, 100u);
    EXPECT_EQ(room->getRoomCache()->shareState(), 0);
}

TEST_F(RoomShareTest, PlainStopOnlyForTheOwnShare)
{
    struct Case
    {
        const char *name;
        int state;
        std::uint64_t sharer;
        int engineAnswer;
        int result;
        int stateAfter;
        std::int64_t sharerAfter;
    };
    const Case cases[] = {
        {"own share", 2, kOwn, 0, 0, 0, 0},
        {"own paused share", 4, kOwn, 0, 0, 0, 0},
        {"refused", 2, kOwn, -4, -4, 2, static_cast<std::int64_t>(kOwn)},
        {"another's share", 2, kPeer, 0, 0, 2, static_cast<std::int64_t>(kPeer)},
        {"asked only", 1, kOwn, 0, 0, 1, static_cast<std::int64_t>(kOwn)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        room->getRoomCache()->setShareState(c.state);
        room->getRoomCache()->setShareUserId(static_cast<std::int64_t>(c.sharer));
        engine.answer = c.engineAnswer;
        EXPECT_EQ(room->stopScreen(), c.result);
        EXPECT_EQ(room->getRoomCache()->shareState(), c.stateAfter);
        EXPECT_EQ(room->getRoomCache()->shareUserId(), c.sharerAfter);
    }
}

TEST_F(RoomShareTest, SharerIsTheUserThePublicCacheNames)
{
    RRtcPublicCache *pub = RRtcPluginMgr::instance()->getPublicCache();
    struct Case
    {
        const char *name;
        std::string userId;
        int state;
        std::int64_t sharer;
        bool expected;
    };
    const Case cases[] = {
        {"same user, sharing", "9001", 2, 9001, true},
        {"same user, asked", "9001", 1, 9001, true},
        {"same user, not sharing", "9001", 0, 9001, false},
        {"another user", "9002", 2, 9001, false},
        {"not a number, nobody named", "abc", 2, 0, true},
        {"not a number, a sharer named", "abc", 2, 9001, false},
        {"trailing text", "9001x", 2, 9001, false},
        {"out of range", "99999999999999999999", 2, 9001, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        pub->setUserId(c.userId);
        room->getRoomCache()->setShareState(c.state);
        room->getRoomCache()->setShareUserId(c.sharer);
        EXPECT_EQ(room->isSharer(), c.expected);
    }
}

} // namespace

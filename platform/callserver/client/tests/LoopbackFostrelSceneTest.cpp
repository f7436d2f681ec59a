// The loopback call server answering joins from the machine's scene file.
#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/corelib/RManualClock.h"
#include "platform/mediasdk/EmvarinLoopback.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <vector>

using namespace IFOSTREL;
using namespace std::chrono_literals;

namespace {

class SceneSink : public IFostrelInfoSink
{
public:
    void OnInitStack(int32_t) override {}
    void OnRspJoinConf(bool, const ReasonInfo &reason) override
    {
        note("refused " + std::to_string(reason.errorcode));
    }
    void OnRspJoinConf(bool, const JoinConfRsp &rsp) override
    {
        // A wait names the group the entrant waits in, as the MC's does.
        note(rsp.sTermId == 0 ? "waiting in group " + std::to_string(rsp.gmr.groupId) + "/" +
                                    std::to_string(rsp.gmr.groupType) + " " + rsp.gmr.groupName
                              : std::string("admitted"));
    }
    void OnIndNewTerJoinConf(uint64_t, int32_t, const TermRecord &t) override
    {
        note("peer " + std::to_string(t.suid) + " " + t.termname);
    }
    void OnIndNotifyTerHandUp(uint64_t, int32_t, int32_t termid, bool up) override
    {
        note("hand " + std::to_string(termid) + (up ? " up" : " down"));
    }
    bool IndMsgToTer(uint64_t, int32_t, int32_t from, const char *text) override
    {
        note("chat " + std::to_string(from) + " " + (text ? text : ""));
        return true;
    }
    bool OnIndConfAllMPIInfoToTer(uint64_t, int32_t, const std::vector<MPRecord> &mps) override
    {
        std::string text = "processors";
        for (const MPRecord &mp : mps) {
            text += " " + std::to_string(mp.channelid);
            for (const MPScreenRecord &screen : mp.screens)
                text +=
                    " " + std::to_string(screen.screenid) + "/" + std::to_string(screen.screentype);
        }
        note(text);
        return true;
    }
    std::vector<std::string> events()
    {
        std::lock_guard<std::mutex> g(m_lock);
        return m_events;
    }

    // Blocks until at least count events arrived.
    void waitForEvents(size_t count)
    {
        std::unique_lock<std::mutex> g(m_lock);
        m_arrived.wait(g, [&] { return m_events.size() >= count; });
    }

private:
    void note(const std::string &e)
    {
        {
            std::lock_guard<std::mutex> g(m_lock);
            m_events.push_back(e);
        }
        m_arrived.notify_all();
    }
    std::mutex m_lock;
    std::condition_variable m_arrived;
    std::vector<std::string> m_events;
};

// A client on the given clock, its stack up, asked to join the conference.
IFostrel *joinOnClock(SceneSink &sink, Zq::RManualClock &clock, uint64_t confid)
{
    IFostrel *raw = CreateIFostrel(&sink);
    LoopbackFostrel::of(raw)->setClock(clock);
    initstack_context ctx;
    ctx.uid = 5001;
    ctx.relayMcInfos = {"127.0.0.1:7000:1"};
    raw->InitStack(ctx);
    raw->ReqJoinConf(confid, joinconf_context{});
    return raw;
}

TEST(LoopbackFostrelSceneTest, JoinsAreAnsweredAsTheSceneSays)
{
    const std::string path = testing::TempDir() + "fostrel-scene.json";
    std::ofstream(path) << R"({
        "*": {"peers": [{"suid": 9001, "name": "Ada", "chat": "Hi \"all\"\n"},
                       {"suid": 9002, "name": "Bo", "chat": 5}]},
        "7": {"entry": "wait", "waitMs": 10,
              "peers": [{"suid": 9003, "name": "Cy", "chat": "late"}]},
        "8": {"entry": "refuse"},
        "9": {"recorder": true}})";
    setenv("QUENLOR_LOOPBACK_SCENE", path.c_str(), 1);
    struct Case
    {
        uint64_t confid;
        std::vector<std::string> events;
        size_t peers;
    } cases[] = {
        // A peer's line is the terminals' group chat message, from its
        // terminal; a line that is no text is none.
        {42,
         {"admitted", "peer 9001 Ada",
          R"(chat 2 {"from_suid":9001,"message":"Hi \"all\"\n","to_suid":0,"type":1})",
          "peer 9002 Bo"},
         2},
        {7,
         {"waiting in group 1/1 等候区", "admitted", "peer 9003 Cy",
          R"(chat 2 {"from_suid":9003,"message":"late","to_suid":0,"type":1})"},
         1},
        {8, {"refused 262145"}, 0},
        // A recorder is named right after the admission: its one screen is
        // the recording one (type 4).
        {9, {"admitted", "processors 1000 1/4"}, 0},
    };
    for (const Case &c : cases) {
        SceneSink sink;
        IFostrel *raw = CreateIFostrel(&sink);
        LoopbackFostrel *client = LoopbackFostrel::of(raw);
        initstack_context ctx;
        ctx.uid = 5001;
        ctx.relayMcInfos = {"127.0.0.1:7000:1"};
        raw->InitStack(ctx);
        joinconf_context join;
        join.termUName = "me";
        raw->ReqJoinConf(c.confid, join);
        // The waiting room's admission comes after its pause, as events.
        for (int i = 0; i < 100 && sink.events().size() < c.events.size(); ++i)
            ASSERT_TRUE(client->drain(5s));
        EXPECT_EQ(sink.events(), c.events) << c.confid;
        EXPECT_EQ(client->bots().size(), c.peers) << c.confid;
        DeleteIFostrel(raw);
    }
    unsetenv("QUENLOR_LOOPBACK_SCENE");
}

// A peer with a hand delay raises its hand that long after it came in, on
// its own timer (the room keeps answering meanwhile); one that came after
// the waiting room too; a tear-down during the delay ends it, raising
// nothing.
TEST(LoopbackFostrelSceneTest, APeerRaisesItsHandAfterItsDelay)
{
    const std::string path = testing::TempDir() + "fostrel-scene-hands.json";
    std::ofstream(path) << R"({
        "*": {"peers": [{"suid": 9001, "name": "Ada", "handUpMs": 3000},
                       {"suid": 9002, "name": "Bo"}]},
        "7": {"entry": "wait", "peers": [{"suid": 9003, "name": "Cy", "handUpMs": 500}]}})";
    setenv("QUENLOR_LOOPBACK_SCENE", path.c_str(), 1);
    const struct
    {
        uint64_t confid;
        std::int64_t delay;
        std::string peer; // its hand event
        size_t before;    // events before the hand
    } cases[] = {
        {42, 3000, "Ada", 3},
        {7, 500, "Cy", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.peer);
        Zq::RManualClock clock;
        SceneSink sink;
        IFostrel *raw = joinOnClock(sink, clock, c.confid);
        LoopbackFostrel *client = LoopbackFostrel::of(raw);
        sink.waitForEvents(c.before);
        clock.waitForSleepers(1);
        ASSERT_TRUE(client->drain(5s));
        EXPECT_EQ(clock.requestedSleeps().back(), c.delay);
        ASSERT_EQ(sink.events().size(), c.before) << "no hand before its time";
        int32_t termid = 0;
        for (const TermRecord &t : client->bots())
            if (t.termname == c.peer)
                termid = t.termid;
        ASSERT_NE(termid, 0);
        clock.advance(c.delay);
        sink.waitForEvents(c.before + 1);
        EXPECT_EQ(sink.events().back(), "hand " + std::to_string(termid) + " up");
        for (const TermRecord &t : client->bots())
            EXPECT_EQ(t.ishandup, t.termid == termid) << t.termname;
        DeleteIFostrel(raw);
    }
    {
        Zq::RManualClock clock;
        SceneSink sink;
        IFostrel *raw = joinOnClock(sink, clock, 42);
        clock.waitForSleepers(1);
        DeleteIFostrel(raw);
        EXPECT_EQ(clock.sleepers(), 0);
        for (const std::string &e : sink.events())
            EXPECT_EQ(e.rfind("hand", 0), std::string::npos) << e;
    }
    unsetenv("QUENLOR_LOOPBACK_SCENE");
}

// A client torn down while its event thread sits in a waiting room's pause
// ends at once: the pause is cut short and nobody is admitted afterwards.
TEST(LoopbackFostrelSceneTest, TearDownCutsTheWaitingRoomPauseShort)
{
    const std::string path = testing::TempDir() + "fostrel-scene-long-wait.json";
    std::ofstream(path) << R"({"7": {"entry": "wait", "waitMs": 60000,
                                    "peers": [{"suid": 9003, "name": "Cy"}]}})";
    setenv("QUENLOR_LOOPBACK_SCENE", path.c_str(), 1);
    // A clock nobody advances: only the tear-down can end the pause.
    Zq::RManualClock clock;
    SceneSink sink;
    IFostrel *raw = joinOnClock(sink, clock, 7);
    clock.waitForSleepers(1);
    EXPECT_EQ(clock.requestedSleeps(), std::list<std::int64_t>{60000});
    DeleteIFostrel(raw);
    EXPECT_EQ(sink.events(), std::vector<std::string>{"waiting in group 1/1 等候区"});
    EXPECT_EQ(clock.sleepers(), 0);
    unsetenv("QUENLOR_LOOPBACK_SCENE");
}

TEST(LoopbackFostrelSceneTest, WithoutASceneTheScriptAnswers)
{
    unsetenv("QUENLOR_LOOPBACK_SCENE");
    SceneSink sink;
    IFostrel *raw = CreateIFostrel(&sink);
    LoopbackFostrel *client = LoopbackFostrel::of(raw);
    initstack_context ctx;
    ctx.uid = 5001;
    ctx.relayMcInfos = {"127.0.0.1:7000:1"};
    raw->InitStack(ctx);
    raw->ReqJoinConf(42, joinconf_context{});
    ASSERT_TRUE(client->drain(5s));
    EXPECT_EQ(sink.events(), std::vector<std::string>{"admitted"});
    EXPECT_TRUE(client->bots().empty());
    DeleteIFostrel(raw);
}

// What the media SDK's render callback showed, by talk id.
struct Pictures
{
    std::mutex m;
    std::condition_variable cond;
    std::map<int, int> frames;
    std::map<int, std::vector<int>> yuv; // the last picture's Y, U, V, width, height

    static void render(int talkId, int, int, int, const uint8_t *y, const uint8_t *u,
                       const uint8_t *v, int w, int h, void *user)
    {
        auto *p = static_cast<Pictures *>(user);
        std::lock_guard<std::mutex> g(p->m);
        ++p->frames[talkId];
        p->yuv[talkId] = {y[0], u[0], v[0], w, h};
        p->cond.notify_all();
    }
    bool waitFrames(int talkId, int n)
    {
        std::unique_lock<std::mutex> g(m);
        return cond.wait_for(g, 30s, [&] { return frames[talkId] >= n; });
    }
    int count(int talkId)
    {
        std::lock_guard<std::mutex> g(m);
        return frames[talkId];
    }
};

std::vector<int> picture(uint32_t rgb)
{
    uint8_t y = 0, u = 0, v = 0;
    emvarin::colourToYuv(rgb, y, u, v);
    return {y, u, v, 640, 360};
}

// Scene peers with a camera show their colour in the stream the local
// terminal opens for them, and stop when they leave or the client ends; a
// peer without one sends nothing.
TEST(LoopbackFostrelSceneTest, CameraPeersSendTheirColourToTheirOpenStream)
{
    const std::string path = testing::TempDir() + "fostrel-scene-cameras.json";
    std::ofstream(path) << R"({"*": {"peers": [
        {"suid": 9001, "name": "Ada", "colour": "#d04040"},
        {"suid": 9002, "name": "Bo", "colour": "#40d040", "camera": false},
        {"suid": 9003, "name": "Cy", "colour": "#4060D0", "camera": true}]}})";
    setenv("QUENLOR_LOOPBACK_SCENE", path.c_str(), 1);
    Pictures pictures;
    EmvInitRecord rec{};
    rec.render = &Pictures::render;
    rec.user = &pictures;
    ASSERT_EQ(InitMediaCore(&rec), 0);
    emvarin::setPeerCameraInterval(2ms);

    SceneSink sink;
    IFostrel *raw = CreateIFostrel(&sink);
    LoopbackFostrel *client = LoopbackFostrel::of(raw);
    initstack_context ctx;
    ctx.uid = 5001;
    ctx.relayMcInfos = {"127.0.0.1:7000:1"};
    raw->InitStack(ctx);
    raw->ReqJoinConf(42, joinconf_context{});
    sink.waitForEvents(4);
    std::map<uint32_t, int> term;
    for (const TermRecord &t : client->bots())
        term[t.suid] = t.termid;
    ASSERT_EQ(term.size(), 3u);
    const int ada = term[9001], bo = term[9002], cy = term[9003];

    MediaCoreMulTalkStart();
    for (int id : {ada, bo, cy})
        MediaCoreMulTalkAddRecStream(id, 0, 3, nullptr, 0);
    ASSERT_TRUE(pictures.waitFrames(ada, 3));
    ASSERT_TRUE(pictures.waitFrames(cy, 3));
    {
        std::lock_guard<std::mutex> g(pictures.m);
        EXPECT_EQ(pictures.yuv[ada], picture(0xd04040));
        EXPECT_EQ(pictures.yuv[cy], picture(0x4060d0));
    }

    client->removeBot(ada);
    ASSERT_TRUE(emvarin::drain(30s));
    const int adaLeft = pictures.count(ada);
    ASSERT_TRUE(pictures.waitFrames(cy, pictures.count(cy) + 5));
    EXPECT_EQ(pictures.count(ada), adaLeft);
    EXPECT_EQ(pictures.count(bo), 0);

    // The client's end takes its peers' cameras along; another camera still
    // ticking shows the media thread went on.
    DeleteIFostrel(raw);
    ASSERT_TRUE(emvarin::drain(30s));
    const int cyEnded = pictures.count(cy);
    emvarin::startPeerCamera(999, 0, 0xffffff);
    MediaCoreMulTalkAddRecStream(999, 0, 3, nullptr, 0);
    ASSERT_TRUE(pictures.waitFrames(999, 5));
    EXPECT_EQ(pictures.count(cy), cyEnded);

    emvarin::stopPeerCamera(999);
    MediaCoreMulTalkStop();
    emvarin::setPeerCameraInterval(std::chrono::milliseconds(1000 / 15));
    UnInitMediaCore();
    unsetenv("QUENLOR_LOOPBACK_SCENE");
}

// A peer let in after the waiting room keeps its camera as the scene says.
TEST(LoopbackFostrelSceneTest, PeersAfterTheWaitingRoomKeepTheirCamera)
{
    const std::string path = testing::TempDir() + "fostrel-scene-wait-camera.json";
    std::ofstream(path) << R"({"7": {"entry": "wait", "waitMs": 0, "peers": [
        {"suid": 9003, "name": "Cy", "camera": false}]}})";
    setenv("QUENLOR_LOOPBACK_SCENE", path.c_str(), 1);
    SceneSink sink;
    IFostrel *raw = CreateIFostrel(&sink);
    initstack_context ctx;
    ctx.uid = 5001;
    ctx.relayMcInfos = {"127.0.0.1:7000:1"};
    raw->InitStack(ctx);
    raw->ReqJoinConf(7, joinconf_context{});
    sink.waitForEvents(3);
    const std::vector<TermRecord> bots = LoopbackFostrel::of(raw)->bots();
    ASSERT_EQ(bots.size(), 1u);
    ASSERT_EQ(bots[0].devices.size(), 1u);
    ASSERT_EQ(bots[0].devices[0].sources.size(), 1u);
    EXPECT_FALSE(bots[0].devices[0].sources[0].isOnLive);
    DeleteIFostrel(raw);
    unsetenv("QUENLOR_LOOPBACK_SCENE");
}

} // namespace

// The loopback call server answering joins from the machine's scene file.
#include "platform/callserver/LoopbackFostrel.h"
#include "platform/corelib/RManualClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <list>
#include <mutex>
#include <string>
#include <vector>

using namespace IFOSTREL;
using namespace std::chrono_literals;

namespace {

// Turns the client's callbacks into short strings kept in arrival order, so a test can compare a
// whole join with one list. The callbacks and the test's reads may be on different threads, so the
// list is touched only under m_lock.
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
        // Both answers to a waiting join come through this callback: terminal id 0 is noted as
        // "waiting", and the later answer with a real id as "admitted".
        note(rsp.sTermId == 0 ? std::string("waiting") : std::string("admitted"));
    }
    void OnIndNewTerJoinConf(uint64_t, int32_t, const TermRecord &t) override
    {
        note("peer " + std::to_string(t.suid) + " " + t.termname);
    }
    std::vector<std::string> events()
    {
        // The list is copied under the lock, so the caller's copy stays unchanged while further
        // events arrive.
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
            // The inner scope releases the lock before the notify, so a woken waiter need not
            // block on it again.
            std::lock_guard<std::mutex> g(m_lock);
            m_events.push_back(e);
        }
        m_arrived.notify_all();
    }
    std::mutex m_lock;
    std::condition_variable m_arrived;
    std::vector<std::string> m_events;
};

TEST(LoopbackFostrelSceneTest, JoinsAreAnsweredAsTheSceneSays)
{
    const std::string path = testing::TempDir() + "fostrel-scene.json";
    // The stream is a temporary, destroyed at the end of this statement, so the scene is flushed
    // and closed before any client is created. Conference 42 has no entry of its own and is
    // answered from "*"; 7 and 8 have theirs.
    std::ofstream(path) << R"({
        "*": {"peers": [{"suid": 9001, "name": "Ada"}, {"suid": 9002, "name": "Bo"}]},
        "7": {"entry": "wait", "waitMs": 10, "peers": [{"suid": 9003, "name": "Cy"}]},
        "8": {"entry": "refuse"}})";
    setenv("QUENLOR_LOOPBACK_SCENE", path.c_str(), 1);
    struct Case
    {
        uint64_t confid;
        std::vector<std::string> events;
    } cases[] = {
        {42, {"admitted", "peer 9001 Ada", "peer 9002 Bo"}},
        {7, {"waiting", "admitted", "peer 9003 Cy"}},
        {8, {"refused 262145"}},
    };
    // Each case gets a fresh sink and client, so neither events nor bots carry over.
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
        // Every event but the join answers is a peer: 42 gives 3 - 1 = 2 bots, 7 gives 3 - 1 - 1 =
        // 1 because it is answered twice, and 8 gives 1 - 1 = 0.
        EXPECT_EQ(client->bots().size(), c.events.size() - 1 - (c.confid == 7 ? 1 : 0)) << c.confid;
        // The client holds a pointer to the sink, so it is deleted while the sink is still in
        // scope.
        DeleteIFostrel(raw);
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
    IFostrel *raw = CreateIFostrel(&sink);
    // Set before the join, so that the waiting room's pause is taken on this clock and not in real
    // time.
    LoopbackFostrel::of(raw)->setClock(clock);
    initstack_context ctx;
    ctx.uid = 5001;
    ctx.relayMcInfos = {"127.0.0.1:7000:1"};
    raw->InitStack(ctx);
    raw->ReqJoinConf(7, joinconf_context{});
    // Without this wait the tear-down could come before the pause began, and the test would pass
    // without cutting anything short.
    clock.waitForSleepers(1);
    EXPECT_EQ(clock.requestedSleeps(), std::list<std::int64_t>{60000});
    DeleteIFostrel(raw);
    EXPECT_EQ(sink.events(), std::vector<std::string>{"waiting"});
    EXPECT_EQ(clock.sleepers(), 0);
    unsetenv("QUENLOR_LOOPBACK_SCENE");
}

TEST(LoopbackFostrelSceneTest, WithoutASceneTheScriptAnswers)
{
    // Clears a scene path inherited from the environment, or left behind by an earlier test that
    // stopped at a failed assertion.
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

} // namespace

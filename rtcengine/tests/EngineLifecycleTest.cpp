#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/webrtckit/tsk_debug.h"
#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/jobs/ZQJobQueue.h"
#include "rtcengine/managers/ZQEngineImp.h"
#include "rtcengine/workcentre/EngineLogFile.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"

#include <gtest/gtest.h>

#include <memory>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <pthread.h>

using namespace VimoroRtc;
using IFOSTREL::LoopbackFostrel;
namespace fs = std::filesystem;

namespace {

struct Signal
{
    std::mutex m;
    std::condition_variable cv;
    int count = 0;
    void raise()
    {
        std::lock_guard<std::mutex> g(m);
        ++count;
        cv.notify_all();
    }
    bool waitFor(int n, std::chrono::milliseconds timeout)
    {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, timeout, [&] { return count >= n; });
    }
};

class ThreadNameJob : public ZQJobBase
{
public:
    ThreadNameJob(ShareWorkCenter *wc, std::string &name, Signal &done)
        : ZQJobBase(wc)
        , name_(name)
        , done_(done)
    {}
    int Execute() override
    {
        char buf[32] = {0};
        pthread_getname_np(pthread_self(), buf, sizeof(buf));
        name_ = buf;
        done_.raise();
        return 0;
    }

private:
    std::string &name_;
    Signal &done_;
};

// Works against the media engine, the queue and the call-server client for
// a while, so that a destroy started meanwhile has to wait for it.
class BusyJob : public ZQJobBase
{
public:
    BusyJob(ShareWorkCenter *wc, Signal &started, std::atomic<int> &finished)
        : ZQJobBase(wc)
        , started_(started)
        , finished_(finished)
    {}
    int Execute() override
    {
        started_.raise();
        for (int i = 0; i < 2000; ++i) {
            conference->GetMedia()->MediaSendAudioEnable(i % 2 == 0);
            conference->GetMedia()->GetMediaState()->videoSendPending = 0;
            conference->GetJobQueue()->Count();
            conference->HeartBeat();
        }
        ++finished_;
        return 0;
    }

private:
    Signal &started_;
    std::atomic<int> &finished_;
};

class NeverRunJob : public ZQJobBase
{
public:
    NeverRunJob(ShareWorkCenter *wc, std::atomic<int> &ran, std::atomic<int> &deleted)
        : ZQJobBase(wc)
        , ran_(ran)
        , deleted_(deleted)
    {}
    ~NeverRunJob() override { ++deleted_; }
    int Execute() override
    {
        ++ran_;
        return 0;
    }

private:
    std::atomic<int> &ran_;
    std::atomic<int> &deleted_;
};

class EngineLifecycleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("zqengine-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        logPath = dir.string();
        config.appId = "app";
        config.logPath = logPath.c_str();
        config.confPath = logPath.c_str();
        engine = static_cast<ZQEngineImp *>(createZQEngine());
        ASSERT_NE(engine, nullptr);
        IFOSTREL::LoopbackRecorder::setEnabled(true);
    }
    void TearDown() override
    {
        if (engine)
            engine->destroy();
        IFOSTREL::LoopbackRecorder::setEnabled(false);
        fs::remove_all(dir);
    }
    void writeIni(const std::string &text) { std::ofstream(dir / "zqengine.ini") << text; }

    fs::path dir;
    std::string logPath;
    ZentrolConfig config;
    ZentrolInitOptions options;
    ZQEngineImp *engine = nullptr;
};

} // namespace

TEST_F(EngineLifecycleTest, InitializeChecksItsArguments)
{
    ZentrolConfig bad = config;
    bad.appId = nullptr;
    EXPECT_EQ(engine->initialize(&bad, &options), -3);
    bad.appId = "";
    EXPECT_EQ(engine->initialize(&bad, &options), -3);
    EXPECT_EQ(engine->getWorkCenter(), nullptr);
    EXPECT_EQ(engine->setMediaStatsObserver(nullptr), -1);
    ASSERT_EQ(engine->initialize(&config, &options), 0);
    EXPECT_EQ(engine->initialize(&config, &options), -4);
    ShareWorkCenter *wc = engine->getWorkCenter();
    ASSERT_NE(wc, nullptr);
    EXPECT_EQ(wc->GetEngStatus(), GSTATUS_READY);
    EXPECT_FALSE(wc->GetTerminalMd5().empty());
    EXPECT_NE(LoopbackFostrel::of(engine->getFostrelClient()), nullptr);
}

TEST_F(EngineLifecycleTest, RtcServerWithAnIPv6LiteralGetsBrackets)
{
    config.rtcServer = "http://2001:db8::5";
    ASSERT_EQ(engine->initialize(&config, &options), 0);
    EXPECT_EQ(engine->getContext()->rtcServer, "http://[2001:db8::5]");
}

TEST_F(EngineLifecycleTest, IniSettingsAndTheEngineLog)
{
    writeIni("[debug]\nen_log=1\n[media]\nfake_engine=1\n[restful]\nsecretKey=123456\n");
    ASSERT_EQ(engine->initialize(&config, &options), 0);
    EXPECT_TRUE(engine->getContext()->fake_engine);
    EXPECT_EQ(engine->getContext()->restSecretKey, "123456");
    EXPECT_EQ(engine->getContext()->restAppId, "5f0e1c39a8d27b64e0c93f1a5d7b2e86");
    std::string logFile;
    for (const auto &e : fs::directory_iterator(dir / "logs" / "zq"))
        logFile = e.path().string();
    ASSERT_FALSE(logFile.empty());
    std::ifstream in(logFile);
    std::string first;
    std::getline(in, first);
    EXPECT_NE(first.find("*INFO: *****************************welcome"), std::string::npos)
        << first;
}

// The settings the meeting program ships with: the engine's lines, from its
// start on, go to its log file below the log folder (and so not to the
// program's standard error, which the main program copies into its own
// trace log).
TEST_F(EngineLifecycleTest, TheShippedSettingsKeepTheEngineLinesInItsLogFile)
{
    fs::copy_file(QUENLOR_SHIPPED_ENGINE_INI, dir / "zqengine.ini");
    ASSERT_EQ(engine->initialize(&config, &options), 0);
    EXPECT_EQ(engine->getContext()->en_log, 1);
    EXPECT_EQ(tsk_debug_get_info_cb(), &EngineLogWriteInfo);
    ASSERT_EQ(EngineLogFlush(), 0);
    std::string logFile;
    for (const auto &e : fs::directory_iterator(dir / "logs" / "zq"))
        logFile = e.path().string();
    ASSERT_FALSE(logFile.empty());
    std::ifstream in(logFile);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("*INFO: *****************************welcome"), std::string::npos);
    EXPECT_NE(text.find("ShareWorkCenter::Initialize Start"), std::string::npos) << text;
}

TEST_F(EngineLifecycleTest, JobsRunOnTheWorkerThread)
{
    ASSERT_EQ(engine->initialize(&config, &options), 0);
    ShareWorkCenter *wc = engine->getWorkCenter();
    std::string name;
    Signal done;
    wc->PostUserJob(new ThreadNameJob(wc, name, done), true);
    ASSERT_TRUE(done.waitFor(1, std::chrono::seconds(5)));
    EXPECT_EQ(name, "ZQengineIterate");
}

TEST_F(EngineLifecycleTest, TimerHeartbeatsReachTheCallServer)
{
    ASSERT_EQ(engine->initialize(&config, &options), 0);
    ShareWorkCenter *wc = engine->getWorkCenter();
    // The timer thread reads the clock until the fixture destroys the engine,
    // after this body has returned: the clock owns its value.
    auto now = std::make_shared<std::atomic<uint32_t>>(500);
    wc->SetSecondsClock([now] { return now->load(); });
    wc->SetConfId(77);
    wc->SetOwnTermId(3);
    wc->ResetHeartbeatForJoin();
    wc->SetEngStatus(GSTATUS_INCONF);
    auto *client = LoopbackFostrel::of(engine->getFostrelClient());
    *now += 3;
    ASSERT_TRUE(client->waitFor("ConfHeartBeat", 1, std::chrono::seconds(5)));
    auto cmds = client->commands();
    EXPECT_EQ(cmds.back().confid, 77u);
    EXPECT_EQ(cmds.back().termid, 3);
    wc->SetEngStatus(GSTATUS_READY); // the clock stays put while the engine goes down
}

TEST_F(EngineLifecycleTest, DestroyWhileAJobRunsWaitsForIt)
{
    ASSERT_EQ(engine->initialize(&config, &options), 0);
    ShareWorkCenter *wc = engine->getWorkCenter();
    wc->SetEngStatus(GSTATUS_INCONF);
    wc->ResetHeartbeatForJoin();
    Signal started;
    std::atomic<int> finished{0}, ran{0}, deleted{0};
    wc->PostUserJob(new BusyJob(wc, started, finished), true);
    ASSERT_TRUE(started.waitFor(1, std::chrono::seconds(5)));
    for (int i = 0; i < 20; ++i)
        wc->PostSessionJob(new NeverRunJob(wc, ran, deleted), false);
    engine->destroy();
    engine = nullptr;
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ran + deleted - ran, 20); // every job is gone, run or not
    EXPECT_EQ(deleted, 20);
}

TEST_F(EngineLifecycleTest, EnginesKeepTheirOwnStateAndDestroyFreesWhatTheNextNeeds)
{
    auto *other = static_cast<ZQEngineImp *>(createZQEngine());
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(engine->initialize(&config, &options), 0);
    ShareWorkCenter *wc = engine->getWorkCenter();
    wc->SetConfId(5);
    wc->SetEngStatus(GSTATUS_INCONF);
    // The second engine shares nothing with the first.
    EXPECT_EQ(other->getWorkCenter(), nullptr);
    EXPECT_EQ(other->getFostrelClient(), nullptr);
    // Once the first is gone, the process-wide media SDK and engine log it
    // held are free again for the second, which starts from a clean state.
    engine->destroy();
    engine = other;
    ASSERT_EQ(engine->initialize(&config, &options), 0);
    ASSERT_NE(engine->getWorkCenter(), nullptr);
    EXPECT_EQ(engine->getWorkCenter()->GetConfId(), 0u);
    EXPECT_EQ(engine->getWorkCenter()->GetEngStatus(), GSTATUS_READY);
}

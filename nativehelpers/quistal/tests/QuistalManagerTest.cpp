// The desktop-capture manager: which key starts which back-end, the fall-back over higher
// keys, what happens without a current capturer, the previous capturer silenced by a new start
// and everything stopped by the destructor; then the system's key 3 without a display: the
// moving test pattern, delivered at once, on its thread and on request, and silent once its
// callback is taken away.

#include "nativehelpers/quistal/TalvoxMgr.h"
#include "nativehelpers/quistal/TalvoxWgc.h"
#include "nativehelpers/quistal/ZQDesktopCapturerMaginfierObj.h"
#include "nativehelpers/quistal/ZQDesktopCapturerX11.h"
#include "nativehelpers/quistal/ZQQuistalMgrImp.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

using namespace VimoroRtc;

namespace {

struct Log
{
    std::vector<std::string> lines;
    void add(const std::string &s) { lines.push_back(s); }
};

// A scripted back-end: its answers to initCapture and startCapture, and a log of the calls.
class Scripted : public Talvox
{
public:
    Scripted(int key, int init, int start, Log &log)
        : key_(key)
        , init_(init)
        , start_(start)
        , log_(log)
    {}
    ~Scripted() override { log_.add("destroy " + std::to_string(key_)); }
    void setCallBack(TalvoxMgr::ZQCallBack *cb) override
    {
        log_.add("callback " + std::to_string(key_) + (cb ? " set" : " null"));
    }
    int initCapture() override
    {
        log_.add("init " + std::to_string(key_));
        return init_;
    }
    int startCapture(int kind, int fps, int reserved) override
    {
        log_.add("start " + std::to_string(key_) + " " + std::to_string(kind) + " " +
                 std::to_string(fps) + " " + std::to_string(reserved));
        return start_;
    }
    int stopCapture() override
    {
        log_.add("stop " + std::to_string(key_));
        return 0;
    }
    bool isCapturing() override { return false; }
    int captureFrame() override
    {
        log_.add("frame " + std::to_string(key_));
        return 7;
    }

private:
    int key_, init_, start_;
    Log &log_;
};

struct Script
{
    int init, start;
};

std::unique_ptr<ZQQuistalMgrImp> manager(std::map<int, Script> script, Log &log, int &made)
{
    return std::make_unique<ZQQuistalMgrImp>([script, &log, &made](int key) {
        ++made;
        auto it = script.find(key);
        return it == script.end()
                   ? std::unique_ptr<Talvox>()
                   : std::make_unique<Scripted>(key, it->second.init, it->second.start, log);
    });
}

class Frames : public TalvoxMgr::ZQCallBack
{
public:
    int onFrame(void *data, int w, int h, int size) override
    {
        std::lock_guard<std::mutex> g(m);
        if (closed)
            ++late;
        ++count;
        width = w;
        height = h;
        bytes = size;
        last.assign(static_cast<uint8_t *>(data), static_cast<uint8_t *>(data) + size);
        cv.notify_all();
        return 0;
    }
    bool waitFor(int n)
    {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, std::chrono::seconds(30), [&] { return count >= n; });
    }
    int frames()
    {
        std::lock_guard<std::mutex> g(m);
        return count;
    }
    void close()
    {
        std::lock_guard<std::mutex> g(m);
        closed = true;
    }
    std::vector<uint8_t> lastFrame()
    {
        std::lock_guard<std::mutex> g(m);
        return last;
    }
    std::mutex m;
    std::condition_variable cv;
    int count = 0, width = 0, height = 0, bytes = 0, late = 0;
    bool closed = false;
    std::vector<uint8_t> last;
};

} // namespace

TEST(QuistalManager, NothingWorksBeforeAStart)
{
    Log log;
    int made = 0;
    auto m = manager({{3, {0, 0}}}, log, made);
    Frames frames;
    m->setCallBack(&frames); // lost: no current capturer
    EXPECT_EQ(m->stopCapture(), -1);
    EXPECT_EQ(m->captureFrame(), -1);
    EXPECT_EQ(made, 0); // nothing is made before the first start
    ASSERT_EQ(m->startCapture(3, 0, 15, 0), 0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"init 3", "start 3 0 15 0"}));
}

TEST(QuistalManager, StartsTheKeyAndFallsBackOnlyUpwards)
{
    struct Case
    {
        const char *what;
        std::map<int, Script> script;
        int type;
        int result;
        std::vector<std::string> starts;
        int current; // 0: none
    };
    const Case cases[] = {
        {"key 3 starts", {{3, {0, 0}}}, 3, 0, {"start 3"}, 3},
        {"unknown key", {{3, {0, 0}}}, 5, -1, {}, 0},
        {"key 1 failed its init: no fall-back",
         {{1, {-1, 0}}, {2, {0, 0}}, {3, {0, 0}}},
         1,
         -1,
         {},
         0},
        {"key 1 refuses, key 2 starts",
         {{1, {0, -4}}, {2, {0, 0}}, {3, {0, 0}}},
         1,
         0,
         {"start 1", "start 2"},
         2},
        {"key 2 refuses, key 3 starts",
         {{2, {0, -4}}, {3, {0, 0}}},
         2,
         0,
         {"start 2", "start 3"},
         3},
        {"all refuse: the last answer",
         {{1, {0, -4}}, {2, {0, -5}}, {3, {0, -6}}},
         1,
         -6,
         {"start 1", "start 2", "start 3"},
         0},
        {"key 3 refuses: not downwards", {{1, {0, 0}}, {3, {0, -2}}}, 3, -2, {"start 3"}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Log log;
        int made = 0;
        auto m = manager(c.script, log, made);
        EXPECT_EQ(m->startCapture(c.type, 0, 5, 0), c.result);
        std::vector<std::string> starts;
        for (const auto &l : log.lines)
            if (l.rfind("start", 0) == 0)
                starts.push_back(l.substr(0, 7));
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(m->requestedType(), c.type);
        EXPECT_EQ(m->current() != nullptr, c.current != 0);
        if (c.current) {
            log.lines.clear();
            EXPECT_EQ(m->captureFrame(), 7);
            EXPECT_EQ(log.lines, std::vector<std::string>{"frame " + std::to_string(c.current)});
        }
        EXPECT_EQ(made, 3); // every key was tried once
    }
}

TEST(QuistalManager, ASecondStartMakesNothingNewAndSilencesThePreviousCapturer)
{
    Log log;
    int made = 0;
    auto m = manager({{2, {0, 0}}, {3, {0, 0}}}, log, made);
    Frames frames;
    ASSERT_EQ(m->startCapture(2, 0, 5, 0), 0);
    m->setCallBack(&frames);
    log.lines.clear();
    ASSERT_EQ(m->startCapture(3, 0, 5, 0), 0);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"start 3 0 5 0", "callback 2 null", "stop 2"}));
    // The same capturer started again is not stopped by the manager (it restarts itself).
    log.lines.clear();
    ASSERT_EQ(m->startCapture(3, 0, 5, 0), 0);
    EXPECT_EQ(log.lines, std::vector<std::string>{"start 3 0 5 0"});
    // Stopping keeps it current.
    EXPECT_EQ(m->stopCapture(), 0);
    EXPECT_EQ(m->captureFrame(), 7);
}

TEST(QuistalManager, TheDestructorStopsAndDestroysEveryCapturer)
{
    Log log;
    int made = 0;
    {
        auto m = manager({{2, {0, 0}}, {3, {0, 0}}}, log, made);
        ASSERT_EQ(m->startCapture(3, 0, 5, 0), 0);
        log.lines.clear();
    }
    EXPECT_EQ(log.lines, (std::vector<std::string>{"callback 2 null", "stop 2", "callback 3 null",
                                                   "stop 3", "destroy 3", "destroy 2"}));
}

namespace {

// Key 1 over a stand-in module ($FAKE_ORBENTI steers it), the magnifier of the system (absent)
// and a scripted key 3.
std::unique_ptr<ZQQuistalMgrImp> withModule(const std::string &path, Log &log)
{
    return std::make_unique<ZQQuistalMgrImp>([path, &log](int key) -> std::unique_ptr<Talvox> {
        switch (key) {
        case 1:
            return std::make_unique<TalvoxWgc>(path);
        case 2:
            return std::make_unique<ZQDesktopCapturerMaginfierObj>();
        default:
            return std::make_unique<Scripted>(key, 0, 0, log);
        }
    });
}

int modulesDeleted()
{
    void *lib = dlopen(FAKE_ORBENTI_FILE, RTLD_NOW | RTLD_NOLOAD);
    if (!lib)
        return 0;
    auto *count = static_cast<std::atomic<int> *>(dlsym(lib, "fakeOrbentiDeleted"));
    const int n = count ? count->load() : -1;
    dlclose(lib);
    return n;
}

} // namespace

TEST(QuistalKeyOne, TheModuleAnsweringIsTheGateAndARefusalFallsBack)
{
    struct Case
    {
        const char *what;
        std::string path;
        const char *mode;
        bool present;
        int current; // the key that ends up capturing for a start of key 1; 0: none
    };
    const Case cases[] = {
        {"missing module", "/nonexistent/liborbenti.so", "", false, 0},
        {"a library without the factory", QUISTAL_FILE, "", false, 0},
        {"the factory makes no capturer", FAKE_ORBENTI_FILE, "null", false, 0},
        {"the module refuses the start", FAKE_ORBENTI_FILE, "refuse", true, 3},
        {"the module starts", FAKE_ORBENTI_FILE, "start", true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setenv("FAKE_ORBENTI", c.mode, 1);
        Log log;
        const int deletedBefore = modulesDeleted();
        {
            auto m = withModule(c.path, log);
            EXPECT_EQ(m->startCapture(1, 0, 15, 0), c.current ? 0 : -1);
            EXPECT_EQ(m->hasCapturer(1), c.present);
            EXPECT_FALSE(m->hasCapturer(2));
            const bool scriptedStarted =
                std::find(log.lines.begin(), log.lines.end(), "start 3 0 15 0") != log.lines.end();
            EXPECT_EQ(scriptedStarted, c.current == 3);
            if (c.current == 1) {
                EXPECT_TRUE(m->current()->isCapturing());
                EXPECT_EQ(m->stopCapture(), 0);
                EXPECT_FALSE(m->current()->isCapturing());
            }
            // A missing key 1 is no reason to refuse the others.
            EXPECT_EQ(m->startCapture(3, 0, 15, 0), 0);
        }
        // The module's capturer is stopped and ended with the manager.
        EXPECT_EQ(modulesDeleted() - deletedBefore, c.present ? 1 : 0);
    }
    unsetenv("FAKE_ORBENTI");
}

TEST(QuistalKeyOne, FramesOfTheModuleReachTheCallback)
{
    setenv("FAKE_ORBENTI", "start", 1);
    TalvoxWgc wgc(FAKE_ORBENTI_FILE);
    ASSERT_EQ(wgc.initCapture(), 0);
    Frames frames;
    wgc.setCallBack(&frames);
    ASSERT_EQ(wgc.startCapture(0, 15, 0), 0);
    EXPECT_EQ(frames.frames(), 1);
    EXPECT_EQ(frames.width, 2);
    EXPECT_EQ(frames.bytes, 16);
    EXPECT_EQ(frames.lastFrame(), std::vector<uint8_t>(16, 0x7f));
    wgc.setCallBack(nullptr);
    EXPECT_EQ(wgc.startCapture(0, 15, 0), 0);
    EXPECT_EQ(frames.frames(), 1);
    EXPECT_EQ(wgc.captureFrame(), 0);
    EXPECT_EQ(TalvoxWgc("/nonexistent").stopCapture(), -1);
    unsetenv("FAKE_ORBENTI");
}

namespace {

// The system's manager without a display.
class NoDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const char *d = std::getenv("DISPLAY"))
            saved_ = d;
        unsetenv("DISPLAY");
    }
    void TearDown() override
    {
        if (!saved_.empty())
            setenv("DISPLAY", saved_.c_str(), 1);
    }
    std::string saved_;
};

} // namespace

TEST_F(NoDisplay, KeyThreeDeliversTheMovingTestPattern)
{
    std::unique_ptr<TalvoxMgr> m(createDesktopCaptureMgr());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->startCapture(1, 0, 15, 0), -1); // no Windows Graphics Capture here
    EXPECT_EQ(m->startCapture(2, 0, 15, 0), -1); // no magnifier
    ASSERT_EQ(m->startCapture(3, 0, 30, 0), 0);
    Frames frames;
    m->setCallBack(&frames);
    ASSERT_TRUE(frames.waitFor(2));
    const std::vector<uint8_t> first = frames.lastFrame();
    ASSERT_TRUE(frames.waitFor(frames.frames() + 1));
    const std::vector<uint8_t> second = frames.lastFrame();
    EXPECT_NE(second, first); // it moves
    ASSERT_EQ(second.size(), 1280u * 720 * 4);
    EXPECT_EQ(second[3], 255);

    ASSERT_EQ(m->stopCapture(), 0);
    EXPECT_EQ(frames.width, 1280); // no delivery runs once stopCapture has returned
    EXPECT_EQ(frames.height, 720);
    EXPECT_EQ(frames.bytes, 1280 * 720 * 4);
    const int stopped = frames.frames();
    EXPECT_EQ(m->captureFrame(), 0); // on request, on this thread, also when stopped
    EXPECT_EQ(frames.frames(), stopped + 1);
    m->setCallBack(nullptr);
    frames.close();
    EXPECT_EQ(m->captureFrame(), 0);
    EXPECT_EQ(frames.late, 0);
}

TEST_F(NoDisplay, StartDeliversAFrameAtOnceWhateverTheRate)
{
    for (int fps : {0, 1, 1000}) {
        SCOPED_TRACE(fps);
        ZQDesktopCapturerX11 capturer;
        ASSERT_EQ(capturer.initCapture(), 0);
        EXPECT_FALSE(capturer.usesDisplay());
        EXPECT_EQ(capturer.initCapture(), -1); // once only
        Frames frames;
        capturer.setCallBack(&frames);
        ASSERT_EQ(capturer.startCapture(0, fps, 0), 0);
        ASSERT_TRUE(frames.waitFor(1));
        EXPECT_TRUE(capturer.isCapturing());
        capturer.stopCapture();
        EXPECT_FALSE(capturer.isCapturing());
    }
    ZQDesktopCapturerX11 uninitialised;
    EXPECT_EQ(uninitialised.startCapture(0, 5, 0), -1);
    EXPECT_EQ(uninitialised.captureFrame(), -1);
}

TEST_F(NoDisplay, DestroyingTheManagerWhileCapturingEndsTheCalls)
{
    auto frames = std::make_unique<Frames>();
    {
        std::unique_ptr<TalvoxMgr> m(createDesktopCaptureMgr());
        ASSERT_EQ(m->startCapture(3, 0, 60, 0), 0);
        m->setCallBack(frames.get());
        ASSERT_TRUE(frames->waitFor(1));
    }
    frames->close();
    EXPECT_EQ(frames->late, 0);
    frames.reset(); // a timer still running would now call freed memory
}

// The SDK's user thread starts and requests the share while the engine's worker stops all
// media on a leave indication: the manager is reached from both (checked under TSan).
TEST_F(NoDisplay, AStartAndAStopOnTwoThreadsMeetSafely)
{
    Frames frames;
    std::unique_ptr<TalvoxMgr> m(createDesktopCaptureMgr());
    std::atomic<bool> go{false};
    std::thread user([&] {
        while (!go.load()) {
        }
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(m->startCapture(3, 0, 60, 0), 0);
            m->setCallBack(&frames);
            m->captureFrame();
        }
    });
    std::thread worker([&] {
        while (!go.load()) {
        }
        for (int i = 0; i < 20; ++i)
            if (m->stopCapture() == 0)
                m->setCallBack(nullptr);
    });
    go = true;
    user.join();
    worker.join();
    EXPECT_EQ(m->stopCapture(), 0);
    m->setCallBack(nullptr);
    frames.close();
    EXPECT_EQ(m->captureFrame(), 0);
    EXPECT_EQ(frames.late, 0);
}

// The capturer itself, reached without the manager's lock: starts on two threads at once each
// replace the running timer thread; a second thread started beside the first would end the
// process when its handle is overwritten.
TEST_F(NoDisplay, TwoStartsOnTwoThreadsLeaveOneTimer)
{
    Frames frames;
    ZQDesktopCapturerX11 capturer;
    ASSERT_EQ(capturer.initCapture(), 0);
    capturer.setCallBack(&frames);
    std::atomic<bool> go{false};
    auto starter = [&] {
        while (!go.load()) {
        }
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(capturer.startCapture(0, 60, 0), 0);
    };
    std::thread a(starter);
    std::thread b(starter);
    go = true;
    a.join();
    b.join();
    EXPECT_TRUE(capturer.isCapturing());
    ASSERT_TRUE(frames.waitFor(frames.frames() + 1));
    EXPECT_EQ(capturer.stopCapture(), 0);
    EXPECT_FALSE(capturer.isCapturing());
    capturer.setCallBack(nullptr);
    frames.close();
    EXPECT_EQ(frames.late, 0);
}

TEST(QuistalPattern, MovesWithTheFrameIndex)
{
    const auto a = ZQDesktopCapturerX11::pattern(64, 32, 0);
    const auto b = ZQDesktopCapturerX11::pattern(64, 32, 1);
    ASSERT_EQ(a.size(), 64u * 32 * 4);
    EXPECT_NE(a, b);
    EXPECT_EQ(a, ZQDesktopCapturerX11::pattern(64, 32, 0));
}

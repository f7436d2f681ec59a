// The diagnostic selection thread on a cache of its own: the terminals it
// makes, the role combinations it writes to bind.txt, its end after one test,
// and its thread on a manual clock.

#include "platform/corelib/RApp.h"
#include "platform/corelib/RManualClock.h"
#include "rtcbusiness/meeting/selection/RSelectVideoTestThread.h"
#include "rtcbusiness/meeting/selection/RSelectVideoThreadV4.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Zq;
using namespace Zq::RRtc;

namespace {

constexpr int kMode = 10001;
constexpr uint32_t kOwn = 1;

// The file's words in the GBK code page.
const std::string kBegin = "\xb0\xf3\xb6\xa8\xbf\xaa\xca\xbc";    // 绑定开始
const std::string kSharer = "(\xb9\xb2\xcf\xed";                  // (共享
const std::string kLock = "(\xbd\xb9\xb5\xe3";                    // (焦点
const std::string kSpeaker = "(\xd3\xef\xd2\xf4\xbc\xa4\xc0\xf8"; // (语音激励
const std::string kNone = "(\xd5\xfd\xb3\xa3";                    // (正常
const std::string kLocal = "/\xb1\xbe\xb5\xd8";                   // /本地

std::size_t count(const std::string &text, const std::string &what)
{
    std::size_t n = 0;
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1))
        ++n;
    return n;
}

// Waits, 30 s at most, until pred holds.
template <typename Pred> bool eventually(Pred pred)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::yield();
    }
    return true;
}

class TestThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("selection-test-thread-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
        ::setenv(RApp::appDirEnvName(), m_dir.c_str(), 1);
        ctrl = std::make_unique<RRtcMasterControl>(&cache);
        populate(cache);
    }
    // The own terminal and two others, each with an open camera.
    static void populate(RRazUvodaCache &c)
    {
        c.updateConfActivity(2);
        addTerm(c, kOwn, 501);
        c.updateConfTermIdByType(Zq::eTerminalType_Own, kOwn);
        addTerm(c, 2, 502);
        addTerm(c, 3, 503);
    }
    void TearDown() override
    {
        ctrl.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    static void addTerm(RRazUvodaCache &cache, uint32_t id, int suid)
    {
        RRazUvodaItemState s;
        s.setTerId(id);
        s.setSuid(suid);
        s.setNickName("t" + std::to_string(id));
        s.setOnline(true);
        slothjson::RDevice_t cam;
        cam.type = 1;
        cam.options.id = 0;
        cam.options.state = Zq::Open;
        s.setVideos({cam});
        cache.addItem(RRazUvodaCache::getNewItemId(), s);
    }
    static void layout(RRazUvodaCache &cache, int rects)
    {
        slothjson::RScreens_t screens;
        slothjson::RScreen_t s;
        s.id = 1;
        s.options.id = 1;
        s.options.modeid = kMode;
        screens.screens = {s};
        cache.updateAllScreens(screens);
        RRazUvodaModeBean bean;
        std::map<int, RRenderRect> render;
        LurmontTable::RectSelects selects;
        for (int id = 0; id < rects; ++id) {
            render[id] = RRenderRect(id, {0, 0, 0.5, 0.5}, RRect{0, 0, 640, 360}, 0, 3);
            selects.push_back(RRtcRectSelectBean(id, 5, RTermSrcId(), id == 0, id));
        }
        bean.setRects(render);
        cache.updateVideoModeBean(kMode, bean);
        cache.initRectSelectBeans(kMode, selects);
        cache.updateShowMode({kMode});
    }
    std::string file() const
    {
        std::ifstream in(m_dir / "logs" / "app" / "bind.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The entries of the file, one text each.
    std::vector<std::string> entries() const
    {
        const std::string text = file();
        std::vector<std::string> out;
        for (auto pos = text.find(kBegin); pos != std::string::npos;) {
            const auto next = text.find(kBegin, pos + 1);
            out.push_back(text.substr(pos, next == std::string::npos ? next : next - pos));
            pos = next;
        }
        return out;
    }

    std::filesystem::path m_dir;
    RRazUvodaCache cache;
    std::unique_ptr<RRtcMasterControl> ctrl;
    RManualClock clock{0};
};

} // namespace

TEST(TestThreadRules, ChoosesEverySetOfPositionsInSearchOrder)
{
    using Sets = std::vector<std::vector<std::size_t>>;
    EXPECT_EQ(RSelectVideoTestThread::choose(4, 2),
              (Sets{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}));
    EXPECT_EQ(RSelectVideoTestThread::choose(3, 3), (Sets{{0, 1, 2}}));
    EXPECT_TRUE(RSelectVideoTestThread::choose(2, 3).empty());
    EXPECT_TRUE(RSelectVideoTestThread::choose(3, 0).empty());
    // More positions than a 32-bit mask holds: the last sets reach them.
    const Sets wide = RSelectVideoTestThread::choose(40, 39);
    ASSERT_EQ(wide.size(), 40u);
    EXPECT_EQ(wide.front().back(), 38u);
    EXPECT_EQ(wide.back().front(), 1u);
    EXPECT_EQ(wide.back().back(), 39u);
}

// One test per process: three test terminals replace the others, every
// combination of roles (sharer, lock and speaker held once at most) is
// written, over all sources when the rectangles hold them, else per set of
// as many sources as there are rectangles; then the roles are free again and
// the next pass ends the thread.
TEST_F(TestThreadTest, WalksEveryRoleCombinationOnceAndThenStops)
{
    struct Case
    {
        int rects;
        int combinations;
    };
    // Four sources (own and three test terminals): 1 + 3*4 + 3*12 + 24
    // ways to hand out the three roles; two rectangles: six pairs of 13.
    for (const Case c : {Case{4, 73}, Case{6, 73}, Case{2, 78}}) {
        SCOPED_TRACE(c.rects);
        std::filesystem::remove(m_dir / "logs" / "app" / "bind.txt");
        RRazUvodaCache cache;
        RRtcMasterControl ctrl(&cache);
        populate(cache);
        layout(cache, c.rects);
        RSelectVideoTestThread test(&ctrl, clock);
        test.setRunning();
        EXPECT_TRUE(test.runPass());
        EXPECT_EQ(test.termCount(), 4);
        EXPECT_EQ(test.bindCount(), c.combinations);

        const auto online = cache.selectOnlineTerms();
        ASSERT_EQ(online.size(), 4u);
        std::set<std::string> names;
        for (const auto &s : online)
            names.insert(s.nickName());
        EXPECT_EQ(names, (std::set<std::string>{"t1", "ceshi 0", "ceshi 1", "ceshi 2"}));
        for (const auto role :
             {Zq::eTerminalType_Sharer, Zq::eTerminalType_LockFocus, Zq::eTerminalType_Speaker})
            EXPECT_EQ(cache.selectConfTermIdByType(role), 0u) << role;
        EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Own), kOwn);

        const auto all = entries();
        ASSERT_EQ(all.size(), static_cast<std::size_t>(c.combinations));
        for (const std::string &e : all) {
            // The sharer's content line comes first ("(共享\tT, 31)"), so
            // a remote sharer is the one "(共享" line of its entry.
            EXPECT_LE(count(e, kSharer), 1u) << e;
            EXPECT_LE(count(e, kLock), 1u) << e;
            EXPECT_LE(count(e, kSpeaker), 1u) << e;
            EXPECT_EQ(count(e, kLocal), count(e, "\t1, ")) << e;
        }
        // A remote sharer writes its content source before its camera.
        const auto sharer = std::find_if(all.begin(), all.end(), [](const std::string &e) {
            return e.find(kSharer + "\t") != std::string::npos;
        });
        ASSERT_NE(sharer, all.end());
        const auto content = sharer->find(kSharer + "\t");
        const std::string id =
            sharer->substr(content + kSharer.size() + 1,
                           sharer->find(", 31)", content) - content - kSharer.size() - 1);
        EXPECT_LT(content, sharer->find(kNone + "\t" + id + ", ")) << *sharer;

        // Done: the next pass ends the thread function and disarms.
        EXPECT_FALSE(test.runPass());
        EXPECT_FALSE(test.isRunning());
        EXPECT_EQ(entries().size(), static_cast<std::size_t>(c.combinations));
    }
}

// The terminals it replaces are taken out by their own items: terminals
// that share a suid (none given yet) never take the own terminal with them,
// nor leave one of the others behind.
TEST_F(TestThreadTest, ReplacesOnlyTheOtherTerminalsWhenSuidsRepeat)
{
    RRazUvodaCache cache;
    RRtcMasterControl ctrl(&cache);
    cache.updateConfActivity(2);
    addTerm(cache, kOwn, 0);
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, kOwn);
    addTerm(cache, 2, 0);
    addTerm(cache, 3, 0);
    layout(cache, 4);
    RSelectVideoTestThread test(&ctrl, clock);
    test.setRunning();
    EXPECT_TRUE(test.runPass());
    std::set<std::string> names;
    for (const auto &s : cache.selectOnlineTerms())
        names.insert(s.nickName());
    EXPECT_EQ(names, (std::set<std::string>{"t1", "ceshi 0", "ceshi 1", "ceshi 2"}));
    EXPECT_EQ(cache.termState(kOwn).terId(), kOwn);
}

// Without shown rectangles the pass waits for them and changes nothing; a
// disarmed pass arms itself for the next one; without a cache it waits.
TEST_F(TestThreadTest, WaitsForRectanglesWithoutTouchingTheCache)
{
    RSelectVideoTestThread test(ctrl.get(), clock);
    EXPECT_TRUE(test.runPass());
    EXPECT_TRUE(test.isRunning());
    EXPECT_TRUE(test.runPass());
    EXPECT_EQ(test.termCount(), 0);
    EXPECT_EQ(cache.selectOnlineTerms().size(), 3u);
    EXPECT_TRUE(entries().empty());
    test.setCache(nullptr);
    layout(cache, 2);
    EXPECT_TRUE(test.runPass());
    EXPECT_EQ(test.termCount(), 0);
}

// The thread: the first pass runs the test, the pause comes from the clock,
// the next pass stops it; a later start stops at once. Destroying it in a
// pause cuts the pause short.
TEST_F(TestThreadTest, ThreadRunsTheTestOnceAndEndsItself)
{
    layout(cache, 4);
    {
        RSelectVideoTestThread test(ctrl.get(), clock);
        test.start();
        clock.waitForSleepers(1);
        EXPECT_EQ(test.termCount(), 4);
        EXPECT_EQ(test.bindCount(), 73);
        EXPECT_EQ(clock.requestedSleeps(), std::list<std::int64_t>{10000});
        clock.advance(10000);
        EXPECT_TRUE(eventually([&] { return !test.isRunning(); }));
        test.start();
        EXPECT_TRUE(eventually([&] { return !test.isRunning(); }));
        EXPECT_EQ(clock.requestedSleeps().size(), 1u);
    }
    EXPECT_EQ(entries().size(), 73u);
    // Destroyed while pausing: no advance needed to end it.
    RRazUvodaCache other;
    RRtcMasterControl otherCtrl(&other);
    RSelectVideoTestThread idle(&otherCtrl, clock);
    idle.start();
    clock.waitForSleepers(1);
}

// A long bind.txt is moved aside before a new one is begun.
TEST_F(TestThreadTest, LongFileIsRotated)
{
    const auto dir = m_dir / "logs" / "app";
    std::filesystem::create_directories(dir);
    {
        std::ofstream big(dir / "bind.txt", std::ios::binary);
        big << std::string(4u * 1024u * 1024u, 'x');
    }
    {
        RSelectVideoTestThread test(ctrl.get(), clock);
        EXPECT_EQ(test.filePath(), (dir / "bind.txt").string());
    }
    EXPECT_EQ(std::filesystem::file_size(dir / "bind.txt.1"), 4u * 1024u * 1024u);
    EXPECT_EQ(std::filesystem::file_size(dir / "bind.txt"), 0u);
}

// The counts are read while a pass is in the middle of its file writes: here
// bind.txt is a pipe nobody drains, so the pass stops in a write. The reader
// gets its answer at once; the pass goes on once the pipe is drained.
TEST_F(TestThreadTest, CountsAnswerWhileAPassIsWriting)
{
    const auto path = m_dir / "logs" / "app" / "bind.txt";
    std::filesystem::create_directories(path.parent_path());
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const int pipe = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(pipe, 0);
    layout(cache, 4);
    {
        RSelectVideoTestThread test(ctrl.get(), clock);
        ::fcntl(pipe, F_SETPIPE_SZ, 4096);
        test.start();
        // The pipe holds a few entries of the 73; the pass waits in a write.
        ASSERT_TRUE(eventually([&] { return test.bindCount() > 0; }));
        auto counts = std::async(
            std::launch::async, [&] { return std::make_pair(test.termCount(), test.bindCount()); });
        ASSERT_EQ(counts.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        const auto [terms, bound] = counts.get();
        EXPECT_EQ(terms, 4);
        EXPECT_GT(bound, 0);
        EXPECT_LT(bound, 73);
        std::string drained;
        char buffer[4096];
        EXPECT_TRUE(eventually([&] {
            const ssize_t n = ::read(pipe, buffer, sizeof buffer);
            if (n > 0)
                drained.append(buffer, static_cast<std::size_t>(n));
            return test.bindCount() == 73 && clock.sleepers() == 1;
        }));
        for (ssize_t n = ::read(pipe, buffer, sizeof buffer); n > 0;
             n = ::read(pipe, buffer, sizeof buffer))
            drained.append(buffer, static_cast<std::size_t>(n));
        EXPECT_EQ(count(drained, kBegin), 73u);
    }
    ::close(pipe);
}

// The diagnostic switch of the layout module decides, for the version-4
// selection only, whether the diagnostic thread and the bind log exist; with
// it off (or absent, or not a boolean) nothing of them is made and no
// bind.txt appears. The thread then starts and stops through the selection.
TEST_F(TestThreadTest, DiagnosticSwitchMakesTheThreadAndTheBindLog)
{
    const struct
    {
        const char *version;
        const char *property; // null: no property
        bool enabled;
    } cases[] = {{"v4", nullptr, false}, {"v4", "false", false}, {"v4", "0", false},
                 {"v4", "yes", false},   {"v4", "true", true},   {"v4", "1", true},
                 {"", "true", false},    {"v2", "1", false}};
    const std::filesystem::path bindLog = m_dir / "logs" / "app" / "bind.txt";
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + (c.property ? c.property : "none"));
        std::error_code ec;
        std::filesystem::remove(bindLog, ec);
        slothjson::RAppConfigGroups_t groups;
        slothjson::RAppConfigModule_t layoutModule;
        if (c.property)
            layoutModule.options.options["debug_enabled"] = c.property;
        groups.groups["RTC"].modules["Lurmont"] = layoutModule;
        cache.appConfigTable()->setAppXmlConfig({{"RTCConfig", groups}});
        auto selection = RSelectVideoThread::create(ctrl.get(), c.version);
        ASSERT_NE(selection, nullptr);
        EXPECT_EQ(selection->testThreadIsEnabled(), c.enabled);
        EXPECT_EQ(std::filesystem::exists(bindLog), c.enabled);
        auto *four = dynamic_cast<RSelectVideoThreadV4 *>(selection.get());
        if (four) {
            EXPECT_EQ(four->testThread() != nullptr, c.enabled);
            EXPECT_EQ(four->hasBindLog(), c.enabled);
        }
        EXPECT_FALSE(selection->testThreadIsRunning());
        selection->startTestThread();
        EXPECT_EQ(selection->testThreadIsRunning(), c.enabled);
        // (A stop before the thread's first pass is undone by that pass:
        // the running state after a stop is not asserted.)
        selection->stopTestThread();
    }
}

// The bind log is appended to: what an earlier run wrote stays.
TEST_F(TestThreadTest, BindLogKeepsEarlierText)
{
    const std::filesystem::path bindLog = m_dir / "logs" / "app" / "bind.txt";
    std::filesystem::create_directories(bindLog.parent_path());
    {
        std::ofstream earlier(bindLog, std::ios::binary);
        earlier << "earlier run\n";
    }
    slothjson::RAppConfigGroups_t groups;
    groups.groups["RTC"].modules["Lurmont"].options.options["debug_enabled"] = "true";
    cache.appConfigTable()->setAppXmlConfig({{"RTCConfig", groups}});
    auto selection = RSelectVideoThread::create(ctrl.get(), "v4");
    ASSERT_TRUE(dynamic_cast<RSelectVideoThreadV4 *>(selection.get())->hasBindLog());
    selection.reset();
    EXPECT_EQ(count(file(), "earlier run\n"), 1u);
}

// The version-4 selection's bind log lies in the extended log folder when
// there is one, else in the application folder, and its polling log beside
// it; the diagnostic thread writes the bind log, and the process holds one
// handle on it, not one per object.
TEST_F(TestThreadTest, BindLogIsOneHandleInTheLogFolder)
{
    const auto handlesOn = [](const std::filesystem::path &file) {
        std::size_t n = 0;
        std::error_code ec;
        const auto target = std::filesystem::weakly_canonical(file, ec);
        for (const auto &fd : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
            std::error_code linkEc;
            const auto linked = std::filesystem::read_symlink(fd.path(), linkEc);
            if (!linkEc && linked == target)
                ++n;
        }
        return n;
    };
    slothjson::RAppConfigGroups_t groups;
    groups.groups["RTC"].modules["Lurmont"].options.options["debug_enabled"] = "true";
    cache.appConfigTable()->setAppXmlConfig({{"RTCConfig", groups}});
    const std::filesystem::path inApp = m_dir / "logs" / "app" / "bind.txt";
    const std::filesystem::path logFolder = m_dir / "log-folder";
    const std::filesystem::path inLogFolder = logFolder / "logs" / "app" / "bind.txt";
    for (const bool withLogFolder : {false, true}) {
        SCOPED_TRACE(withLogFolder ? "log folder" : "application folder");
        std::error_code ec;
        std::filesystem::remove(inApp, ec);
        std::filesystem::remove(inLogFolder, ec);
        RApp::setLogDirEx(withLogFolder ? logFolder.string() : std::string());
        const std::filesystem::path expected = withLogFolder ? inLogFolder : inApp;
        const std::filesystem::path other = withLogFolder ? inApp : inLogFolder;
        auto selection = RSelectVideoThread::create(ctrl.get(), "v4");
        auto *four = dynamic_cast<RSelectVideoThreadV4 *>(selection.get());
        ASSERT_NE(four, nullptr);
        ASSERT_NE(four->testThread(), nullptr);
        EXPECT_TRUE(four->hasBindLog());
        EXPECT_EQ(std::filesystem::path(four->testThread()->filePath()), expected);
        EXPECT_TRUE(std::filesystem::exists(expected));
        EXPECT_FALSE(std::filesystem::exists(other));
        EXPECT_EQ(handlesOn(expected), 1u);
        EXPECT_TRUE(std::filesystem::exists(expected.parent_path() / "polling.txt"));
        selection.reset();
        EXPECT_EQ(handlesOn(expected), 0u);
    }
    RApp::setLogDirEx(std::string());
}

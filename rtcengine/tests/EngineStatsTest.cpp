// Media statistics of a joined meeting: the statistics thread reports the
// media SDK's status to the observer once per period, in the observer's
// order, on a clock the test moves.

#include "rtcengine/managers/ZQMediaStatsObserver.h"
#include "rtcengine/tests/EngineSceneFixture.h"

#include "platform/webrtckit/tsk_debug.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <thread>

using namespace scenes;

namespace {

// Writes down the callbacks of the first report as text lines and counts the reports.
// onVideoRecvBweStats, the last callback of a report, ends a period; from then on add() drops what
// it gets, so lines() stays the same however many reports follow. The callbacks come while the
// test reads, hence the lock around both fields.
class StatsJournal : public ZQMediaStatsObserver
{
public:
    void onVideoSendStats(ZQStreamType t, ZQVideoSendStats &s) override
    {
        add("videoSend(" + std::to_string(t) + "," + std::to_string(s.width) + ")");
    }
    void onVideoSendStatsDone(ZQVideoSendStats &s) override
    {
        add("videoSendDone(" + std::to_string(s.width) + ")");
    }
    void onVideoRecvStats(const std::list<ZQVideoRecvStats> &l) override
    {
        add("videoRecv(" + std::to_string(l.size()) + ")");
    }
    void onVideoRecvStreamStats(ZQVideoRecvStats &s) override
    {
        add("videoRecvStream(" + std::to_string(s.userId) + ")");
    }
    void onAudioSendStats(const ZQAudioSendStats &s) override
    {
        add("audioSend(" + std::to_string(s.codecType) + "," + std::to_string(s.sampleRate) + ")");
    }
    void onAudioRecvStatsList(const std::list<ZQAudioRecvStats> &l) override
    {
        add("audioRecvList(" + std::to_string(l.size()) + ")");
    }
    void onAudioRecvStats(const ZQAudioRecvStats &s) override
    {
        add("audioRecv(" + std::to_string(s.userid) + "," + std::to_string(s.recCodecChs) + ")");
    }
    void onScreenSendStats(const ZQScreenSendStats &) override { add("screenSend"); }
    void onScreenRecvStats(const ZQScreenRecvStats &) override { add("screenRecv"); }
    void onVideoSendBweStats(const ZQVideoSendBweStats &s) override
    {
        add("sendBwe(" + std::to_string(s.estimate) + ")");
    }
    void onVideoRecvBweStats(const ZQVideoRecvBweStats &) override
    {
        // The order matters twice: add() takes m_ itself and std::mutex is not recursive, so it
        // runs before the guard; and it must run while periods_ is still 0, or the first report
        // would lose its recvBwe line.
        add("recvBwe");
        std::lock_guard<std::mutex> g(m_);
        ++periods_;
        cv_.notify_all();
    }

    // Counts from construction, not from the call: waitPeriods(2) returns at once when two reports
    // have already ended. After ten seconds it gives up with false, so a missing report fails the
    // test.
    bool waitPeriods(int n)
    {
        std::unique_lock<std::mutex> lock(m_);
        return cv_.wait_for(lock, 10s, [&] { return periods_ >= n; });
    }
    std::vector<std::string> lines()
    {
        std::lock_guard<std::mutex> g(m_);
        return lines_;
    }
    int periods()
    {
        std::lock_guard<std::mutex> g(m_);
        return periods_;
    }

private:
    void add(const std::string &l)
    {
        std::lock_guard<std::mutex> g(m_);
        if (periods_ == 0)
            lines_.push_back(l);
    }
    std::mutex m_;
    std::condition_variable cv_;
    std::vector<std::string> lines_;
    int periods_ = 0;
};

// A meeting whose statistics thread checks at once and whose clock the test
// moves, and the join that gives it a peer (bob, 6001) to report on.
struct StatsMeeting
{
    // With a wait of 1 ms between checks, a report hangs on `now` and hardly on real time. The
    // clock lambda holds `this`, so the object must stay where it was built. A meeting that is not
    // ready is left alone; the test's own assert on ready() reports it.
    StatsMeeting()
    {
        if (!m.ready())
            return;
        m.wc->SetMillisecondClock([this] { return now.load(); });
        m.wc->SetMediaStatsWaitMilliseconds(1);
    }
    // A failing ASSERT returns from this method only, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void joinWithBob()
    {
        joinAndAdmit(m);
        m.mc->addBot(6001, "bob");
        ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
        ASSERT_TRUE(m.settle());
    }
    // Before the meeting, whose clock reads it until the meeting is gone.
    std::atomic<int64_t> now{1000000};
    Meeting m;
};

} // namespace

TEST(EngineStats, StatisticsArriveOncePerPeriodInTheObserversOrder)
{
    StatsMeeting s;
    Meeting &m = s.m;
    ASSERT_TRUE(m.ready());
    std::atomic<int64_t> &now = s.now;
    StatsJournal stats;
    m.wc->SetMediaStatsObserver(&stats);
    EXPECT_EQ(m.engine->startMediaStats(), -4) << "only in a conference";
    ASSERT_NO_FATAL_FAILURE(s.joinWithBob());
    EXPECT_EQ(m.wc->EnableRecvStreamInfoIndication(-1), -1);
    ASSERT_EQ(m.engine->startMediaStats(), 0);
    ASSERT_EQ(m.engine->startMediaStats(), -1) << "a second start is refused, one thread";
    // The first report comes at the first check.
    ASSERT_TRUE(stats.waitPeriods(1));
    // Two received audio streams give two audioRecv lines, then one list line with their count, 2.
    // videoRecv(0) is an empty list, reported all the same, with no videoRecvStream line. The
    // three sent video streams come by rising type, and videoSendDone follows once with the last
    // width, 1920.
    EXPECT_EQ(stats.lines(), (std::vector<std::string>{
                                 "audioRecv(6001,5)",
                                 // the mixed audio (4095) is no terminal: user 0
                                 "audioRecv(0,5)",
                                 "audioRecvList(2)",
                                 "videoRecv(0)",
                                 "screenRecv",
                                 "audioSend(5,48000)",
                                 "videoSend(0,480)",
                                 "videoSend(1,960)",
                                 "videoSend(2,1920)",
                                 "videoSendDone(1920)",
                                 "screenSend",
                                 "sendBwe(4000)",
                                 "recvBwe",
                             }));
    // Each period of the clock gives one more report.
    now += 4000;
    // The clock moves again only after this report was seen; two steps taken at once could look
    // like one to the thread.
    ASSERT_TRUE(stats.waitPeriods(2));
    now += 4000;
    ASSERT_TRUE(stats.waitPeriods(3));
    ASSERT_EQ(m.engine->stopMediaStats(), 0);
    EXPECT_FALSE(m.wc->HasMediaStatsTimer());
    const int after = stats.periods();
    // Ten of the 4000 ms steps above: a thread still at work would find a report due at its next
    // check.
    now += 40000;
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(stats.periods(), after) << "no report once stopped";
    // Leaving the conference deletes the statistics thread.
    ASSERT_EQ(m.engine->startMediaStats(), 0);
    EXPECT_TRUE(m.wc->HasMediaStatsTimer());
    ASSERT_EQ(m.engine->leaveChannel(), 0);
    EXPECT_FALSE(m.wc->HasMediaStatsTimer());
    // The journal is declared after the meeting and so destroyed before it; the engine must not
    // keep the pointer.
    m.wc->SetMediaStatsObserver(nullptr);
}

namespace {

// An observer whose first report holds until the test lets it go, and a
// journal of the order in which that report and a removal of the observer
// from another thread end.
class HeldObserver : public StatsJournal
{
public:
    // Replaces the base's method, so no audioRecv line is written here. cv_.wait gives up m_ while
    // the report is held, which lets note() and release() run on other threads. "report ended" is
    // pushed under the lock as the last act before returning.
    void onAudioRecvStats(const ZQAudioRecvStats &) override
    {
        std::unique_lock<std::mutex> lock(m_);
        // Only the first call holds; a call for the next audio stream of the same report must
        // return at once.
        if (held_)
            return;
        held_ = true;
        entered_ = true;
        cv_.notify_all();
        cv_.wait(lock, [&] { return released_; });
        order_.push_back("report ended");
    }
    void waitEntered()
    {
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait(lock, [&] { return entered_; });
    }
    void release()
    {
        std::lock_guard<std::mutex> g(m_);
        released_ = true;
        cv_.notify_all();
    }
    void note(const std::string &what)
    {
        std::lock_guard<std::mutex> g(m_);
        order_.push_back(what);
        cv_.notify_all();
    }
    void waitNoted(const std::string &what)
    {
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait(lock,
                 [&] { return std::find(order_.begin(), order_.end(), what) != order_.end(); });
    }
    std::vector<std::string> order()
    {
        std::lock_guard<std::mutex> g(m_);
        return order_;
    }

private:
    // Separate from the base's m_ and cv_, which are private there and go on guarding the base's
    // lines and count.
    std::mutex m_;
    std::condition_variable cv_;
    bool held_ = false;
    bool entered_ = false;
    bool released_ = false;
    std::vector<std::string> order_;
};

} // namespace

// The application may delete its observer once it has removed it: the
// removal waits for a report in progress, which then is the last call.
TEST(EngineStats, RemovingTheObserverWaitsForTheReportInProgress)
{
    StatsMeeting s;
    Meeting &m = s.m;
    ASSERT_TRUE(m.ready());
    HeldObserver held;
    m.wc->SetMediaStatsObserver(&held);
    ASSERT_NO_FATAL_FAILURE(s.joinWithBob());
    ASSERT_EQ(m.engine->startMediaStats(), 0);
    // From here on a report is known to be in progress, so the removal has something to wait for.
    held.waitEntered();
    std::thread remover([&] {
        held.note("removal called");
        m.engine->setMediaStatsObserver(nullptr);
        held.note("removal returned");
    });
    // This note must be in before release(). That fixes the first two entries, as "report ended"
    // can only be pushed after the release.
    held.waitNoted("removal called");
    held.release();
    remover.join();
    EXPECT_EQ(held.order(),
              (std::vector<std::string>{"removal called", "report ended", "removal returned"}));
    ASSERT_EQ(m.engine->stopMediaStats(), 0);
}

namespace {

// At file level because the log callback is a plain function pointer and cannot carry an object
// along.
std::mutex s_statsLogLock;
std::vector<std::string> s_statsLog;

// Collects formatted log lines from whichever thread logs. A line longer than 1023 characters is
// cut, which does not disturb a test that compares only beginnings.
int takeStatsLogLine(const void *, const char *format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::lock_guard<std::mutex> g(s_statsLogLock);
    s_statsLog.emplace_back(text);
    return 0;
}

} // namespace

TEST(EngineStats, EachReportIsWrittenToTheLog)
{
    StatsMeeting s;
    Meeting &m = s.m;
    ASSERT_TRUE(m.ready());
    StatsJournal stats;
    m.wc->SetMediaStatsObserver(&stats);
    ASSERT_NO_FATAL_FAILURE(s.joinWithBob());
    // Level and callback belong to the whole process, so both are kept here and put back after the
    // stop; otherwise later tests would still log into s_statsLog.
    const int level = tsk_debug_get_level();
    const tsk_debug_f kept = tsk_debug_get_info_cb();
    tsk_debug_set_level(DEBUG_LEVEL_INFO);
    {
        std::lock_guard<std::mutex> g(s_statsLogLock);
        s_statsLog.clear();
    }
    tsk_debug_set_info_cb(&takeStatsLogLine);
    ASSERT_EQ(m.engine->startMediaStats(), 0);
    ASSERT_TRUE(stats.waitPeriods(1));
    ASSERT_EQ(m.engine->stopMediaStats(), 0);
    tsk_debug_set_info_cb(kept);
    tsk_debug_set_level(level);
    std::vector<std::string> lines;
    {
        std::lock_guard<std::mutex> g(s_statsLogLock);
        lines = s_statsLog;
    }
    // In the order of the report.
    const std::vector<std::string> wanted = {
        "*INFO:  Recv audio  (opus)",
        "*INFO:  Recv datashare (userId:0 codecType:1)(recvBitrate:0 loseRate:",
        "*INFO: conference->m_pMediaStatObserver->onAudioSendStats SendAudioStatsInfo start\n",
        "*INFO: conference->m_pMediaStatObserver->onAudioSendStats SendAudioStatsInfo end\n",
        "*INFO:  Send video  (codecType:1)(L framerate:",
    };
    auto at = lines.begin();
    for (const std::string &want : wanted) {
        // A prefix test (rfind at position 0), since measured values follow some of the wanted
        // texts. The search starts behind the previous match, so other log lines may stand
        // between, but the order must hold.
        at = std::find_if(at, lines.end(),
                          [&want](const std::string &l) { return l.rfind(want, 0) == 0; });
        EXPECT_NE(at, lines.end()) << "missing or out of order: " << want;
        if (at == lines.end())
            break;
        ++at;
    }
    m.wc->SetMediaStatsObserver(nullptr);
}

// The media statistics over the real library and engine on the loopback
// call with the two camera peers of the scene: once the main window's video
// area asks for the peers' streams and the statistics are switched on, the
// installed observer hears of the three layers the user sends, his audio,
// the bandwidth estimates and one received stream per peer, named as the
// peer is named in the room. Switching them off ends the reports.
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"
#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"
#include "rtcbusiness/shared/components/RMediaStatsObserver.h"
#include "testsupport/HttpServer.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>

using rudvane::RResult;
using testsupport::HttpServer;

namespace {

// What the library reported last of each kind; called on its statistics
// thread, read by the test's.
class StatsRecorder : public rudvane::RMediaStatsObserver
{
public:
    struct Seen
    {
        std::map<int, rudvane::RVideoSendStats> sent;
        std::map<int64_t, rudvane::RVideoRecvStats> received;
        std::map<int64_t, rudvane::RAudioRecvStats> audioReceived;
        rudvane::RAudioSendStats audioSent;
        int64_t uplink = -1;
        int64_t downlink = -1;
        int reports = 0;
    };

    void onVideoSendStats(rudvane::RStreamType type, rudvane::RVideoSendStats &stats) override
    {
        change([&](Seen &s) { s.sent[type] = stats; });
    }
    void onVideoRecvStats(const std::list<rudvane::RVideoRecvStats> &stats) override
    {
        change([&](Seen &s) {
            s.received.clear();
            for (const auto &r : stats)
                s.received[r.userId] = r;
        });
    }
    void onAudioSendStats(const rudvane::RAudioSendStats &stats) override
    {
        change([&](Seen &s) { s.audioSent = stats; });
    }
    void onAudioRecvStats(const rudvane::RAudioRecvStats &stats) override
    {
        change([&](Seen &s) { s.audioReceived[stats.userId] = stats; });
    }
    void onVideoSendBweStats(rudvane::RVideoSendBweStats &stats) override
    {
        change([&](Seen &s) { s.uplink = stats.bandwidth; });
    }
    void onVideoRecvBweStats(rudvane::RVideoRecvBweStats &stats) override
    {
        change([&](Seen &s) {
            s.downlink = stats.bandwidth;
            ++s.reports; // the last report of a period
        });
    }

    Seen seen() const
    {
        Zq::RMutexLocker hold(m_lock);
        return m_seen;
    }
    // Waits for a report after which done holds (an event, not a time).
    bool waitFor(const std::function<bool(const Seen &)> &done)
    {
        Zq::RUniqueLock lock(m_lock);
        return lock.wait_for(m_changed, std::chrono::seconds(30),
                             [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return done(m_seen); });
    }

private:
    void change(const std::function<void(Seen &)> &f)
    {
        Zq::RMutexLocker hold(m_lock);
        f(m_seen);
        m_changed.notify_all();
    }

    mutable Zq::RMutex m_lock;
    std::condition_variable m_changed;
    Seen m_seen ZQ_GUARDED_BY(m_lock);
};

class StatsLoopback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            facadetest::serveLoopbackJoin(m_dir, m_server, facadetest::loopbackJoinAnswer()));
        ASSERT_NO_FATAL_FAILURE(facadetest::selectCameraSubscribingLayout(m_dir));
        ::setenv("QUENLOR_LOOPBACK_SCENE", QUENLOR_LOOPBACK_SCENE, 1);
        ASSERT_NO_FATAL_FAILURE(facadetest::initLoopbackFacade(facade, m_dir, m_server, &room));
    }
    void TearDown() override
    {
        if (facade)
            facade->getRoomControlMgr()->setMediaStatsObserver(nullptr);
        destroyCorvendEngine();
        ::unsetenv("QUENLOR_LOOPBACK_SCENE");
        ::unsetenv("QUENLOR_APP_DIR");
    }
    // Joins, and shows the main window's video area as the screen-control
    // presenter does, so the peers' streams are asked for.
    void joinWithVideoArea()
    {
        rudvane::RRoomConfiguration config;
        config.userId = 5001;
        config.userName = "me";
        config.domains = m_server.baseUrl();
        ASSERT_TRUE(facade->joinRoom("token", "8001", config).bSuccess);
        ASSERT_TRUE(room.waitFor("join"));
        ASSERT_TRUE(room.last("join").result.bSuccess);
        ASSERT_TRUE(room.waitFor("userList"));
        rudvane::RVideoStreamMgr *streams = facade->getVideoStreamMgr();
        rudvane::RScreenSetting screen;
        screen.screenId = 0;
        screen.visible = true;
        ASSERT_TRUE(streams->setScreens({screen}).bSuccess);
        ASSERT_TRUE(streams->screensFinished().bSuccess);
        rudvane::RRtcLayoutInfo area;
        area.modeId = 10001;
        area.pri = 0;
        area.width = 1186;
        area.height = 700;
        ASSERT_TRUE(streams->setGeometry(area).bSuccess);
    }

    // Out of the room before the library goes, so that its threads have
    // nothing of the meeting left to do.
    void leave()
    {
        ASSERT_TRUE(facade->leaveRoom().bSuccess);
        ASSERT_TRUE(room.waitFor("leave"));
    }

    QTemporaryDir m_dir;
    HttpServer m_server{HttpServer::Mode::Https};
    facadetest::RecordingRoom room;
    rudvane::RRazUvodaEngine *facade = nullptr;
};

} // namespace

TEST_F(StatsLoopback, TheOwnAndThePeersStreamsAreReportedWhileSwitchedOn)
{
    rudvane::RRoomControlMgr *mgr = facade->getRoomControlMgr();
    StatsRecorder stats;
    ASSERT_TRUE(mgr->setMediaStatsObserver(&stats).bSuccess);
    // Outside a meeting the engine has nothing to report.
    const RResult early = mgr->startMediaStats();
    EXPECT_FALSE(early.bSuccess);
    EXPECT_EQ(early.strErrorReason, "startMediaStats fail");

    joinWithVideoArea();
    const RResult on = mgr->startMediaStats();
    ASSERT_TRUE(on.bSuccess) << on.iErrorCode << " " << on.strErrorReason;
    // Within a period the received streams come first and the bandwidth
    // estimates last.
    ASSERT_TRUE(stats.waitFor([](const StatsRecorder::Seen &s) {
        // The rates are counted between two periods: the first report of
        // a stream may still have none.
        const auto counted = [&s](int64_t user) {
            const auto it = s.received.find(user);
            return it != s.received.end() && it->second.frameRate > 0;
        };
        return counted(9001) && counted(9002) && s.sent.size() == 3 && s.downlink >= 0;
    })) << stats.seen().received.size()
        << " received streams reported";

    const StatsRecorder::Seen seen = stats.seen();
    EXPECT_EQ(seen.received.at(9001).name, "Ada Loopback");
    EXPECT_EQ(seen.received.at(9002).name, "Bo Loopback");
    for (const auto &[user, r] : seen.received) {
        SCOPED_TRACE(user);
        EXPECT_GT(r.width, 0);
        EXPECT_GT(r.height, 0);
        EXPECT_GT(r.frameRate, 0);
        EXPECT_GT(r.bitrate, 0);
        EXPECT_EQ(r.codecType, 1);
        EXPECT_LE(r.packetLossRate, 100u);
    }
    // The three layers the user sends, smallest first.
    ASSERT_EQ(seen.sent.size(), 3u);
    EXPECT_LE(seen.sent.at(0).height, seen.sent.at(1).height);
    EXPECT_LE(seen.sent.at(1).height, seen.sent.at(2).height);
    EXPECT_EQ(seen.audioSent.codecType, 5);
    EXPECT_GT(seen.audioSent.sampleRate, 0);
    EXPECT_GT(seen.uplink, 0);
    EXPECT_GT(seen.downlink, 0);

    // Switched off, a second switch-off is refused and no report follows a
    // further one of the engine's periods.
    const RResult off = mgr->stopMediaStats();
    EXPECT_TRUE(off.bSuccess) << off.iErrorCode << " " << off.strErrorReason;
    const RResult again = mgr->stopMediaStats();
    EXPECT_FALSE(again.bSuccess);
    EXPECT_EQ(again.strErrorReason, "stopMediaStats fail");
    // Taken away, the observer hears nothing more and may go.
    ASSERT_TRUE(mgr->setMediaStatsObserver(nullptr).bSuccess);
    leave();
}

// An observer taken away while the statistics run hears nothing more from
// the moment the next one is installed (a report in progress is waited
// for); the engine's reports go on and reach the next observer.
TEST_F(StatsLoopback, ARemovedObserverHearsNothingMore)
{
    rudvane::RRoomControlMgr *mgr = facade->getRoomControlMgr();
    StatsRecorder first;
    StatsRecorder second;
    ASSERT_TRUE(mgr->setMediaStatsObserver(&first).bSuccess);
    joinWithVideoArea();
    ASSERT_TRUE(mgr->startMediaStats().bSuccess);
    ASSERT_TRUE(first.waitFor([](const StatsRecorder::Seen &s) { return s.reports >= 1; }));
    ASSERT_TRUE(mgr->setMediaStatsObserver(&second).bSuccess);
    const StatsRecorder::Seen heard = first.seen();
    ASSERT_TRUE(second.waitFor([](const StatsRecorder::Seen &s) { return s.reports >= 2; }));
    EXPECT_EQ(first.seen().reports, heard.reports);
    EXPECT_EQ(first.seen().sent.size(), heard.sent.size());
    EXPECT_TRUE(mgr->stopMediaStats().bSuccess);
    ASSERT_TRUE(mgr->setMediaStatsObserver(nullptr).bSuccess);
    leave();
}

// The video selection over the real library on the loopback call: the
// library joins a room with two camera peers through the local HTTPS
// service, the main window's screen is shown and its video area sized, the
// version-3 mode manager lays it out, and the selection binds the peers to
// its rectangles with their cameras open, so its requests ask for their
// streams. With the version-4 selection configured, the requests become the
// engine's subscriptions and each peer's frames reach the library's stream
// callback in its colour.
#include "platform/mediasdk/EmvarinLoopback.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RVideoStreamCallBack.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"
#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"
#include "rtcbusiness/meeting/selection/RSelectStepLog.h"
#include "rtcbusiness/meeting/selection/RSelectVideoThread.h"
#include "rtcbusiness/meeting/selection/RSelectVideoThreadV4.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "testsupport/HttpServer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

using testsupport::HttpServer;
using Zq::RRtc::RRtcModeRectSelect;
using Zq::RRtc::RSelectVideoThread;

namespace {

// The suid of each terminal the selection bound, with its rectangle.
std::map<int, RRtcModeRectSelect> boundBySuid(Zq::RRtc::RRazUvodaCache &cache,
                                              const RSelectVideoThread &selection)
{
    std::map<int, RRtcModeRectSelect> out;
    for (const RRtcModeRectSelect &s : selection.bindResult()) {
        const std::uint32_t term = s.rectSelectBean().termId().terId();
        if (term != 0)
            out.emplace(cache.termState(term).suid(), s);
    }
    return out;
}

// The centre pixel's Y, U and V of the last frame of each user, as the
// library's stream callback hands them over on the engine's thread.
class FrameRecorder : public rudvane::RVideoStreamCallBack
{
public:
    using Yuv = std::tuple<int, int, int>;
    void onUserVideoStream(uint64_t userId, int, rudvane::RMediaData data,
                           const rudvane::RMediaFormat &format) override
    {
        if (!data.y || !data.u || !data.v || format.width <= 1 || format.height <= 1)
            return;
        const int x = format.width / 2;
        const int y = format.height / 2;
        const Yuv yuv{data.y[y * data.yValue + x], data.u[(y / 2) * data.uValue + x / 2],
                      data.v[(y / 2) * data.vValue + x / 2]};
        std::lock_guard<std::mutex> hold(m_lock);
        m_last[userId] = yuv;
    }
    std::map<uint64_t, Yuv> last() const
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_last;
    }

private:
    mutable std::mutex m_lock;
    std::map<uint64_t, Yuv> m_last;
};

FrameRecorder::Yuv yuvOf(std::uint32_t rgb)
{
    std::uint8_t y = 0, u = 0, v = 0;
    emvarin::colourToYuv(rgb, y, u, v);
    return {y, u, v};
}

} // namespace

// The configured selection version: none (the standard selection) or "v4".
class SelectionLoopback : public ::testing::TestWithParam<const char *>
{
};

TEST_P(SelectionLoopback, ThePeersAreBoundWithTheirCamerasOpenAndTheirStreamsAskedFor)
{
    const std::string version = GetParam();
    QTemporaryDir dir;
    HttpServer server{HttpServer::Mode::Https};
    ASSERT_NO_FATAL_FAILURE(
        facadetest::serveLoopbackJoin(dir, server, facadetest::loopbackJoinAnswer()));
    if (!version.empty()) {
        ASSERT_NO_FATAL_FAILURE(facadetest::selectLayoutVersion(dir, version));
    }
    ::setenv("QUENLOR_LOOPBACK_SCENE", QUENLOR_LOOPBACK_SCENE, 1);

    rudvane::RRazUvodaEngine *facade = createCorvendEngine();
    rudvane::RInitInfo info;
    info.appId = "app";
    info.domains = server.baseUrl();
    info.logDir = dir.filePath("logs").toStdString();
    info.token = "probe-token";
    info.userId = 5001;
    ASSERT_TRUE(facade->init(info).bSuccess);
    facadetest::RecordingRoom room;
    facade->getRoomControlMgr()->setCallBack(&room);
    rudvane::RRoomConfiguration config;
    config.userId = 5001;
    config.userName = "me";
    config.domains = server.baseUrl();
    ASSERT_TRUE(facade->joinRoom("token", "8001", config).bSuccess);
    ASSERT_TRUE(room.waitFor("join"));
    ASSERT_TRUE(room.last("join").result.bSuccess);

    // The terminal list arrives; then the main window's screen is shown and
    // its video area sized, as the screen-control presenter reports them.
    ASSERT_TRUE(room.waitFor("userList"));
    rudvane::RVideoStreamMgr *streams = facade->getVideoStreamMgr();
    FrameRecorder frames;
    streams->setCallBack(&frames);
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

    Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    ASSERT_NE(ctrl, nullptr);
    auto *selection = dynamic_cast<RSelectVideoThread *>(ctrl->getVideoThread());
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(dynamic_cast<Zq::RRtc::RSelectVideoThreadV4 *>(selection) != nullptr,
              version == "v4");
    Zq::RRtc::RRazUvodaCache *cache = ctrl->cache();
    ASSERT_NE(cache, nullptr);
    // The selection's own thread binds the user and both peers to the main
    // display's rectangles.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto bound = boundBySuid(*cache, *selection);
            return bound.count(5001) && bound.count(9001) && bound.count(9002);
        },
        30000))
        << "the selection bound " << selection->bindResult().size() << " rectangles";
    const auto bound = boundBySuid(*cache, *selection);
    for (int peer : {9001, 9002}) {
        SCOPED_TRACE(peer);
        const auto it = bound.find(peer);
        ASSERT_NE(it, bound.end());
        EXPECT_EQ(static_cast<int>(it->second.mode()), 10001);
        EXPECT_GT(it->second.rect().width, 0);
        // The peer's camera is open in the cache (the terminal list carries
        // its sources), so the request for its primary video names a
        // stream class, not the closing 0.
        const std::uint32_t term = it->second.rectSelectBean().termId().terId();
        const Zq::RRazUvodaItemState state = cache->termState(term);
        ASSERT_GE(state.selectPrimryVideoId(), 0);
        EXPECT_EQ(state.videoState(state.selectPrimryVideoId()), Zq::Open);
        Zq::RRtc::RRazUvodaSelectBean wanted;
        wanted.setWidth(static_cast<std::uint32_t>(it->second.rect().width));
        wanted.setHeight(static_cast<std::uint32_t>(it->second.rect().height));
        const auto request = RSelectVideoThread::makeSelectVideoParame(
            Zq::RRtc::RTermSrcId(term, state.selectPrimryVideoId(), 0), wanted, state, 14);
        EXPECT_GT(request.video_type, 0);
    }

    if (version == "v4") {
        // The subscriptions open the peers' streams: each one's frames
        // arrive in the colour its camera sends.
        const std::map<uint64_t, FrameRecorder::Yuv> wanted{{9001, yuvOf(0xd04040)},
                                                            {9002, yuvOf(0x4060d0)}};
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const auto seen = frames.last();
                for (const auto &[suid, yuv] : wanted) {
                    const auto it = seen.find(suid);
                    if (it == seen.end() || it->second != yuv)
                        return false;
                }
                return true;
            },
            30000))
            << "frames of " << frames.last().size() << " users arrived";
    }

    streams->setCallBack(nullptr);
    destroyCorvendEngine();
    ::unsetenv("QUENLOR_LOOPBACK_SCENE");
    ::unsetenv("QUENLOR_APP_DIR");
}

INSTANTIATE_TEST_SUITE_P(Versions, SelectionLoopback, ::testing::Values("", "v4"));

namespace {

// The lines of a file.
std::vector<std::string> linesOf(const std::string &path)
{
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

std::size_t layoutLines(const std::vector<std::string> &lines)
{
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [](const std::string &l) {
            return l.find("\tSetScreenZQLayout::layouteType:") != std::string::npos;
        }));
}

} // namespace

// The chair of a loopback meeting puts it into chair mode and imposes a
// layout: the mode manager hands it to the engine and the selection's step
// log gets its line. Once the meeting is left nothing is handed any more and
// the log gets no further line.
TEST(SelectionStepLog, LayoutsTheChairHandsToTheEngineAreWrittenUntilTheMeetingIsLeft)
{
    QTemporaryDir dir;
    HttpServer server{HttpServer::Mode::Https};
    ASSERT_NO_FATAL_FAILURE(
        facadetest::serveLoopbackJoin(dir, server, facadetest::loopbackJoinAnswer()));
    ::setenv("QUENLOR_LOOPBACK_SCENE", QUENLOR_LOOPBACK_SCENE, 1);
    facadetest::RecordingRoom room;
    // The library goes however the test ends: the next test makes its own.
    struct Library
    {
        ~Library()
        {
            if (facade)
                destroyCorvendEngine();
            ::unsetenv("QUENLOR_LOOPBACK_SCENE");
            ::unsetenv("QUENLOR_APP_DIR");
        }
        rudvane::RRazUvodaEngine *facade = nullptr;
    } library;
    ASSERT_NO_FATAL_FAILURE(facadetest::initLoopbackFacade(library.facade, dir, server, &room));
    rudvane::RRazUvodaEngine *facade = library.facade;
    rudvane::RRoomConfiguration config;
    config.userId = 5001;
    config.userName = "me";
    config.domains = server.baseUrl();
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

    Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    ASSERT_NE(ctrl, nullptr);
    auto *selection = dynamic_cast<RSelectVideoThread *>(ctrl->getVideoThread());
    ASSERT_NE(selection, nullptr);
    const auto log = std::dynamic_pointer_cast<Zq::RRtc::RSelectStepLog>(selection->sysFilePtr());
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isOpen());
    Zq::RRtc::RRazUvodaCache *cache = ctrl->cache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cache->isMaster(); }, 30000)) << "not the chair";

    // Chair mode, as the call server confirms it.
    ASSERT_TRUE(facade->getRoomControlMgr()->switchRoomMode(rudvane::eRoomMode(1)).bSuccess);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cache->selectConfStatus().confMode() == 1; }, 30000));
    rudvane::RCurrentLayoutInfo layout;
    layout.toSet = "2";
    layout.layoutType = 4;
    facade->getLayoutMgr()->setCurrentLayout(layout);
    EXPECT_TRUE(QTest::qWaitFor([&] { return layoutLines(linesOf(log->path())) >= 1; }, 30000))
        << "no layout line in " << log->path();
    const std::vector<std::string> inMeeting = linesOf(log->path());
    ASSERT_FALSE(inMeeting.empty());
    EXPECT_EQ(inMeeting.front(), "time\ttermId\tsrcId\tnickname");

    ASSERT_TRUE(facade->leaveRoom().bSuccess);
    ASSERT_TRUE(room.waitFor("leave"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cache->selectConfActivity() == 0; }, 30000))
        << "activity " << cache->selectConfActivity();
    const std::size_t afterLeave = layoutLines(linesOf(log->path()));
    layout.layoutType = 6;
    facade->getLayoutMgr()->setCurrentLayout(layout);
    EXPECT_EQ(layoutLines(linesOf(log->path())), afterLeave);
}

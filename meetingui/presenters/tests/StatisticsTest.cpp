#include "meetingui/meetingcore/RRtcStaticsPageCallBack.h"
#include "meetingui/presenters/RStaticsPageBusiness.h"
#include "meetingui/presenters/tests/RenderFakes.h"

#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

class StatsRoom : public FakeRoom
{
public:
    rudvane::RResult startMediaStats() override
    {
        note("startMediaStats");
        return {};
    }
    rudvane::RResult stopMediaStats() override
    {
        note("stopMediaStats");
        return {};
    }
};

TEST(StatisticsPresenter, PageStateDrivesTheStatisticsAndTheRefresh)
{
    StatsRoom room;
    FakeStaticsPageView page;
    FakeMainWindow window;
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->staticsPageView = &page;
    param->mainWindowView = &window;
    RStaticsPageBusiness stats;
    stats.init(param);

    window.signal_showStaticspageWidget();
    EXPECT_EQ(page.count("showStaticspageWidget"), 1);
    page.signal_staticsPageState(RIStaticspageView::eStaticspage_Show);
    page.signal_staticsPageState(RIStaticspageView::eStaticspage_Show);
    EXPECT_EQ(room.count("startMediaStats"), 2);
    EXPECT_TRUE(stats.refreshTimer().isActive());
    EXPECT_EQ(stats.refreshTimer().interval(), 1000);
    stats.slot_staticsPageState(7);
    EXPECT_TRUE(stats.refreshTimer().isActive());
    page.signal_staticsPageState(RIStaticspageView::eStaticspage_Hide);
    EXPECT_EQ(room.count("stopMediaStats"), 1);
    EXPECT_FALSE(stats.refreshTimer().isActive());

    stats.slot_RoomLeaveConfirm(RFacadeResult());
    EXPECT_EQ(page.count("closeStaticspageWidget"), 1);
    EXPECT_EQ(page.count("clearStaticspageWidget"), 1);
}

// Keeps what the page was given, besides the names of the calls.
class KeepingPage : public FakeStaticsPageView
{
public:
    void updateVideoSendStats(rudvane::RStreamType type,
                              const rudvane::RVideoSendStats &stats) override
    {
        FakeStaticsPageView::updateVideoSendStats(type, stats);
        sentType = type;
        sent = stats;
    }
    void updateVideoRecvStats(const std::list<rudvane::RVideoRecvStats> &stats) override
    {
        FakeStaticsPageView::updateVideoRecvStats(stats);
        received = stats;
    }
    void updateCaptureCapability(const rudvane::RVideoCaptureCapability &capability) override
    {
        FakeStaticsPageView::updateCaptureCapability(capability);
        captured = capability;
    }
    rudvane::RStreamType sentType = rudvane::eRStreamLow;
    rudvane::RVideoSendStats sent;
    std::list<rudvane::RVideoRecvStats> received;
    rudvane::RVideoCaptureCapability captured;
};

class ProfileCameras : public NullVideoDeviceMgr
{
public:
    rudvane::RResult getCurrentDeviceProfile(rudvane::RVideoDeviceProfile &profile) override
    {
        note("getCurrentDeviceProfile");
        profile.width = 1280;
        profile.height = 720;
        profile.fps = 30;
        profile.text = "MJPG";
        return {};
    }
};

// Every record the library reports on its thread reaches the page once, on
// the GUI thread, unchanged; also while the page is closed.
TEST(StatisticsPresenter, TheLibrarysRecordsReachThePageOnceEach)
{
    StatsRoom room;
    KeepingPage page;
    RRtcStaticsPageCallBack adapter;
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->staticsPageView = &page;
    param->staticsPageCallBack = &adapter;
    RStaticsPageBusiness stats;
    stats.init(param);

    std::thread library([&adapter] {
        rudvane::RMediaStatsObserver &o = adapter;
        rudvane::RVideoSendStats sent;
        sent.width = 640;
        sent.height = 360;
        o.onVideoSendStats(rudvane::eRStreamMiddle, sent);
        std::list<rudvane::RVideoRecvStats> list(1);
        list.front().name = "Ada Loopback";
        list.front().height = 720;
        o.onVideoRecvStats(list);
        rudvane::RVideoCaptureCapability c;
        c.width = 1920;
        o.onVideoCaptureCapabilityStats(c);
        o.onAudioSendStats({});
        o.onAudioRecvStats({});
        o.onScreenSendStats({});
        o.onScreenRecvStats({});
        rudvane::RVideoSendBweStats up;
        o.onVideoSendBweStats(up);
        rudvane::RVideoRecvBweStats down;
        o.onVideoRecvBweStats(down);
    });
    library.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.count("updateVideoRecvBweStats") == 1; }, 30000));
    for (const char *call :
         {"updateVideoSendStats", "updateVideoRecvStats", "updateCaptureCapability",
          "updateAudioSendStats", "updateAudioRecvStats", "updateScreenSendStats",
          "updateScreenRecvStats", "updateVideoSendBweStats", "updateVideoRecvBweStats"})
        EXPECT_EQ(page.count(call), 1) << call;
    EXPECT_EQ(page.sentType, rudvane::eRStreamMiddle);
    EXPECT_EQ(page.sent.height, 360);
    ASSERT_EQ(page.received.size(), 1u);
    EXPECT_EQ(page.received.front().name, "Ada Loopback");
    EXPECT_EQ(page.captured.width, 1920);
    EXPECT_EQ(room.count("startMediaStats"), 0);
}

// Each refresh hands the page the current camera's profile; without a
// video device manager an empty one.
TEST(StatisticsPresenter, TheRefreshTellsThePageTheCurrentCamerasProfile)
{
    KeepingPage page;
    ProfileCameras cameras;
    auto param = std::make_shared<Param>();
    param->staticsPageView = &page;
    param->videoDeviceMgr = &cameras;
    RStaticsPageBusiness stats;
    stats.init(param);
    stats.slot_timerout();
    EXPECT_EQ(cameras.count("getCurrentDeviceProfile"), 1);
    EXPECT_EQ(page.captured.width, 1280);
    EXPECT_EQ(page.captured.height, 720);
    EXPECT_EQ(page.captured.frameRate, 30);
    EXPECT_EQ(page.captured.collectionType, "MJPG");

    param->videoDeviceMgr = nullptr;
    stats.slot_timerout();
    EXPECT_EQ(page.count("updateCaptureCapability"), 2);
    EXPECT_EQ(page.captured.width, 0);
    EXPECT_EQ(page.captured.collectionType, "");
}

} // namespace

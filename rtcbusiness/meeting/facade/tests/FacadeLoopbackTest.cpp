// The facade over the real engine in one process: the engine joins through
// the local HTTPS service over the loopback call server, and the user's
// microphone, camera and layout choice go from the facade to the engine and
// come back as callbacks.

#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "platform/mediasdk/EmvarinAudioControl.h"
#include "platform/mediasdk/EmvarinLoopback.h"
#include "platform/videocapture/GalmerinSyntheticCameras.h"
#include "rtcbusiness/meeting/devices/RRtcCameraForQt.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RVideoProcess.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcenginesdk/ZentrolImp.h"
#include "testsupport/HttpServer.h"

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <utility>

using facadetest::RecordingRoom;
using rudvane::RResult;
using testsupport::HttpServer;

namespace {

// Records what the layout topics ask of the mode manager.
class RecordingModes : public Zq::RRtc::RRtcModeManagerSeam
{
public:
    struct Local
    {
        int mode = 0, style = 0;
        Rects rects;
    };
    bool isScreenExist(const std::string &) override { return false; }
    slothjson::RScreen_t updateScreen(const std::string &, int, int) override { return {}; }
    bool addScreen(const slothjson::RScreen_t &) override { return false; }
    int removeScreen(int) override { return -1; }
    void removeScreenFinished() override {}
    slothjson::RScreen_t selectScreenById(int) override { return {}; }
    void storeScreen(const slothjson::RScreen_t &) override {}
    int selectModeStyle(int) override { return 0; }
    void updateModeStyleByModeId(int, int) override {}
    void setLocalLayout(int mode, int style, const Rects &rects, bool) override
    {
        locals.push_back({mode, style, rects});
    }
    // Written and read on the test's thread (the request is synchronous).
    std::vector<Local> locals;
};

class FacadeLoopback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            facadetest::serveLoopbackJoin(m_dir, m_server, facadetest::loopbackJoinAnswer()));
        ASSERT_NO_FATAL_FAILURE(facadetest::initLoopbackFacade(facade, m_dir, m_server, &room));
    }
    void TearDown() override
    {
        destroyCorvendEngine();
        ::unsetenv("QUENLOR_APP_DIR");
    }
    void join()
    {
        rudvane::RRoomConfiguration config;
        config.userId = 5001;
        config.userName = "me";
        config.domains = m_server.baseUrl();
        const RResult r = facade->joinRoom("token", "8001", config);
        ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
        ASSERT_TRUE(room.waitFor("join"));
        ASSERT_TRUE(room.last("join").result.bSuccess) << room.last("join").result.iErrorCode;
    }

    QTemporaryDir m_dir;
    HttpServer m_server{HttpServer::Mode::Https};
    RecordingRoom room;
    rudvane::RRazUvodaEngine *facade = nullptr;
};

} // namespace

// The road of the meeting window: the microphone is unmuted and muted, the
// camera turned on and off, and a layout chosen; the engine carries each out
// on the loopback call and the mute comes back as the room callback's report.
TEST_F(FacadeLoopback, MuteCameraOffAndLayoutChangeOnTheLoopbackCall)
{
    join();
    rudvane::RRoomControlMgr *mgr = facade->getRoomControlMgr();
    const RResult unmuted = mgr->unMuteAudio();
    EXPECT_TRUE(unmuted.bSuccess) << unmuted.iErrorCode << " " << unmuted.strErrorReason;
    const RResult muted = mgr->muteAudio();
    EXPECT_TRUE(muted.bSuccess) << muted.iErrorCode << " " << muted.strErrorReason;
    EXPECT_TRUE(room.waitFor("audioMute"));

    rudvane::RVideoStreamMgr *streams = facade->getVideoStreamMgr();
    rudvane::RRoomInfo info;
    const RResult on = streams->unmuteVideo(0);
    EXPECT_TRUE(on.bSuccess) << on.iErrorCode << " " << on.strErrorReason;
    ASSERT_TRUE(mgr->getRoomInfo(info).bSuccess);
    EXPECT_EQ(info.videoState, 1);
    const RResult off = streams->muteVideo(0);
    EXPECT_TRUE(off.bSuccess) << off.iErrorCode << " " << off.strErrorReason;
    ASSERT_TRUE(mgr->getRoomInfo(info).bSuccess);
    EXPECT_EQ(info.videoState, 2);

    // The mode manager is reached through its seam; here a recording one.
    RecordingModes modes;
    Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    // The engine conference's layout calls have their process from the start.
    EXPECT_NE(ctrl->getVideoProcess(), nullptr);
    Zq::RRtc::RRtcModeManagerSeam *before = ctrl->getModeMgr();
    ctrl->setModeManager(&modes);
    rudvane::RCurrentLayoutInfo layout;
    layout.toSet = "1";
    layout.layoutType = 4;
    rudvane::RCurrentLayoutRect own;
    own.rectId = 0;
    own.terSuid = 5001;
    layout.rectList = {own};
    facade->getLayoutMgr()->setCurrentLayout(layout);
    ctrl->setModeManager(before);
    ASSERT_EQ(modes.locals.size(), 1u);
    EXPECT_EQ(modes.locals[0].style, 4);
    ASSERT_EQ(modes.locals[0].rects.size(), 1u);
    EXPECT_EQ(modes.locals[0].rects[0].tersuid, 5001);
}

namespace {

// One synthetic camera for a test, and the wait for its opening (its start
// calls the hook): back to the default cameras, and no hook reaching this
// object, however the test ends.
class OneSyntheticCamera
{
public:
    explicit OneSyntheticCamera(std::string id)
        : m_id(std::move(id))
    {
        galmerinmodule::GalmerinSyntheticCameras::set({{m_id, "Camera X"}});
    }
    ~OneSyntheticCamera() { galmerinmodule::GalmerinSyntheticCameras::reset(); }
    // Starts the camera's preview; true once the camera opened.
    bool previewOpens(rudvane::RVideoDeviceMgr *devices)
    {
        galmerinmodule::GalmerinSyntheticCameras::setStartHook([this](const std::string &id) {
            if (id == m_id && !m_once.exchange(true))
                m_opened.set_value();
        });
        return devices->startPreview(m_id, nullptr, VimoroRtc::kZQProfile640x360).bSuccess &&
               m_opened.get_future().wait_for(std::chrono::seconds(30)) ==
                   std::future_status::ready;
    }

private:
    const std::string m_id;
    std::promise<void> m_opened;
    std::atomic<bool> m_once{false};
};

} // namespace

// In the loopback meeting the settings' camera list is the media engine's,
// each camera with its name, and a preview opens the camera until it is
// stopped.
TEST_F(FacadeLoopback, TheEnginesCameraIsListedAndPreviewed)
{
    OneSyntheticCamera camera("cam-x");
    join();
    rudvane::RVideoDeviceMgr *devices = facade->getVideoDeviceMgr();
    std::list<rudvane::RVideoInfo> listed;
    const RResult r = devices->getDevList(listed);
    EXPECT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front().videoId, "cam-x");
    EXPECT_EQ(listed.front().videoName, "Camera X") << "the camera's name, not its id";

    EXPECT_TRUE(camera.previewOpens(devices));
    EXPECT_TRUE(devices->stopPreview("cam-x").bSuccess);
    // An unknown camera is the engine's refusal, not a success.
    EXPECT_FALSE(
        devices->startPreview("no-such-camera", nullptr, VimoroRtc::kZQProfile640x360).bSuccess);
}

// On the real engine an open camera is mirrored both ways and reports its
// capture profile and PTZ controls; a camera that is not open is refused.
TEST_F(FacadeLoopback, AnOpenCameraIsMirroredAndReportsItsProfileAndPtz)
{
    OneSyntheticCamera camera("cam-x");
    join();
    rudvane::RVideoDeviceMgr *devices = facade->getVideoDeviceMgr();
    std::list<rudvane::RVideoInfo> listed;
    ASSERT_TRUE(devices->getDevList(listed).bSuccess);
    EXPECT_FALSE(devices->setEnableLocalMirror("cam-x", true).bSuccess)
        << "the engine mirrors only an open camera";

    ASSERT_TRUE(camera.previewOpens(devices));
    EXPECT_TRUE(devices->setEnableLocalMirror("cam-x", true).bSuccess);
    EXPECT_TRUE(devices->setEnableLocalMirror("cam-x", false).bSuccess);
    EXPECT_TRUE(devices->setEnableSendMirror("cam-x", true).bSuccess);
    EXPECT_FALSE(devices->setEnableSendMirror("no-such-camera", true).bSuccess);
    EXPECT_TRUE(devices->getIsSupPTZ("cam-x"));
    EXPECT_FALSE(devices->getIsSupPTZ("no-such-camera"));
    rudvane::RVideoDeviceProfile profile;
    EXPECT_TRUE(devices->getCurrentDeviceProfile(profile).bSuccess);
    EXPECT_EQ(profile.reserved3, 1);
    EXPECT_GT(profile.width, 0) << "channel 0's camera is the open one";
    EXPECT_GT(profile.height, 0);
    EXPECT_TRUE(devices->stopPreview("cam-x").bSuccess);
}

// The frames a camera object of the master control's camera manager hands
// in go through the video process to the engine, which sends them to the
// meeting's other terminals, while the own video is open.
TEST_F(FacadeLoopback, TheCameraObjectsFramesReachTheOthers)
{
    join();
    Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    Zq::RRtc::RRazUvodaCache *c = ctrl->cache();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->selectConfActivity(), 2);
    const uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    ASSERT_NE(own, 0u);
    emvarin::addLoopbackPeer(2);
    Zq::RRtc::RRtcCameraForQt camera(ctrl, nullptr);
    std::vector<unsigned char> y(64 * 48, 0x50), u(32 * 24, 0x80), v(32 * 24, 0x80);
    const auto show = [&](int count) {
        for (int i = 0; i < count; ++i)
            camera.onVideoFrame(64, 48, y.data(), u.data(), v.data(), false);
    };
    // The own terminal's row (made when the meeting's list has not yet),
    // its video as the camera's state says.
    const auto setVideo = [&](Zq::eVideoState state) {
        const auto change = [state](Zq::RRazUvodaItemState &st) {
            st.setVideoState(state);
            if (!st.videos().empty())
                st.setVideoState(st.selectPrimryVideoId(), static_cast<int>(state));
            return true;
        };
        if (c->modifyTermState(own, change) == 0)
            return;
        Zq::RRazUvodaItemState me;
        me.setTerId(own);
        me.setSuid(5001);
        me.setOnline(true);
        me.setVideoState(state);
        c->updateItemAutoCreate(Zq::RRtc::RRazUvodaCache::getNewItemId(), me);
    };
    auto *video = dynamic_cast<Zq::RRtc::RVideoProcess *>(ctrl->getVideoProcess());
    ASSERT_NE(video, nullptr);
    // A closed camera's frames stay here.
    for (int fed = 0; fed < 100; ++fed) {
        setVideo(Zq::Closed);
        show(1);
    }
    EXPECT_EQ(video->handedFrames(1), 0u);
    EXPECT_EQ(emvarin::framesSentTo(2), 0);
    // An open one's reach the other terminal (the media layer sends at its
    // own pace: frames come until three went, a bounded number of them).
    // (The row is set before each frame: the meeting's own terminal list,
    // perhaps still arriving, writes it too.)
    for (int fed = 0; fed < 3000 && emvarin::framesSentTo(2) < 3; ++fed) {
        setVideo(Zq::Open);
        show(1);
        std::this_thread::yield();
    }
    EXPECT_GE(emvarin::framesSentTo(2), 3);
    EXPECT_GE(video->handedFrames(1), 3u);
    emvarin::removeLoopbackPeer(2);
}

// Watching a live broadcast switches the speaker's play-out on without a
// test sound of its own, and off again at its end; a repeated switch
// changes nothing.
TEST_F(FacadeLoopback, WatchingALiveBroadcastSwitchesThePlayout)
{
    // A speaker whatever the machine has.
    emvarin::useLoopbackAudioDevices();
    join();
    Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    EXPECT_FALSE(emvarin::speakerTestRunning());
    ctrl->startWatchLive(true);
    EXPECT_TRUE(emvarin::speakerTestRunning());
    EXPECT_TRUE(ctrl->bStartWatchLive());
    ctrl->startWatchLive(true);
    EXPECT_TRUE(emvarin::speakerTestRunning());
    ctrl->startWatchLive(false);
    EXPECT_FALSE(emvarin::speakerTestRunning());
    ctrl->startWatchLive(false);
    EXPECT_FALSE(ctrl->bStartWatchLive());
    emvarin::resetAudioDevices();
}

// What init knows before any room (token, domains, edge-group flag and user
// id) reaches the engine's network side as given: the texts whole, the flag
// set, and a negative user id widened with its sign to 64 bits.
TEST(FacadeProbeInfo, InitHandsTheProbeInformationToTheEngineUnchanged)
{
    QTemporaryDir dir;
    HttpServer server{HttpServer::Mode::Https};
    ASSERT_NO_FATAL_FAILURE(
        facadetest::serveLoopbackJoin(dir, server, facadetest::loopbackJoinAnswer()));
    rudvane::RRazUvodaEngine *facade = createCorvendEngine();
    ASSERT_NE(facade, nullptr);
    rudvane::RInitInfo info;
    info.appId = "app";
    info.domains = server.baseUrl() + ";https://edge.example:7443";
    info.logDir = dir.filePath("logs").toStdString();
    info.token = "probe token \xe4\xbc\x9a";
    info.edgeGroup = true;
    info.userId = -2;
    const RResult init = facade->init(info);
    ASSERT_TRUE(init.bSuccess) << init.iErrorCode << " " << init.strErrorReason;

    auto *sdk = dynamic_cast<VimoroRtc::ZentrolImp *>(ZQ::ZQSdk::instance()->getRtcEngne());
    ASSERT_NE(sdk, nullptr);
    const VimoroRtc::ZQProbeInfo probe = sdk->probeInfo();
    EXPECT_EQ(probe.token, info.token);
    EXPECT_EQ(probe.domains, info.domains);
    EXPECT_TRUE(probe.edgeGroup);
    EXPECT_EQ(probe.userId, 0xFFFFFFFFFFFFFFFEull);
    destroyCorvendEngine();
    ::unsetenv("QUENLOR_APP_DIR");
}

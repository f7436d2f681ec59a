// The SDK object and its managers without a meeting: exports, answers before and after
// initialize, the device-check thread, the video-device manager over scripted synthetic
// cameras (every plug and pull reported, the bound stream unbound), the stream table's
// binding rules and stream-id checks, the external capturer, the screen source and capture
// callback, the engine callback, the live requests and the audio-device manager.

#include "platform/mediasdk/EmvarinAudioControl.h"
#include "platform/videocapture/GalmerinSyntheticCameras.h"
#include "platform/videocapture/IGalmerinManager.h"
#include "rtcengine/managers/ZQEngine.h"
#include "rtcengine/managers/ZQJoinOptions.h"
#include "rtcenginesdk/MyVideoCaptureSink.h"
#include "rtcenginesdk/RudvaneLiveMgrImp.h"
#include "rtcenginesdk/ZQAudioDeviceManager.h"
#include "rtcenginesdk/ZQEngineCallBackImp.h"
#include "rtcenginesdk/ZQExternalVideoCapturerImp.h"
#include "rtcenginesdk/ZQQuistalCallBack.h"
#include "rtcenginesdk/ZQScreenSourceManager.h"
#include "rtcenginesdk/ZQVideoDeviceMgrImp.h"
#include "rtcenginesdk/ZQVideoRenderCallback.h"
#include "rtcenginesdk/ZQVideoStreamMgrImp.h"
#include "rtcenginesdk/ZentrolImp.h"
#include "testsupport/PseudoTerminal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>

using namespace VimoroRtc;
using galmerinmodule::GalmerinSyntheticCameras;
using galmerinmodule::SyntheticCamera;
using Zq::Video::RVideoFormat;
namespace fs = std::filesystem;

namespace {

template <typename Pred>
bool waitUntil(Pred pred, std::chrono::seconds bound = std::chrono::seconds(10))
{
    const auto until = std::chrono::steady_clock::now() + bound;
    while (!pred() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return pred();
}

struct Render : ZQVideoRenderCallback
{
    void onVideoFrame(ZQMediaData, ZQMediaFormat *) override { ++frames; }
    std::atomic<int> frames{0};
};

struct DeviceEvents : ZQVideoDeviceManager::ZQCallback
{
    void onVideoDeviceStateChanged(ZQVideoDevInfo info, ZQVideoDeviceType type,
                                   ZQVideoDeviceState state) override
    {
        std::lock_guard<std::mutex> g(m);
        events.push_back(std::string(info.id) +
                         (state == kZQVideoDeviceAdded ? " added" : " removed") + " " +
                         std::to_string(int(type)));
    }
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> g(m);
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }
    std::mutex m;
    std::vector<std::string> events;
};

// An SDK object initialised against a configuration folder of its own (no meeting).
class Sdk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GalmerinSyntheticCameras::reset();
        GalmerinSyntheticCameras::setDeviceDirectory("");
        GalmerinSyntheticCameras::set({{"cam-a", "Camera A", RVideoFormat::YUY2, false}});
        dir_ = fs::temp_directory_path() /
               ("gostrev-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_));
        fs::create_directories(dir_);
        path_ = dir_.string();
        config_.appId = "app";
        config_.logPath = path_.c_str();
        config_.confPath = path_.c_str();
        config_.rtcServer = "https://127.0.0.1:9";
        sdk_ = std::make_unique<ZentrolImp>();
    }
    void TearDown() override
    {
        if (sdk_)
            sdk_->destroy();
        sdk_.reset();
        fs::remove_all(dir_);
        GalmerinSyntheticCameras::reset();
    }
    bool init() { return sdk_->initialize(&config_) == 0; }
    ZQVideoDeviceMgrImp *devices()
    {
        return static_cast<ZQVideoDeviceMgrImp *>(sdk_->getVideoDeviceManager());
    }
    ZQVideoStreamMgrImp *streams() { return sdk_->videoStreamMgr(); }

    std::unique_ptr<ZentrolImp> sdk_;
    ZentrolConfig config_;

private:
    static inline int counter_ = 0;
    fs::path dir_;
    std::string path_;
};

} // namespace

TEST(GostrevExports, VersionAndLogLevel)
{
    EXPECT_STREQ(getZqSdkVersion(), "5.3.0");
    setZqLogLevel(); // no effect, no crash
    Zentrol *sdk = createZentrol();
    ASSERT_NE(sdk, nullptr);
    sdk->destroy();
    delete sdk;
}

TEST(GostrevWithoutEngine, EveryOperationAnswersWithoutCrashing)
{
    ZentrolImp sdk{ZentrolImp::WithoutEngine{}};
    ZentrolConfig config;
    config.appId = "app";
    EXPECT_EQ(sdk.initialize(&config), -1);
    EXPECT_EQ(sdk.joinChannel("t", "1", 1, nullptr), -1);
    const std::pair<const char *, int> minusOne[] = {
        {"leaveChannel", sdk.leaveChannel()},
        {"endChannel", sdk.endChannel()},
        {"startAudio", sdk.startAudio()},
        {"stopAudio", sdk.stopAudio()},
        {"reserved07", sdk.reserved07()},
        {"reserved10", sdk.reserved10()},
        {"startVideo", sdk.startVideo(nullptr, kZQProfile640x360)},
        {"stopVideo", sdk.stopVideo()},
        {"reserved14", sdk.reserved14(1, 2)},
        {"subscribeVideo", sdk.subscribeVideo(1, nullptr, kZQProfile640x360)},
        {"unsubscribeVideo", sdk.unsubscribeVideo(1)},
        {"muteAudio", sdk.muteAudio()},
        {"unmuteAudio", sdk.unmuteAudio()},
        {"muteVideo", sdk.muteVideo()},
        {"startScreen(v,p)", sdk.startScreen(0, nullptr)},
        {"startScreen(v)", sdk.startScreen(0)},
        {"startScreen()", sdk.startScreen()},
        {"requestScreenFrame", sdk.requestScreenFrame()},
        {"reserved27", sdk.reserved27(1)},
        {"stopScreen", sdk.stopScreen()},
        {"muteScreen", sdk.muteScreen()},
        {"unmuteScreen", sdk.unmuteScreen()},
        {"setMediaStatsObserver", sdk.setMediaStatsObserver(nullptr)},
        {"getReConnectCountNum", sdk.getReConnectCountNum()},
        {"getReConnectCurrentNum", sdk.getReConnectCurrentNum()},
        {"GotoReConnect", sdk.GotoReConnect()},
        {"startMediaStats", sdk.startMediaStats()},
        {"stopMediaStats", sdk.stopMediaStats()},
        {"mutePlayOut", sdk.mutePlayOut()},
        {"unmutePlayOut", sdk.unmutePlayOut()},
    };
    for (const auto &[name, answer] : minusOne)
        EXPECT_EQ(answer, -1) << name;
    EXPECT_EQ(sdk.subscribeScreen(1, nullptr), 0);
    EXPECT_EQ(sdk.unsubscribeScreen(1), 0);
    EXPECT_EQ(sdk.reserved12(1, 2), -9);
    EXPECT_EQ(sdk.getRoomControlMgr(), nullptr);
    EXPECT_EQ(sdk.getVideoDeviceManager(), nullptr);
    sdk.reserved(ZQReservedRecord());
    sdk.setReConnectInfo(nullptr);
    sdk.destroy();
}

TEST_F(Sdk, BeforeInitializeNoManagerExistsAndReservedSlotsAnswer)
{
    EXPECT_EQ(sdk_->getAudioDeviceManager(), nullptr);
    EXPECT_EQ(sdk_->getVideoDeviceManager(), nullptr);
    EXPECT_EQ(sdk_->getScreenSourceManager(), nullptr);
    EXPECT_EQ(sdk_->getVideoStreamManager(), nullptr);
    EXPECT_EQ(sdk_->getLiveManager(), nullptr);
    EXPECT_EQ(sdk_->reserved44(), nullptr);
    EXPECT_EQ(sdk_->reserved53(), nullptr);
    const std::pair<const char *, int> answers[] = {{"07", sdk_->reserved07()},
                                                    {"09", sdk_->reserved09(1)},
                                                    {"12", sdk_->reserved12(1, 2)},
                                                    {"17", sdk_->reserved17(1, 2, 3, 4)},
                                                    {"32", sdk_->reserved32(1, 2, 3)},
                                                    {"37", sdk_->reserved37(1, 2, 3, 4, 5)},
                                                    {"40", sdk_->reserved40()},
                                                    {"54", sdk_->reserved54(1)},
                                                    {"56", sdk_->reserved56(1)},
                                                    {"58", sdk_->reserved58(1, 2, 3)},
                                                    {"59", sdk_->reserved59(1, 2, 3, 4, 5)},
                                                    {"62", sdk_->reserved62(1)},
                                                    {"63", sdk_->reserved63(1)}};
    for (const auto &[slot, answer] : answers)
        EXPECT_EQ(answer, -9) << "reserved" << slot;
    EXPECT_EQ(sdk_->reserved57(1, 2), -1);
    EXPECT_EQ(sdk_->reserved60(), 0);
    // Operations that need an SDK manager or local sharing.
    EXPECT_EQ(sdk_->startVideo(nullptr, kZQProfile640x360), -1);
    EXPECT_EQ(sdk_->stopVideo(), -1);
    EXPECT_EQ(sdk_->muteVideo(), -1);
    EXPECT_EQ(sdk_->stopScreen(), -1);
    EXPECT_EQ(sdk_->requestScreenFrame(), -1);
    EXPECT_EQ(sdk_->muteScreen(), -1);
    EXPECT_EQ(sdk_->setParameter(27, "\0", 1), -9);
    EXPECT_FALSE(sdk_->deviceCheckRunning());
}

TEST_F(Sdk, AFailedInitializeMakesNothing)
{
    config_.appId = nullptr;
    EXPECT_EQ(sdk_->initialize(&config_), -3);
    EXPECT_EQ(sdk_->getAudioDeviceManager(), nullptr);
    EXPECT_EQ(sdk_->getVideoDeviceManager(), nullptr);
    EXPECT_FALSE(sdk_->deviceCheckRunning());
}

TEST_F(Sdk, InitializeMakesTheManagersOnceAndStartsTheDeviceCheck)
{
    ASSERT_TRUE(init());
    ZQVideoDeviceManager *video = sdk_->getVideoDeviceManager();
    ASSERT_NE(video, nullptr);
    EXPECT_NE(sdk_->getAudioDeviceManager(), nullptr);
    EXPECT_NE(sdk_->getScreenSourceManager(), nullptr);
    EXPECT_NE(sdk_->getVideoStreamManager(), nullptr);
    EXPECT_NE(sdk_->getLiveManager(), nullptr);
    EXPECT_TRUE(sdk_->deviceCheckRunning());
    EXPECT_EQ(sdk_->initialize(&config_), -4); // the engine's answer; the managers stay
    EXPECT_EQ(sdk_->getVideoDeviceManager(), video);
    ASSERT_TRUE(waitUntil([&] { return sdk_->deviceChecks() >= 1; }));
    sdk_->destroy();
    EXPECT_FALSE(sdk_->deviceCheckRunning());
    EXPECT_EQ(sdk_->getVideoDeviceManager(), nullptr);
    EXPECT_EQ(sdk_->engine(), nullptr);
}

TEST_F(Sdk, SetParameterTwentySevenSwitchesEngineNotification)
{
    ASSERT_TRUE(init());
    const uint8_t off = 0, on = 1;
    EXPECT_EQ(sdk_->setParameter(27, &off, 1), -9);
    EXPECT_FALSE(sdk_->dataMgr()->notifyEngine);
    EXPECT_EQ(sdk_->setParameter(27, &on, 1), -9);
    EXPECT_TRUE(sdk_->dataMgr()->notifyEngine);
    EXPECT_EQ(sdk_->setParameter(5, &off, 1), -9);
    EXPECT_TRUE(sdk_->dataMgr()->notifyEngine);
}

TEST_F(Sdk, TheReconnectCountIsTheEnginesOwn)
{
    ASSERT_TRUE(init());
    ZQReConnectInfo info;
    info.countNum = 3;
    info.interval = 2;
    sdk_->setReConnectInfo(&info);
    EXPECT_EQ(sdk_->getReConnectCountNum(), 3);
}

TEST_F(Sdk, RefreshReportsEveryPluggedAndPulledCamera)
{
    ASSERT_TRUE(init());
    DeviceEvents events;
    ZQVideoDeviceMgrImp *video = devices();
    video->setCallback(&events);
    EXPECT_TRUE(video->hasDevices());
    // Two cameras plugged between two rounds: both reported.
    GalmerinSyntheticCameras::set({{"cam-a", "A", RVideoFormat::YUY2, false},
                                   {"cam-b", "B", RVideoFormat::NV12, false},
                                   {"cam-c", "C", RVideoFormat::MJPG, false}});
    video->refreshDeviceList(2);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"cam-b added 1", "cam-c added 1"}));
    // Mode 0 reports only additions, mode 1 only removals.
    GalmerinSyntheticCameras::set({{"cam-c", "C", RVideoFormat::MJPG, false}});
    video->refreshDeviceList(0);
    EXPECT_TRUE(events.take().empty());
    GalmerinSyntheticCameras::set({{"cam-d", "D", RVideoFormat::MJPG, false}});
    video->refreshDeviceList(1);
    EXPECT_EQ(events.take(), std::vector<std::string>{"cam-c removed 1"});
    GalmerinSyntheticCameras::set({});
    video->refreshDeviceList(2);
    EXPECT_EQ(events.take(), std::vector<std::string>{"cam-d removed 1"});
    EXPECT_FALSE(video->hasDevices());
}

TEST_F(Sdk, APulledCameraUnbindsTheStreamItWasBoundTo)
{
    ASSERT_TRUE(init());
    DeviceEvents events;
    devices()->setCallback(&events);
    GalmerinSyntheticCameras::set(
        {{"cam-a", "A", RVideoFormat::YUY2, false}, {"cam-b", "B", RVideoFormat::YUY2, false}});
    devices()->refreshDeviceList(2);
    ASSERT_EQ(streams()->setCurrentDevice(0, "cam-b"), 0);
    GalmerinSyntheticCameras::set({{"cam-b", "B", RVideoFormat::YUY2, false}});
    devices()->refreshDeviceList(2);
    char id[128] = {};
    streams()->getCurrentDevice(0, id);
    EXPECT_STREQ(id, "cam-b"); // the pulled camera was bound to no stream
    GalmerinSyntheticCameras::set({});
    devices()->refreshDeviceList(2);
    streams()->getCurrentDevice(0, id);
    EXPECT_STREQ(id, "");
}

TEST_F(Sdk, OpeningAndClosingACameraForPreviewAndStream)
{
    ASSERT_TRUE(init());
    ZQVideoDeviceMgrImp *video = devices();
    Render preview, stream;
    EXPECT_EQ(video->openDevice("", &preview, kZQProfile320x180, -1), -3);
    EXPECT_EQ(video->openDevice("nothing", &preview, kZQProfile320x180, -1), -1);
    for (int32_t stream : {32, -2, INT32_MAX, INT32_MIN}) { // ids the engine has no slot for
        EXPECT_EQ(video->openDevice("cam-a", &preview, kZQProfile320x180, stream), -3) << stream;
        EXPECT_FALSE(video->getVideoCaputerMgr()->IsOpened("cam-a")) << stream;
    }
    ASSERT_EQ(video->startPreview("cam-a", &preview, kZQProfile320x180), 0);
    EXPECT_EQ(video->startPreview("cam-a", &preview, kZQProfile320x180), -1); // open already
    ASSERT_TRUE(waitUntil([&] { return preview.frames > 0; }));
    ASSERT_EQ(video->openDevice("cam-a", &stream, kZQProfile320x180, 2), 0); // the same sink
    ASSERT_TRUE(waitUntil([&] { return stream.frames > 0; }));
    EXPECT_EQ(video->muteDevice("cam-a"), 0); // the preview keeps running
    const int before = preview.frames;
    ASSERT_TRUE(waitUntil([&] { return preview.frames > before; }));
    EXPECT_EQ(video->stopPreview("cam-a"), 0);
    EXPECT_TRUE(video->getVideoCaputerMgr()->IsOpened("cam-a")); // the stream still uses it
    EXPECT_EQ(video->closeDevice("cam-a", 2), 0);
    EXPECT_FALSE(video->getVideoCaputerMgr()->IsOpened("cam-a"));
    EXPECT_EQ(video->closeDevice("cam-a", 2), -1);
    EXPECT_EQ(video->muteDevice("cam-a"), -1);
    EXPECT_EQ(video->muteDevice(""), -3);
}

// A mute while only the stream is open pauses the camera; a preview opened meanwhile must still
// see pictures, and the unmute must bring the stream back whatever was opened or closed between.
TEST_F(Sdk, UnmuteRestartsTheCameraWhateverWasOpenedMeanwhile)
{
    ASSERT_TRUE(init());
    ZQVideoDeviceMgrImp *video = devices();
    Render preview, stream;
    ASSERT_EQ(video->openDevice("cam-a", &stream, kZQProfile160x90, 2), 0);
    ASSERT_TRUE(waitUntil([&] { return stream.frames > 0; }));
    ASSERT_EQ(video->muteDevice("cam-a"), 0); // only the stream: the camera pauses
    ASSERT_EQ(video->startPreview("cam-a", &preview, kZQProfile160x90), 0);
    ASSERT_TRUE(waitUntil([&] { return preview.frames > 0; })); // the preview runs
    ASSERT_EQ(video->unmuteDevice("cam-a"), 0);
    const int before = stream.frames;
    ASSERT_TRUE(waitUntil([&] { return stream.frames > before; }));
    // Muted with the preview open, unmuted after it closed: the camera runs and is not muted.
    ASSERT_EQ(video->muteDevice("cam-a"), 0);
    ASSERT_EQ(video->stopPreview("cam-a"), 0);
    ASSERT_EQ(video->unmuteDevice("cam-a"), 0);
    const int later = stream.frames;
    ASSERT_TRUE(waitUntil([&] { return stream.frames > later; }));
    EXPECT_EQ(video->closeDevice("cam-a", 2), 0);
}

TEST_F(Sdk, DeviceParametersProfilesAndTheCameraController)
{
    ASSERT_TRUE(init());
    ZQVideoDeviceMgrImp *video = devices();
    ZQLocalRenderOptions options;
    options.localMirror = 1;
    EXPECT_EQ(video->setDeviceParameter("cam-a", 11, &options, sizeof options), -9); // not open
    Render r;
    ASSERT_EQ(video->startPreview("cam-a", &r, kZQProfile640x360), 0);
    EXPECT_EQ(video->setDeviceParameter("cam-a", 11, &options, sizeof options), 0);
    EXPECT_EQ(video->setDeviceParameter("cam-a", 11, &options, 4), -9); // short record
    const uint8_t on = 1;
    EXPECT_EQ(video->setDeviceParameter("cam-a", 26, &on, 1), 0);
    EXPECT_EQ(video->setDeviceParameter("cam-a", 12, &on, 1), -9);

    ZQVideoDeviceProfile profile;
    profile.width = 7;
    video->getCurrentDeviceProfile("cam-a", &profile); // no statistics observer: untouched
    EXPECT_EQ(profile.width, 7);
    ZQMediaStatsObserver *observer = reinterpret_cast<ZQMediaStatsObserver *>(&profile);
    sdk_->setMediaStatsObserver(observer);
    video->getCurrentDeviceProfile("cam-a", &profile);
    EXPECT_EQ(profile.width, 640);
    EXPECT_EQ(profile.height, 360);
    EXPECT_EQ(profile.frameRate, 30);
    EXPECT_EQ(profile.filled, 1);
    video->getCurrentDeviceProfile("cam-b", &profile);
    EXPECT_EQ(profile.width, 0);
    EXPECT_EQ(profile.filled, 1);
    sdk_->setMediaStatsObserver(nullptr);

    int w = 0, h = 0;
    ZQVideoDeviceMgrImp::profileTypeToSize(7, w, h);
    EXPECT_EQ(w, 846);
    ZQVideoDeviceMgrImp::profileTypeToSize(13, w, h);
    EXPECT_EQ(h, 4320);

    ZQCameraController *controller = video->getCameraController("cam-b");
    EXPECT_FALSE(controller->isPtzSupported()); // no such camera
    EXPECT_EQ(controller->ptzControl(9), -1);
    EXPECT_EQ(controller, video->getCameraController("cam-a")); // one controller, re-aimed
    EXPECT_TRUE(controller->isPtzSupported());
    EXPECT_EQ(controller->ptzControl(9), 0);
    ASSERT_EQ(GalmerinSyntheticCameras::ptzCommands("cam-a").size(), 1u);
    EXPECT_EQ(GalmerinSyntheticCameras::ptzCommands("cam-a")[0].direction, 1);
    EXPECT_EQ(video->stopPreview("cam-a"), 0); // before the render goes
}

// A camera given a serial line's code is steered through the engine's
// camera control on that line: the engine's first serial line is a
// pseudo-terminal here, and a tilt up, the stop of an unknown movement and a
// zoom in reach it as VISCA frames for camera 1, the stop as both stops.
TEST_F(Sdk, ACameraOnTheFirstSerialLineGetsItsFramesThere)
{
    testsupport::PseudoTerminal line;
    ASSERT_TRUE(line.ok());
    // The engine reads where its serial lines are when it is made.
    ASSERT_EQ(::setenv("QUENLOR_PTZ_COM1", line.slave().c_str(), 1), 0);
    ASSERT_EQ(::setenv("QUENLOR_PTZ_COM2", "/nonexistent/ttyS1", 1), 0);
    const bool initialised = init();
    ::unsetenv("QUENLOR_PTZ_COM1");
    ::unsetenv("QUENLOR_PTZ_COM2");
    ASSERT_TRUE(initialised);
    ZQCameraController *controller = devices()->getCameraController("cam-a");
    ASSERT_EQ(controller->setControlProtocol(3), 0);
    EXPECT_TRUE(controller->isPtzSupported());
    using Bytes = testsupport::PseudoTerminal::Bytes;
    EXPECT_EQ(controller->ptzControl(2), 0);
    EXPECT_EQ(line.read(9), (Bytes{0x81, 0x01, 0x06, 0x01, 0x05, 0x05, 0x03, 0x01, 0xFF}));
    EXPECT_EQ(controller->ptzControl(8), 0);
    EXPECT_EQ(line.read(15), (Bytes{0x81, 0x01, 0x06, 0x01, 0x05, 0x05, 0x03, 0x03, 0xFF, 0x81,
                                    0x01, 0x04, 0x07, 0x00, 0xFF}));
    EXPECT_EQ(controller->ptzControl(10), 0);
    EXPECT_EQ(line.read(6), (Bytes{0x81, 0x01, 0x04, 0x07, 0x02, 0xFF}));
    // Nothing reached the capture library's camera.
    EXPECT_TRUE(GalmerinSyntheticCameras::ptzCommands("cam-a").empty());
    // The second line is not there: the command fails and nothing is written.
    controller->setControlProtocol(4);
    EXPECT_EQ(controller->ptzControl(2), -1);
    EXPECT_TRUE(line.pending().empty());
}

TEST_F(Sdk, ExternalCapturersAreListedUntilDeleted)
{
    ASSERT_TRUE(init());
    ZQVideoDeviceMgrImp *video = devices();
    std::unique_ptr<RudvaneExternalVideoCapturer> a(video->createExternalVideoCapturer());
    std::unique_ptr<RudvaneExternalVideoCapturer> b(video->createExternalVideoCapturer());
    ZQVideoDevInfo ia, ib;
    ASSERT_EQ(a->getDeviceInfo(&ia), 0);
    ASSERT_EQ(b->getDeviceInfo(&ib), 0);
    EXPECT_EQ(std::strlen(ia.id), 36u);
    EXPECT_STRNE(ia.id, ib.id);
    for (int i = 0; i < 36; ++i)
        EXPECT_TRUE(i == 8 || i == 13 || i == 18 || i == 23
                        ? ia.id[i] == '-'
                        : std::isxdigit(ia.id[i]) && !std::isupper(ia.id[i]));
    // A record the caller reuses after a longer id gets this id alone, not its tail.
    ZQVideoDevInfo reused;
    std::memset(reused.id, 'x', sizeof reused.id - 1);
    ASSERT_EQ(a->getDeviceInfo(&reused), 0);
    EXPECT_STREQ(reused.id, ia.id);
    EXPECT_EQ(video->getDeviceType(ia.id), 1);
    EXPECT_EQ(video->getDeviceType("cam-a"), 0);
    EXPECT_EQ(video->getDeviceType("nothing"), 2);
    EXPECT_EQ(video->openDevice(ia.id, nullptr, kZQProfile640x360, 1), 0); // opens nothing
    ZQMediaFormat f;
    uint8_t byte = 0;
    EXPECT_EQ(a->putFrame(&byte, 1, &f), -1); // no started stream bound to it
    a.reset();
    EXPECT_EQ(video->getDeviceType(ia.id), 2);
    EXPECT_EQ(video->getDeviceType(ib.id), 1);
}

TEST_F(Sdk, StreamBindingRulesAndStreamIds)
{
    ASSERT_TRUE(init());
    ZQVideoStreamMgrImp *s = streams();
    EXPECT_EQ(s->setCurrentDevice(-1, "cam-a"), -3);
    EXPECT_EQ(s->setCurrentDevice(4, "cam-a"), -1); // no such stream
    EXPECT_EQ(s->setCurrentDevice(0, "nothing"), -1);
    EXPECT_EQ(s->setCurrentDevice(0, "cam-a"), 0);
    EXPECT_EQ(s->setCurrentDevice(0, "cam-a"), 0); // again: its own
    char id[128];
    std::memset(id, 'x', sizeof id);
    EXPECT_EQ(s->getCurrentDevice(0, id), 0);
    EXPECT_STREQ(id, "cam-a");
    EXPECT_EQ(s->getCurrentDevice(3, id), -1);
    EXPECT_EQ(s->findStreamByDevice("cam-a"), 0);
    // Before joining: nothing opens.
    EXPECT_EQ(s->startVideo(0, nullptr, kZQProfile640x360), -1);
    EXPECT_FALSE(devices()->getVideoCaputerMgr()->IsOpened("cam-a"));
    EXPECT_EQ(s->stopVideo(0), 0);
    EXPECT_EQ(s->stopVideo(9), 0);
    EXPECT_EQ(s->setCurrentDevice(0, ""), 0);
    EXPECT_EQ(s->startVideo(0, nullptr, kZQProfile640x360), 0); // no device: nothing starts
    // Remote stream ids beyond the engine's 32 are refused before they reach it.
    EXPECT_EQ(s->subscribeVideo(5001, 32, kZQProfile640x360), -3);
    EXPECT_EQ(s->subscribeVideo(5001, -1, kZQProfile640x360), -3);
    EXPECT_EQ(s->unsubscribeVideo(5001, 40), -3);
    std::list<VideoStreamRequest> list(1);
    list.front().streamId = 77;
    EXPECT_EQ(s->subscribeVideo(list), -3);
    EXPECT_EQ(s->unsubscribeVideo(list), -3);
    EXPECT_EQ(s->unsupported09(1, 2, 3), -9);
    EXPECT_EQ(s->unsupported13(1, 2, 3), -1);
    EXPECT_EQ(sdk_->muteVideo(), -9);
    EXPECT_EQ(s->destroyVideoStream(0), -1);
}

TEST_F(Sdk, TheScreenSourceAndTheCaptureCallback)
{
    ASSERT_TRUE(init());
    ZQScreenSourceManager *screens = sdk_->getScreenSourceManager();
    EXPECT_EQ(screens->reserved02(1), -9);
    EXPECT_EQ(screens->reserved10(1, 2), -9);
    EXPECT_EQ(screens->reserved17(1), -9);
    RudvaneExternalScreenSource *source = screens->getExternalScreenSource();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->setEnabled(0x101), 0);
    EXPECT_TRUE(sdk_->dataMgr()->externalScreenSource);
    EXPECT_EQ(source->setEnabled(0x100), 0); // only the low byte counts
    EXPECT_FALSE(sdk_->dataMgr()->externalScreenSource);
    std::vector<uint8_t> frame(16 * 8 * 4);
    ZQMediaFormat f;
    f.kind = kZQMediaCamera;
    EXPECT_EQ(source->putFrame(frame.data(), int(frame.size()), &f), -1);
    f.kind = kZQMediaScreen;
    EXPECT_EQ(source->putFrame(frame.data(), int(frame.size()), &f), -1); // not sharing

    ZQQuistalCallBack capture(sdk_.get());
    EXPECT_EQ(capture.onFrame(frame.data(), 16, 8, int(frame.size())), -1); // not sharing
    source->setEnabled(1);
    EXPECT_EQ(capture.onFrame(frame.data(), 16, 8, int(frame.size())), 1); // dropped
}

TEST_F(Sdk, TheEngineCallbackRecordsTheUserAndLeavesCleanly)
{
    ASSERT_TRUE(init());
    ZQEngineCallBackImp callback(sdk_.get());
    callback.onChannelJoinIndication(-1, 77);
    EXPECT_EQ(sdk_->localUserId(), 0u);
    callback.onChannelJoinIndication(0, -2); // the 32-bit id, high half 0
    EXPECT_EQ(sdk_->localUserId(), 0xfffffffeu);
    callback.onChannelLeaveIndication("ter Join Conf twice", 0x4004b);
    EXPECT_TRUE(sdk_->dataMgr()->notifyEngine);
    callback.detach();
    callback.onChannelJoinIndication(0, 5);
    EXPECT_EQ(sdk_->localUserId(), 0xfffffffeu);
}

TEST_F(Sdk, LiveRequestsAimAtTheMediaProcessor)
{
    ASSERT_TRUE(init());
    auto *live = static_cast<RudvaneLiveMgrImp *>(sdk_->getLiveManager());
    EXPECT_EQ(live->startLive(nullptr), -1);
    ZQLiveParam p;
    p.title = "weekly";
    p.digest = "d";
    p.ispublic = 1;
    p.livepwd = "pw";
    const ZQConferenceCtrlStartMeetingLive start = live->startRequest(p);
    EXPECT_EQ(start.value, 1);
    EXPECT_EQ(start.mpmode, 1);
    EXPECT_EQ(start.mpinfo.channelid, 0); // empty media-processor list
    EXPECT_TRUE(start.mpinfo.screens.empty());
    EXPECT_EQ(start.setting.subject, "weekly");
    EXPECT_EQ(start.setting.livepwd, "pw");
    EXPECT_EQ(start.setting.isuserec, 0);
    EXPECT_EQ(start.livesvrtype, 0);
    EXPECT_NE(live->startLive(&p), 0); // not in a conference: the manager refuses
    EXPECT_EQ(live->getLiveUrl(), "");
}

TEST_F(Sdk, AudioDevicesForwardToTheEngineOnceItHasItsManager)
{
    ZentrolImp raw;
    EXPECT_EQ(raw.getAudioDeviceManager(), nullptr);
    // A microphone to list, whatever the machine has.
    emvarin::useLoopbackAudioDevices();
    ASSERT_TRUE(init());
    ZQAudioDeviceManager *audio = sdk_->getAudioDeviceManager();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->reserved17(1, 2), -9);
    EXPECT_EQ(audio->reserved18(), -9);
    EXPECT_EQ(audio->reserved25(), 0);
    EXPECT_EQ(audio->reserved26(), 0);
    EXPECT_EQ(audio->reserved27(), -9);
    EXPECT_EQ(audio->reserved31(3), -9);
    std::list<ZQAudioDevInfo> list;
    EXPECT_EQ(audio->getDevList(list, kZQAudioRecordDevice), 0);
    raw.destroy();
    emvarin::resetAudioDevices();
}

// The probe information is kept as given, with or without an engine; the
// latest replaces the one before, and a missing text is an empty one.
TEST(GostrevProbeInfo, KeptAsGivenAndReplacedByTheNext)
{
    ZentrolImp sdk{ZentrolImp::WithoutEngine{}};
    EXPECT_EQ(sdk.probeInfo().token, "");
    EXPECT_EQ(sdk.probeInfo().userId, 0u);
    sdk.setProbeInfo("tok", "https://a.example;https://b.example", true, 0xFFFFFFFF00000001ull);
    ZQProbeInfo probe = sdk.probeInfo();
    EXPECT_EQ(probe.token, "tok");
    EXPECT_EQ(probe.domains, "https://a.example;https://b.example");
    EXPECT_TRUE(probe.edgeGroup);
    EXPECT_EQ(probe.userId, 0xFFFFFFFF00000001ull);
    sdk.setProbeInfo(nullptr, nullptr, false, 7);
    probe = sdk.probeInfo();
    EXPECT_EQ(probe.token, "");
    EXPECT_EQ(probe.domains, "");
    EXPECT_FALSE(probe.edgeGroup);
    EXPECT_EQ(probe.userId, 7u);
}

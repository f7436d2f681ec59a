// Whole meetings through the SDK object: created, initialised against the local HTTPS
// service, joined over the loopback call server, the synthetic camera and the desktop
// capture's test pattern shared, left and destroyed; also run under both sanitizers.

#include "platform/videocapture/GalmerinSyntheticCameras.h"
#include "platform/videocapture/IGalmerinManager.h"
#include "rtcengine/managers/InnerCameraManager.h"
#include "rtcengine/tests/EngineSceneFixture.h"
#include "rtcenginesdk/ZQScreenSourceManager.h"
#include "rtcenginesdk/ZQVideoDeviceMgrImp.h"
#include "rtcenginesdk/ZQVideoRenderCallback.h"
#include "rtcenginesdk/ZQVideoStreamMgrImp.h"
#include "rtcenginesdk/ZentrolImp.h"

#include <array>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

using galmerinmodule::GalmerinSyntheticCameras;
using Zq::Video::RVideoFormat;

namespace {

// A test declares its renders (and stream callbacks) before its meeting, so
// that they outlive it: the meeting's capture threads call them until it is
// gone.
struct Render : ZQVideoRenderCallback
{
    void onVideoFrame(ZQMediaData, ZQMediaFormat *f) override
    {
        width = f->width;
        ++frames;
    }
    std::atomic<int> frames{0};
    std::atomic<int> width{0};
};

template <typename Pred> bool waitUntil(Pred pred, std::chrono::seconds bound = 10s)
{
    const auto until = std::chrono::steady_clock::now() + bound;
    while (!pred() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(2ms);
    return pred();
}

// The SDK object joined to a loopback meeting, with a synthetic camera and no display (the
// desktop capture sends its test pattern).
class SdkMeeting
{
public:
    SdkMeeting()
        : server_(HttpServer::Mode::Https)
    {
        if (const char *d = std::getenv("DISPLAY"))
            display_ = d;
        unsetenv("DISPLAY");
        GalmerinSyntheticCameras::reset();
        GalmerinSyntheticCameras::setDeviceDirectory("");
        GalmerinSyntheticCameras::set({{"cam-a", "Camera A", RVideoFormat::YUY2, false}});
        IFOSTREL::LoopbackRecorder::setEnabled(true);
        emvarin::setCallLogEnabled(true);
        emvarin::clearCalls();
        dir_ = fs::temp_directory_path() / ("gostrev-scene-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ofstream(dir_ / "zqengine.ini")
            << "[restful]\ncaFile=" << server_.caCertificateFile() << "\n";
        server_.route("POST", "/api/v3/conference/joinmeeting",
                      HttpResponse::json(scenes::joinReply()));
        path_ = dir_.string();
        url_ = server_.baseUrl();
        config_.appId = "app";
        config_.logPath = path_.c_str();
        config_.confPath = path_.c_str();
        config_.rtcServer = url_.c_str();
        config_.eventCallback = &journal;
        sdk = static_cast<ZentrolImp *>(createZentrol());
        initialised_ = sdk->initialize(&config_) == 0;
        if (!initialised_)
            return;
        engine = static_cast<ZQEngineImp *>(sdk->engine());
        sdk->getRoomControlMgr()->setCallBack(&journal);
        mc = LoopbackFostrel::of(engine->getFostrelClient());
    }
    ~SdkMeeting()
    {
        if (sdk) {
            sdk->destroy();
            delete sdk;
        }
        fs::remove_all(dir_);
        emvarin::setCallLogEnabled(false);
        IFOSTREL::LoopbackRecorder::setEnabled(false);
        GalmerinSyntheticCameras::reset();
        if (!display_.empty())
            setenv("DISPLAY", display_.c_str(), 1);
    }
    bool ready() const { return initialised_ && server_.listening() && mc; }
    // Every job queued so far on the worker has run and the call server has
    // delivered what it answered.
    bool settle()
    {
        ShareWorkCenter *wc = engine->getWorkCenter();
        for (int i = 0; i < 2; ++i) {
            if (!mc->drain(5s))
                return false;
            std::atomic<int> ran{0};
            wc->PostUserJob(new scenes::Marker(wc, ran), true);
            wc->PostSessionJob(new scenes::Marker(wc, ran), true);
            if (!waitUntil([&] { return ran.load() == 2; }))
                return false;
        }
        return mc->drain(5s);
    }
    // Whether the engine sends the own video source `srcid`.
    bool sendsVideo(int srcid) const
    {
        for (const TermDeviceInfo &d : engine->getWorkCenter()->GetDevInfos())
            if (d.kind == 1)
                for (const ZQSourceInfo &s : d.sources)
                    if (s.srcid == srcid)
                        return s.isOnLive;
        return false;
    }
    void joinAndAdmit()
    {
        ZentrolJoinOptions options;
        options.userName = "me";
        ASSERT_EQ(sdk->joinChannel("token", "8001", scenes::kUserId, &options), 0);
        ASSERT_TRUE(journal.waitFor("room.OnRspConfTermList"));
        ASSERT_TRUE(waitUntil([&] { return engine->getWorkCenter()->GetEngStatus() == 4; }));
    }

    scenes::Journal journal;
    ZentrolImp *sdk = nullptr;
    ZQEngineImp *engine = nullptr;
    LoopbackFostrel *mc = nullptr;

private:
    HttpServer server_;
    fs::path dir_;
    std::string path_, url_, display_;
    ZentrolConfig config_;
    bool initialised_ = false;
};

} // namespace

TEST(GostrevScenes, JoinSendCameraAndScreenLeaveAndDestroy)
{
    Render render;
    SdkMeeting m;
    ASSERT_TRUE(m.ready());
    // The camera is in the pre-information of the join.
    EXPECT_TRUE(m.sdk->getVideoDeviceManager()->hasDevices());
    m.joinAndAdmit();
    EXPECT_EQ(m.sdk->localUserId(), scenes::kUserId);
    EXPECT_EQ(m.sdk->dataMgr()->notifyEngine.load(), true);

    // Camera: stream 0 bound to the synthetic camera and started.
    ASSERT_EQ(m.sdk->getVideoDeviceManager()->setCurrentDevice("cam-a"), 0);
    ASSERT_EQ(m.sdk->startVideo(&render, kZQProfile320x180), 0);
    ASSERT_TRUE(waitUntil([&] { return render.frames >= 3; }));
    EXPECT_EQ(render.width, 320);
    ZQVideoStreamMgrImp::StreamInfo info;
    ASSERT_TRUE(m.sdk->videoStreamMgr()->streamInfo(0, info));
    EXPECT_TRUE(info.started);

    // Screen: the share is accepted and the desktop capture runs.
    ASSERT_EQ(m.sdk->startScreen(), 0);
    EXPECT_TRUE(m.engine->isLocalSharing());
    EXPECT_EQ(m.sdk->requestScreenFrame(), 0);
    ASSERT_TRUE(waitUntil([&] { return m.engine->getWorkCenter()->sharedep_status.load() == 1; }));
    EXPECT_EQ(m.sdk->muteScreen(), 0);
    EXPECT_EQ(m.sdk->muteScreen(), -1); // paused already: the engine is not asked again
    EXPECT_EQ(m.sdk->unmuteScreen(), 0);
    EXPECT_EQ(m.sdk->unmuteScreen(), -1);

    // Leave: every local stream stops and the camera closes.
    ASSERT_EQ(m.sdk->leaveChannel(), 0);
    ASSERT_TRUE(m.sdk->videoStreamMgr()->streamInfo(0, info));
    EXPECT_FALSE(info.started);
    EXPECT_FALSE(m.engine->isLocalSharing());
    auto *devices = static_cast<ZQVideoDeviceMgrImp *>(m.sdk->getVideoDeviceManager());
    EXPECT_FALSE(devices->getVideoCaputerMgr()->IsOpened("cam-a"));
    EXPECT_EQ(m.sdk->stopScreen(), -1); // stopped with the leave
}

// A lost connection closes the engine's send channel of the camera while the
// camera itself stays open; the rejoin starts the camera again, and the
// engine opens its channel again (and tells the call server the camera is
// on), or the others would see it off.
TEST(GostrevScenes, ACameraStartedAgainAfterTheEnginesChannelClosedSendsAgain)
{
    Render render;
    SdkMeeting m;
    ASSERT_TRUE(m.ready());
    m.joinAndAdmit();
    ASSERT_EQ(m.sdk->getVideoDeviceManager()->setCurrentDevice("cam-a"), 0);
    ASSERT_EQ(m.sdk->startVideo(&render, kZQProfile320x180), 0);
    ASSERT_TRUE(m.settle());
    InnerCameraManager *cameras = m.engine->getWorkCenter()->GetCameraManager();
    ASSERT_NE(cameras, nullptr);
    ASSERT_TRUE(cameras->HasChannel(0));

    // What the exit of a lost connection does to the channels.
    cameras->AccordingSrcidToRemoveAllChannel();
    ASSERT_FALSE(cameras->HasChannel(0));
    ZQVideoStreamMgrImp::StreamInfo info;
    ASSERT_TRUE(m.sdk->videoStreamMgr()->streamInfo(0, info));
    EXPECT_TRUE(info.started) << "the camera itself stays open";

    ASSERT_EQ(m.sdk->startVideo(&render, kZQProfile320x180), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_TRUE(cameras->HasChannel(0)) << "the engine was not told the camera is on again";
    ASSERT_EQ(m.sdk->leaveChannel(), 0);
}

TEST(GostrevScenes, DestroyWhileCameraAndScreenAreRunning)
{
    auto m = std::make_unique<SdkMeeting>();
    ASSERT_TRUE(m->ready());
    m->joinAndAdmit();
    auto render = std::make_unique<Render>();
    ASSERT_EQ(m->sdk->getVideoDeviceManager()->setCurrentDevice("cam-a"), 0);
    ASSERT_EQ(m->sdk->startVideo(render.get(), kZQProfile160x90), 0);
    ASSERT_EQ(m->sdk->startScreen(), 0);
    ASSERT_TRUE(waitUntil([&] { return render->frames >= 2; }));
    // destroy leaves, stops the threads and frees everything while frames flow.
    m.reset();
    render.reset();
}

TEST(GostrevScenes, APeerReceivesTheCameraAndTheScreen)
{
    Render render;
    SdkMeeting m;
    ASSERT_TRUE(m.ready());
    ASSERT_NE(m.engine->getVideoStreamManager(), nullptr);
    emvarin::addLoopbackPeer(2);
    m.joinAndAdmit();

    // The synthetic camera through its sink, the engine's stream 0 and the media SDK.
    ASSERT_EQ(m.sdk->getVideoDeviceManager()->setCurrentDevice("cam-a"), 0);
    ASSERT_EQ(m.sdk->startVideo(&render, kZQProfile320x180), 0);
    ASSERT_TRUE(waitUntil([] { return emvarin::framesSentTo(2) >= 5; }));
    // What the media SDK got is the sink's I420 picture at its I420 size.
    bool i420 = false;
    for (const auto &r : emvarin::frameRecords())
        if (r.format == EMV_FORMAT_I420 && r.width == 320 && r.height == 180)
            i420 = r.size0 == 320 * 180 && r.size1 == 160 * 90 && r.size2 == 160 * 90;
    EXPECT_TRUE(i420);

    // The desktop capture's test pattern, once the MC has accepted the share.
    ASSERT_EQ(m.sdk->startScreen(), 0);
    ASSERT_TRUE(waitUntil([&] { return m.engine->getWorkCenter()->sharedep_status.load() == 1; }));
    ASSERT_TRUE(waitUntil([] { return emvarin::screenFramesSentTo(2) >= 3; }));

    // Paused: the SDK drops what the capture delivers; resumed, frames flow again.
    ASSERT_EQ(m.sdk->muteScreen(), 0);
    std::vector<uint8_t> bgra(64 * 32 * 4, 0x80);
    ZQMediaFormat format;
    format.kind = kZQMediaScreen;
    format.format = 5;
    format.width = 64;
    format.height = 32;
    format.length = int32_t(bgra.size());
    EXPECT_EQ(m.sdk->putScreenFrame(bgra.data(), int32_t(bgra.size()), &format), -1);
    ASSERT_EQ(m.sdk->unmuteScreen(), 0);

    // The business library's own screen frames through the external source.
    RudvaneExternalScreenSource *external =
        m.sdk->getScreenSourceManager()->getExternalScreenSource();
    ASSERT_EQ(external->setEnabled(1), 0);
    const int before = emvarin::screenFramesSentTo(2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(external->putFrame(bgra.data(), int32_t(bgra.size()), &format), 0);
    EXPECT_GE(emvarin::screenFramesSentTo(2), before + 3);

    ASSERT_EQ(m.sdk->leaveChannel(), 0);
    emvarin::removeLoopbackPeer(2);
}

TEST(GostrevScenes, StreamsOfSeveralCamerasAreNumberedUnboundAndAllStopped)
{
    Render renders[6];
    SdkMeeting m;
    ASSERT_TRUE(m.ready());
    std::vector<galmerinmodule::SyntheticCamera> cameras;
    for (char c = 'a'; c <= 'f'; ++c)
        cameras.push_back(
            {std::string("cam-") + c, std::string("Camera ") + c, RVideoFormat::I420, false});
    GalmerinSyntheticCameras::set(cameras);
    m.sdk->getVideoDeviceManager()->refreshDeviceList(2); // the baseline holds all six
    m.joinAndAdmit();
    ZQVideoStreamMgrImp *streams = m.sdk->videoStreamMgr();
    ASSERT_EQ(streams->setCurrentDevice(0, "cam-a"), 0);
    for (int i = 1; i <= 5; ++i) {
        int32_t id = -7;
        const std::string device = std::string("cam-") + char('a' + i);
        ASSERT_EQ(streams->createVideoStream(device.c_str(), &id), 0) << device;
        EXPECT_EQ(id, i); // the lowest free id; stream 0 exists from the start
    }
    int32_t none = -7;
    EXPECT_EQ(streams->createVideoStream("cam-b", &none), -1); // bound to stream 1 already
    // A destroyed stream frees its id for the next one, once the engine's worker has taken
    // the source away (the engine removes it by a job; until then a new stream 2 is refused).
    ASSERT_EQ(streams->destroyVideoStream(2), 0);
    int32_t again = -7;
    bool created = false;
    ASSERT_TRUE(waitUntil(
        [&] { return created = created || streams->createVideoStream("cam-c", &again) == 0; }));
    EXPECT_EQ(again, 2);
    for (int i = 0; i <= 5; ++i)
        ASSERT_EQ(streams->startVideo(i, &renders[i], kZQProfile160x90), 0) << i;
    for (int i = 0; i <= 5; ++i)
        ASSERT_TRUE(waitUntil([&] { return renders[i].frames > 0; })) << i;

    // cam-d, bound only to stream 3, is pulled: stream 3 stops and lets it go; stream 0 runs on.
    cameras.erase(cameras.begin() + 3);
    GalmerinSyntheticCameras::set(cameras);
    m.sdk->getVideoDeviceManager()->refreshDeviceList(2);
    ZQVideoStreamMgrImp::StreamInfo info;
    ASSERT_TRUE(streams->streamInfo(3, info));
    EXPECT_FALSE(info.started);
    EXPECT_EQ(info.deviceId, "");
    ASSERT_TRUE(streams->streamInfo(0, info));
    EXPECT_TRUE(info.started);

    // Leaving stops every started stream, also those after the fourth.
    ASSERT_EQ(m.sdk->leaveChannel(), 0);
    for (int i = 0; i <= 5; ++i) {
        ASSERT_TRUE(streams->streamInfo(i, info));
        EXPECT_FALSE(info.started) << i;
    }
    auto *devices = static_cast<ZQVideoDeviceMgrImp *>(m.sdk->getVideoDeviceManager());
    for (const auto &c : cameras)
        EXPECT_FALSE(devices->getVideoCaputerMgr()->IsOpened(c.id)) << c.id;
}

// A camera that fails is reported on its own capture thread; the SDK user's natural answer,
// stopping the stream, closes that camera from inside the report.
TEST(GostrevScenes, AStreamStoppedFromItsCameraFailureReportCloses)
{
    struct StopOnError : ZQVideSteamCallback
    {
        void onVideoStreamErrorConfirm(int32_t stream, ZQVideoError error) override
        {
            const int32_t stopped = streams->stopVideo(stream);
            std::lock_guard<std::mutex> g(m);
            reports.push_back({stream, int32_t(error), stopped});
        }
        size_t count()
        {
            std::lock_guard<std::mutex> g(m);
            return reports.size();
        }
        ZQVideoStreamMgrImp *streams = nullptr;
        std::mutex m;
        std::vector<std::array<int32_t, 3>> reports;
    };
    Render render;
    StopOnError callback;
    SdkMeeting m;
    ASSERT_TRUE(m.ready());
    m.joinAndAdmit();
    callback.streams = m.sdk->videoStreamMgr();
    m.sdk->videoStreamMgr()->setCallback(&callback);
    ASSERT_EQ(m.sdk->getVideoDeviceManager()->setCurrentDevice("cam-a"), 0);
    ASSERT_EQ(m.sdk->startVideo(&render, kZQProfile160x90), 0);
    ASSERT_TRUE(waitUntil([&] { return render.frames > 0; }));
    GalmerinSyntheticCameras::failCapture("cam-a");
    ASSERT_TRUE(waitUntil([&] { return callback.count() == 1; }));
    EXPECT_EQ(callback.reports[0], (std::array<int32_t, 3>{0, int32_t(kZQVideoErrorCapture), 0}));
    ZQVideoStreamMgrImp::StreamInfo info;
    ASSERT_TRUE(m.sdk->videoStreamMgr()->streamInfo(0, info));
    EXPECT_FALSE(info.started);
    auto *devices = static_cast<ZQVideoDeviceMgrImp *>(m.sdk->getVideoDeviceManager());
    EXPECT_FALSE(devices->getVideoCaputerMgr()->IsOpened("cam-a"));
    // The camera opens again for the next start.
    ASSERT_EQ(m.sdk->startVideo(&render, kZQProfile160x90), 0);
    const int before = render.frames;
    ASSERT_TRUE(waitUntil([&] { return render.frames > before; }));
    m.sdk->videoStreamMgr()->setCallback(nullptr);
}

// A stop that comes while the camera of a start is still opening (a leave
// notice on another thread) stops that start: the camera ends closed and the
// stream stopped, not open behind the stop's back.
TEST(GostrevScenes, AStopWhileTheCameraOpensLeavesItClosed)
{
    Render render;
    SdkMeeting m;
    ASSERT_TRUE(m.ready());
    m.joinAndAdmit();
    ASSERT_EQ(m.sdk->getVideoDeviceManager()->setCurrentDevice("cam-a"), 0);
    ZQVideoStreamMgrImp *streams = m.sdk->videoStreamMgr();
    std::thread stopper;
    GalmerinSyntheticCameras::setStartHook([&](const std::string &) {
        // Another thread stops the stream while this one opens the camera;
        // the stop's own close waits for the camera manager this start holds.
        stopper = std::thread([&] { streams->stopVideo(0); });
        ASSERT_TRUE(waitUntil([&] {
            ZQVideoStreamMgrImp::StreamInfo info;
            return !streams->streamInfo(0, info) || !info.started;
        }));
    });
    m.sdk->startVideo(&render, kZQProfile160x90);
    GalmerinSyntheticCameras::setStartHook(nullptr);
    if (stopper.joinable())
        stopper.join();
    ZQVideoStreamMgrImp::StreamInfo info;
    ASSERT_TRUE(streams->streamInfo(0, info));
    EXPECT_FALSE(info.started);
    auto *devices = static_cast<ZQVideoDeviceMgrImp *>(m.sdk->getVideoDeviceManager());
    EXPECT_FALSE(devices->getVideoCaputerMgr()->IsOpened("cam-a"));
    // Nor does the engine go on sending it: the stop told the engine while
    // the camera opened, before the start did.
    ASSERT_TRUE(m.settle());
    EXPECT_FALSE(m.sendsVideo(0));
    // The next start opens it again.
    ASSERT_EQ(m.sdk->startVideo(&render, kZQProfile160x90), 0);
    ASSERT_TRUE(waitUntil([&] { return render.frames > 0; }));
    EXPECT_TRUE(devices->getVideoCaputerMgr()->IsOpened("cam-a"));
    ASSERT_TRUE(m.settle());
    EXPECT_TRUE(m.sendsVideo(0));
}

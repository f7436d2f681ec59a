// The video component's capture channels over the camera settings of one,
// two and three cameras, and the terminal component's camera and audio
// states: the real plug-in manager, components, control core and conference
// cache, with a scripted engine that lists three cameras and records what
// the components ask of it.
#include "messages/RRoomParam_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RSingleValue_string_t.h"
#include "messages/RTermsInfo_t.h"
#include "messages/RVideoReqParam_t.h"
#include "messages/RVideosDevInfo_t.h"
#include "platform/corelib/RApp.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/components/RRtcEngieSignals.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomCallback.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/components/RVideoDeviceConfig.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"
#include "rtcbusiness/shared/engineport/tests/EnginePortOverlay.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// Lists cam-a, cam-b and cam-c; channel 0 always exists, further channels
// exist once opened (each on the lowest free id) until closed; records the
// channel calls. A camera in `refused` is not bound: the engine answers a
// code of its own (7).
class ChannelEngine : public RRtcRoomEngine
{
public:
    std::vector<std::pair<std::string, std::string>> cameras() override
    {
        return {{"cam-a", "Camera A"}, {"cam-b", "Camera B"}, {"cam-c", "Camera C"}};
    }
    int setCaptureDevice(int channel, const std::string &id) override
    {
        if (!m_bound.count(channel))
            return log("bind " + std::to_string(channel) + " refused", -1);
        if (refused.count(id))
            return log("bind " + std::to_string(channel) + " " + id + " refused", 7);
        m_bound[channel] = id;
        return log("bind " + std::to_string(channel) + " " + id, 0);
    }
    int closeCaptureChannel(int channel) override
    {
        if (channel == 0 || m_bound.erase(channel) == 0)
            return log("close " + std::to_string(channel) + " refused", -1);
        return log("close " + std::to_string(channel), 0);
    }
    std::set<std::string> refused;
    int getCaptureDevice(int channel, std::string &id) override
    {
        const auto bound = m_bound.find(channel);
        if (bound == m_bound.end())
            return -1;
        id = bound->second;
        return 0;
    }
    int openCaptureChannel(const std::string &id) override
    {
        int channel = 1;
        while (m_bound.count(channel))
            ++channel;
        m_bound[channel] = id;
        log("open " + id + " " + std::to_string(channel), 0);
        return channel;
    }
    int startChannelVideo(int channel, VimoroRtc::ZQVideoProfileType profile) override
    {
        return log("start " + std::to_string(channel) + " " + std::to_string(profile),
                   m_bound.count(channel) ? 0 : -1);
    }
    int stopChannelVideo(int channel) override
    {
        return log("stop " + std::to_string(channel), m_bound.count(channel) ? 0 : -1);
    }

    bool hasRoomControl() override { return true; }
    int setRoomPreInfo(const VimoroRtc::ZQRoomPreInfo &) override { return 0; }
    int joinChannel(const char *, const char *, std::uint64_t,
                    const VimoroRtc::ZentrolJoinOptions *) override
    {
        return 0;
    }
    int leaveChannel() override { return 0; }
    int endChannel() override { return 0; }
    int exitCAS(const std::string &) override { return 0; }
    int startAudio() override { return 0; }
    int stopAudio() override { return 0; }
    int muteAudio() override { return 0; }
    int unmuteAudio() override { return 0; }
    // The channel forms above carry the video.
    int startVideo(VimoroRtc::ZQVideoProfileType) override { return log("startVideo", -1); }
    int stopVideo() override { return log("stopVideo", -1); }
    int muteVideo() override { return 0; }
    int unmuteVideo() override { return 0; }
    int putShareData(const uint8_t *, int, const VimoroRtc::ZQMediaFormat &) override { return 0; }
    int setHandUp(bool) override { return 0; }
    int changeLocalName(const std::string &) override { return 0; }
    int dropTerminal(std::uint64_t) override { return 0; }
    int sendBytesToTerminals(const std::list<std::uint32_t> &, int type, const std::string &,
                             bool) override
    {
        return log("tell others " + std::to_string(type), 0);
    }
    int moveCamera(const std::string &, int, int) override { return 0; }
    void setReConnectInfo(const VimoroRtc::ZQReConnectInfo &) override {}
    int getReConnectCountNum() override { return 0; }
    int getReConnectCurrentNum() override { return 0; }
    int gotoReConnect() override { return 0; }

    std::vector<std::string> calls;

private:
    int log(const std::string &call, int result)
    {
        calls.push_back(call);
        return result;
    }
    std::map<int, std::string> m_bound{{0, std::string()}};
};

// Holds a start inside the engine until a second start of the channel has
// come and gone (or has reached the engine too), so that two starts meet.
class GatedEngine : public ChannelEngine
{
public:
    int startChannelVideo(int, VimoroRtc::ZQVideoProfileType) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_starts;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open || m_starts > 1; });
        return 0;
    }
    void waitForAStart()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_starts > 0; });
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    int starts()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_starts;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_starts = 0;
    bool m_open = false;
};

constexpr uint64_t kOwn = 4242;
constexpr uint32_t kOwnTerm = 5;
constexpr uint64_t kPeer = 77;
constexpr uint32_t kPeerTerm = 7;

class VideoChannels : public ::testing::Test
{
protected:
    GatedEngine *startOverAGatedEngine();
    void SetUp() override
    {
        char pattern[] = "/tmp/rtc-channels-XXXXXX";
        m_root = mkdtemp(pattern);
        fs::copy(QUENLOR_SHIPPED_CONFIG, m_root + "/config", fs::copy_options::recursive);
        ::setenv(Zq::RApp::appDirEnvName(), m_root.c_str(), 1);
    }
    void TearDown() override
    {
        installTestRoomEngine(nullptr);
        RVideoDeviceConfig::instance()->setMasterControl(nullptr);
        RRtcPluginMgr::release();
        m_control.reset();
        ::unsetenv(Zq::RApp::appDirEnvName());
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    // The settings of `model` cameras, then the plug-in manager over them,
    // the own user entered (user kOwn, terminal kOwnTerm) and a peer in
    // the conference cache.
    void start(int model, const std::vector<std::string> &devices)
    {
        std::ofstream xml(m_root + "/config/xml/ui/AppUser.xml",
                          std::ios::binary | std::ios::trunc);
        xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ui>\n"
               "\t<module name=\"RVideo\" type=\"video\">\n"
            << "\t\t<property name=\"cameraModel\">" << model << "</property>\n";
        for (size_t i = 0; i < devices.size(); ++i)
            xml << "\t\t<property name=\"" << RVideoDeviceConfig::kCaptureDeviceNames[i] << "\">"
                << devices[i] << "</property>\n";
        xml << "\t</module>\n</ui>\n";
        xml.close();
        startOverTheFiles();
    }
    // The same over the configuration files as they are in the folder (the
    // shipped ones unless a test wrote its own).
    void startOverTheFiles()
    {
        RRtcPluginMgr::release();
        if (RRtcEnginePort *bridge = RRtcEnginePort::installed())
            bridge->release();
        m_control = std::make_unique<RRtcControl>();
        RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
        slothjson::RMessage_t init =
            RMessageTool::make_msg(RMessageTool::make_davevo_msg_header("v2:razuvoda", 1, 1), "{}");
        ASSERT_EQ(mgr->InitPluginMgr(&init).result.code, 100u);
        video = mgr->getVideoComponet();
        terms = mgr->getTermComponet();
        room = mgr->getRoomComponet();
        ASSERT_TRUE(video && terms && room);
        engine = std::make_unique<ChannelEngine>();
        installTestRoomEngine(engine.get());
        slothjson::RRoomParam_t param;
        param.token = "t";
        param.roomId = "r";
        param.userId = static_cast<int>(kOwn);
        param.roomAction = 6;
        slothjson::RMessage_t enter = RMessageTool::make_msg(
            RMessageTool::make_davevo_msg_header("v2:razuvoda:rooms", 1, 1), encoded(param));
        room->enterRoom(&enter);
        ASSERT_EQ(room->enteredUserId(), static_cast<int64_t>(kOwn));
        addTerminal(kOwn, kOwnTerm, "me");
        addTerminal(kPeer, kPeerTerm, "peer");
        engine->calls.clear();
    }
    void addTerminal(uint64_t suid, uint32_t termId, const char *name)
    {
        Zq::RRazUvodaItemState s;
        s.setSuid(static_cast<int>(suid));
        s.setTerId(termId);
        s.setOnline(true);
        s.setNickName(name);
        cache()->addItem(RRazUvodaCache::getNewItemId(), s);
    }
    template <typename T> static std::string encoded(const T &record)
    {
        std::string text;
        slothjson::dump_to_string(record, text);
        return text;
    }
    RRazUvodaCache *cache() { return m_control->masterCtrl()->cache(); }
    int cachedVideo(uint32_t termId)
    {
        return static_cast<int>(cache()->termState(termId).videoState());
    }
    int profile(int channel)
    {
        return RVideoDeviceConfig::instance()->profileTypeByChannel(channel);
    }
    // The profile a channel starts with when its caller asks for `asked`:
    // the settings' where they give one.
    std::string started(int channel, int asked)
    {
        const int configured = profile(channel);
        return "start " + std::to_string(channel) + " " +
               std::to_string(configured >= 0 ? configured : asked);
    }
    // The engine's hub, where its events arrive.
    static Zq::RRtcEngieSignals *hub()
    {
        RRtcEnginePort *bridge = RRtcEnginePort::installed();
        return bridge ? bridge->engineSignals() : nullptr;
    }
    slothjson::RMessageResponse_t ask(int action, const std::string &endpoint,
                                      const slothjson::RVideoReqParam_t &param)
    {
        slothjson::RMessage_t msg =
            RMessageTool::make_msg(RMessageTool::make_msg_header("client", endpoint.c_str(),
                                                                 "razuvoda", "client", 1, action),
                                   encoded(param));
        return action == 0 ? video->get(&msg) : video->update(&msg);
    }

    std::string m_root;
    std::unique_ptr<RRtcControl> m_control;
    std::unique_ptr<ChannelEngine> engine;
    // Outlives the plug-in manager, which keeps a pointer to it.
    std::unique_ptr<RRtcRoomCallback> roomEvents;
    RRazUvodaComponent *video = nullptr;
    RRtcTermComponent *terms = nullptr;
    RRtcRoomComponent *room = nullptr;
};

// Each camera model binds its channels at the join, and every channel it
// has starts, stops, mutes and unmutes on its own, its camera's state
// following.
TEST_F(VideoChannels, EachCameraModelDrivesEveryConfiguredCamera)
{
    struct Case
    {
        int model;
        std::vector<std::string> configured;
        // What init and the join's binding ask of the engine.
        std::vector<std::string> joinCalls;
        std::map<int, std::string> channels;
    };
    const std::vector<Case> cases = {
        {1, {"cam-b"}, {"bind 0 cam-b"}, {{0, "cam-b"}}},
        {1, {"unplugged"}, {"bind 0 cam-a"}, {{0, "cam-a"}}},
        {2,
         {"cam-c", "cam-a"},
         {"bind 0 cam-c", "open cam-a 1", "bind 0 cam-c"},
         {{0, "cam-c"}, {1, "cam-a"}}},
        {3,
         {"cam-b", "cam-c", "cam-a"},
         {"bind 0 cam-b", "open cam-c 1", "open cam-a 2", "bind 0 cam-b"},
         {{0, "cam-b"}, {1, "cam-c"}, {2, "cam-a"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("camera model " + std::to_string(c.model) + ", first " + c.configured[0]);
        start(c.model, c.configured);
        terms->initLocalTermInfo(static_cast<int>(kOwnTerm));
        video->init();
        video->setConfigUserDev();
        EXPECT_EQ(engine->calls, c.joinCalls);
        EXPECT_EQ(video->channelDevices(), c.channels);
        EXPECT_EQ(video->getVideoDeviceMode(), c.model);
        EXPECT_EQ(video->getCurrentStreamId(), 0);
        EXPECT_EQ(video->getCurrentVideoDeviceId(), c.channels.at(0));
        // The own record lists the three cameras, closed.
        for (const char *camera : {"cam-a", "cam-b", "cam-c"})
            EXPECT_EQ(terms->getCameraState(kOwn, camera), 2) << camera;

        for (const auto &[channel, camera] : c.channels) {
            SCOPED_TRACE("channel " + std::to_string(channel));
            const std::string ch = std::to_string(channel);
            engine->calls.clear();
            EXPECT_EQ(video->startVideo(channel, 0), 0);
            EXPECT_EQ(video->startVideo(channel, 0), 0) << "a started channel starts once";
            EXPECT_TRUE(video->videoStarted(channel));
            EXPECT_EQ(video->unmuteVideo(channel), 0);
            EXPECT_EQ(terms->getCameraState(kOwn, camera), 1);
            EXPECT_EQ(video->getVideoStateByChannelId(kOwn, channel), 1);
            EXPECT_EQ(video->muteVideo(channel), 0);
            EXPECT_FALSE(video->videoStarted(channel));
            EXPECT_EQ(terms->getCameraState(kOwn, camera), 2);
            EXPECT_EQ(video->getVideoStateByChannelId(kOwn, channel), 2);
            EXPECT_EQ(video->unmuteVideo(channel), 0);
            EXPECT_EQ(video->stopVideo(channel), 0);
            EXPECT_EQ(engine->calls,
                      (std::vector<std::string>{started(channel, 0), "stop " + ch,
                                                started(channel, VimoroRtc::kZQProfile1280x720),
                                                "stop " + ch}));
            // The configured cameras remember their state.
            if (channel < static_cast<int>(c.configured.size()) &&
                camera == c.configured[channel]) {
                EXPECT_EQ(video->getDefaultVideoDeviceState(camera), 1);
            }
        }
        // Channel 0's camera is the meeting's: the room and the conference
        // cache follow it, and only it.
        video->muteVideo(0);
        EXPECT_EQ(room->getRoomCache()->videoState(), 2);
        EXPECT_EQ(cachedVideo(kOwnTerm), 1) << "closed, in the cache's coding";
        video->unmuteVideo(0);
        EXPECT_EQ(room->getRoomCache()->videoState(), 1);
        EXPECT_EQ(cachedVideo(kOwnTerm), 2) << "open, in the cache's coding";
        // A channel the model does not have is the engine's refusal.
        const int missing = static_cast<int>(c.channels.size());
        EXPECT_NE(video->startVideo(missing, 0), 0);
        EXPECT_FALSE(video->videoStarted(missing));

        // The bus: the model, and the camera the engine has on a channel.
        slothjson::RVideoReqParam_t param;
        slothjson::RMessage_t modeAsk;
        const slothjson::RMessageResponse_t mode = video->getVideoDeviceMode(&modeAsk);
        slothjson::RSingleValue_int_t modeBody;
        ASSERT_TRUE(slothjson::load_from_string(mode.data, modeBody));
        EXPECT_EQ(modeBody.value, c.model);
        param.streamid = missing - 1;
        const slothjson::RMessageResponse_t bound = ask(0, "v2:razuvoda:devices:videos:id", param);
        slothjson::RSingleValue_string_t boundBody;
        ASSERT_TRUE(slothjson::load_from_string(bound.data, boundBody)) << bound.data;
        EXPECT_EQ(boundBody.value, c.channels.at(missing - 1));

        // Leaving the channel forgets the channels.
        video->clearCacheData();
        EXPECT_TRUE(video->channelDevices().empty());
        EXPECT_EQ(video->getCurrentVideoDeviceId(), "");
        installTestRoomEngine(nullptr);
        RVideoDeviceConfig::instance()->setMasterControl(nullptr);
        RRtcPluginMgr::release();
        m_control.reset();
    }
}

// Another camera on a channel: kept as the channel's configured camera,
// bound, made current; the local video, on, opens again on it and the
// others are told the camera changed; off, it stays closed.
TEST_F(VideoChannels, ChangingTheCameraOfAChannel)
{
    start(2, {"cam-a", "cam-b"});
    terms->initLocalTermInfo(static_cast<int>(kOwnTerm));
    video->init();
    video->setConfigUserDev();
    ASSERT_EQ(video->unmuteVideo(0), 0);
    engine->calls.clear();
    slothjson::RVideoReqParam_t param;
    param.streamid = 0;
    param.videoid = "cam-c";
    param.videoaction = 5;
    EXPECT_EQ(ask(1, "v2:razuvoda:devices:videos:id", param).result.code, 100u);
    EXPECT_EQ(engine->calls, (std::vector<std::string>{"stop 0", "bind 0 cam-c",
                                                       started(0, VimoroRtc::kZQProfile1280x720),
                                                       "tell others 2"}));
    EXPECT_EQ(video->getCurrentVideoDeviceId(), "cam-c");
    EXPECT_EQ(RVideoDeviceConfig::instance()->captureDeviceName(0), "cam-c");
    EXPECT_EQ(terms->getCameraState(kOwn, "cam-c"), 1);

    // Channel 1 while the meeting's video is on: it becomes current and opens.
    engine->calls.clear();
    EXPECT_EQ(video->setCaptureDevice(1, "cam-a", true), 0);
    EXPECT_EQ(video->getCurrentStreamId(), 1);
    EXPECT_EQ(video->channelDevices().at(1), "cam-a");
    // The meeting's video off: the new camera stays closed.
    video->muteVideo(0);
    engine->calls.clear();
    EXPECT_EQ(video->setCaptureDevice(0, "cam-b", true), 0);
    EXPECT_EQ(engine->calls, (std::vector<std::string>{"stop 0", "bind 0 cam-b", "stop 0"}));
    EXPECT_EQ(terms->getCameraState(kOwn, "cam-b"), 2);
    // A refused binding changes nothing, the settings' choice included.
    engine->calls.clear();
    EXPECT_NE(video->setCaptureDevice(2, "cam-c", true), 0);
    EXPECT_EQ(video->getCurrentStreamId(), 0);
    EXPECT_EQ(RVideoDeviceConfig::instance()->captureDeviceName(2), "");
}

// The other terminals are told when the channel's own camera changes: a
// change on channel 1 is weighed against channel 1's camera, not the
// meeting's first one.
TEST_F(VideoChannels, OthersAreToldWhenTheChannelsOwnCameraChanges)
{
    start(2, {"cam-a", "cam-b"});
    terms->initLocalTermInfo(static_cast<int>(kOwnTerm));
    video->init();
    video->setConfigUserDev();
    ASSERT_EQ(video->unmuteVideo(0), 0);
    ASSERT_EQ(video->channelDevices().at(1), "cam-b");
    const std::string start1 = started(1, VimoroRtc::kZQProfile1280x720);
    const struct
    {
        const char *camera;
        std::vector<std::string> calls;
    } cases[] = {
        // Channel 1 keeps cam-b: nobody is told.
        {"cam-b", {"stop 1", "bind 1 cam-b", start1}},
        // Channel 1 takes cam-a, the camera channel 0 also has: told.
        {"cam-a", {"stop 1", "bind 1 cam-a", start1, "tell others 2"}},
        // And back.
        {"cam-b", {"stop 1", "bind 1 cam-b", start1, "tell others 2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.camera);
        engine->calls.clear();
        EXPECT_EQ(video->setCaptureDevice(1, c.camera, true), 0);
        EXPECT_EQ(engine->calls, c.calls);
        EXPECT_EQ(video->channelDevices().at(1), c.camera);
    }
}

// The engine refuses the new camera: the old one runs on as it ran (or
// stays closed), the settings keep it, and the bus answers that the change
// failed, whatever code the engine refused with.
TEST_F(VideoChannels, ARefusedCameraLeavesTheOldOneAsItWas)
{
    start(1, {"cam-a"});
    terms->initLocalTermInfo(static_cast<int>(kOwnTerm));
    video->init();
    video->setConfigUserDev();
    engine->refused = {"cam-c"};
    slothjson::RVideoReqParam_t change;
    change.streamid = 0;
    change.videoid = "cam-c";
    change.videoaction = 5;
    const std::string restart = started(0, VimoroRtc::kZQProfile1280x720);
    const struct
    {
        bool running;
        std::vector<std::string> calls;
    } cases[] = {
        {true, {"stop 0", "bind 0 cam-c refused", restart}},
        {false, {"stop 0", "bind 0 cam-c refused"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.running ? "running" : "closed");
        if (c.running)
            ASSERT_EQ(video->unmuteVideo(0), 0);
        else
            ASSERT_EQ(video->muteVideo(0), 0);
        engine->calls.clear();
        const slothjson::RMessageResponse_t answer =
            ask(1, "v2:razuvoda:devices:videos:id", change);
        EXPECT_NE(answer.result.code, 100u) << "the change failed";
        EXPECT_EQ(engine->calls, c.calls);
        EXPECT_EQ(video->videoStarted(0), c.running);
        std::string bound;
        ASSERT_EQ(video->getCaptureDevice(0, bound), 0);
        EXPECT_EQ(bound, "cam-a");
        EXPECT_EQ(video->getCurrentVideoDeviceId(), "cam-a");
        EXPECT_EQ(RVideoDeviceConfig::instance()->captureDeviceName(0), "cam-a");
        EXPECT_EQ(terms->getCameraState(kOwn, "cam-a"), c.running ? 1 : 2);
        EXPECT_EQ(room->getRoomCache()->videoState(), c.running ? 1 : 2);
    }
}

// One camera's meeting whose engine holds each start at a gate until opened.
GatedEngine *VideoChannels::startOverAGatedEngine()
{
    start(1, {"cam-a"});
    video->init();
    video->setConfigUserDev();
    auto gated = std::make_unique<GatedEngine>();
    GatedEngine *gate = gated.get();
    installTestRoomEngine(gate);
    engine = std::move(gated);
    return gate;
}

// Two threads start the same channel at once (the bus's thread and the
// engine's): the engine is asked once, and both hear it started.
TEST_F(VideoChannels, AChannelStartedFromTwoThreadsStartsOnce)
{
    GatedEngine *gate = startOverAGatedEngine();
    int first = -1;
    std::thread other([&] { first = video->startVideo(0, VimoroRtc::kZQProfile1280x720); });
    gate->waitForAStart();
    const int second = video->startVideo(0, VimoroRtc::kZQProfile1280x720);
    gate->open();
    other.join();
    EXPECT_EQ(gate->starts(), 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(video->videoStarted(0));
}

// A start still with the engine when the meeting ends is that meeting's:
// the next meeting's start of the channel reaches the engine again instead
// of finding the channel already started.
TEST_F(VideoChannels, AStartUnderWayWhenTheMeetingEndsIsNotTheNextMeetings)
{
    GatedEngine *gate = startOverAGatedEngine();
    std::thread late([&] { video->startVideo(0, VimoroRtc::kZQProfile1280x720); });
    gate->waitForAStart();
    video->clearCacheData();
    gate->open();
    late.join();
    EXPECT_FALSE(video->videoStarted(0)) << "the ended meeting's start stayed";
    EXPECT_EQ(video->startVideo(0, VimoroRtc::kZQProfile1280x720), 0);
    EXPECT_EQ(gate->starts(), 2);
}

// The camera settings as the sources ship them (one camera, profile 10 on
// each channel), and as the build lays the configuration beside the
// programs, where the user settings file is not among the files copied: no
// camera model there is one camera, and no profile leaves each channel the
// profile its caller asks for.
TEST_F(VideoChannels, TheShippedSettingsKeepOneCameraAndAProfile)
{
    const struct
    {
        const char *name;
        bool userFile;
        std::vector<std::string> calls;
    } cases[] = {
        {"as shipped", true, {"start 0 10", "stop 0", "start 0 10"}},
        {"without the user settings", false, {"start 0 6", "stop 0", "start 0 9"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.userFile)
            fs::remove(m_root + "/config/xml/ui/AppUser.xml");
        startOverTheFiles();
        terms->initLocalTermInfo(static_cast<int>(kOwnTerm));
        video->init();
        video->setConfigUserDev();
        EXPECT_EQ(video->getVideoDeviceMode(), 1);
        EXPECT_EQ(engine->calls, (std::vector<std::string>{"bind 0 cam-a"}));
        engine->calls.clear();
        slothjson::RVideoReqParam_t param;
        param.streamid = 0;
        param.videoaction = 1;
        param.videoprofiletype = VimoroRtc::kZQProfile640x360;
        EXPECT_EQ(ask(1, "v2:razuvoda:devices:videos:id", param).result.code, 100u);
        ASSERT_EQ(video->muteVideo(0), 0);
        ASSERT_EQ(video->unmuteVideo(0), 0);
        EXPECT_EQ(engine->calls, c.calls);
        installTestRoomEngine(nullptr);
        RVideoDeviceConfig::instance()->setMasterControl(nullptr);
        RRtcPluginMgr::release();
        m_control.reset();
    }
}

// With two or three cameras the further capture channels are the meeting's:
// they close when it is left and at a reconnect, and open again at the next
// join.
TEST_F(VideoChannels, TheFurtherChannelsCloseWithTheMeetingAndOpenAtTheNextJoin)
{
    start(3, {"cam-b", "cam-c", "cam-a"});
    terms->initLocalTermInfo(static_cast<int>(kOwnTerm));
    ASSERT_NE(hub(), nullptr);
    // The room's engine events, connected as the facade connects them.
    roomEvents = std::make_unique<RRtcRoomCallback>();
    ASSERT_EQ(RRtcPluginMgr::instance()->setSdkEngObserver(eComponetRoom, roomEvents.get()), 0);
    auto join = [&] {
        engine->calls.clear();
        VimoroRtc::ZQConferenceAbnormal fine;
        VimoroRtc::GroupMeetingRoomInfo info;
        hub()->onRspJoinConf(true, fine, static_cast<int>(kOwnTerm), info);
        const std::map<int, std::string> three{{0, "cam-b"}, {1, "cam-c"}, {2, "cam-a"}};
        EXPECT_EQ(video->channelDevices(), three);
        const std::vector<std::string> opened{"open cam-c 1", "open cam-a 2"};
        for (const std::string &call : opened)
            EXPECT_NE(std::find(engine->calls.begin(), engine->calls.end(), call),
                      engine->calls.end())
                << call;
    };
    auto closed = [&] {
        for (const char *call : {"close 1", "close 2"})
            EXPECT_NE(std::find(engine->calls.begin(), engine->calls.end(), call),
                      engine->calls.end())
                << call;
        EXPECT_TRUE(video->channelDevices().empty());
    };
    join();
    engine->calls.clear();
    hub()->onChannelFailover(VimoroRtc::ZQFailoverReconnecting);
    closed();
    join();
    engine->calls.clear();
    hub()->onChannelLeaveConfirm(0);
    closed();
    join();
}

// The terminal component's camera and audio states: the user's record and
// the conference cache in its reversed coding; another user's camera change
// reaches the cache only; the own record follows the camera list.
TEST_F(VideoChannels, TerminalRecordsCarryCameraAndAudioStates)
{
    start(1, {});
    terms->initLocalTermInfo(static_cast<int>(kOwnTerm));
    slothjson::RTerminalInfo_t peer;
    peer.termid = static_cast<int>(kPeerTerm);
    peer.suid = static_cast<int>(kPeer);
    for (const char *camera : {"p-1", "p-2"}) {
        slothjson::RTermDevInfo_t d;
        d.id = camera;
        d.state = 2;
        peer.videoDev.push_back(d);
    }
    terms->appendTermInfo(peer);

    EXPECT_EQ(terms->getCameraState(kPeer, "p-1"), 2);
    EXPECT_EQ(terms->getCameraState(kPeer, "none"), 0);
    EXPECT_EQ(terms->getCameraState(999, "p-1"), 0);
    terms->updateCameraState(kPeer, "p-1", 1);
    EXPECT_EQ(terms->getCameraState(kPeer, "p-1"), 1);
    EXPECT_EQ(terms->getCameraState(kPeer, "p-2"), 2);
    slothjson::RTerminalInfo_t record;
    ASSERT_TRUE(terms->getTermInfo(record, static_cast<unsigned>(kPeer)));
    EXPECT_EQ(record.videostate, 1);
    EXPECT_EQ(cachedVideo(kPeerTerm), 2);
    // The engine's report of another terminal: the cache only.
    terms->updateOtherTermCameraState(kPeer, 0, 2);
    EXPECT_EQ(cachedVideo(kPeerTerm), 1);
    EXPECT_EQ(terms->getCameraState(kPeer, "p-1"), 1);

    terms->updateUserAudioStateByUserId(kPeer, 2);
    EXPECT_EQ(terms->getAudioState(kPeer), 2);
    EXPECT_EQ(cache()->termState(kPeerTerm).audioState(), Zq::Mute);
    terms->updateUserAudioStateByUserId(kPeer, 1);
    EXPECT_EQ(cache()->termState(kPeerTerm).audioState(), Zq::UnMute);
    EXPECT_EQ(terms->selectTermNameBySuid(static_cast<int>(kPeer)), "peer");
    EXPECT_EQ(terms->selectTermNameBySuid(999), "");

    // The own record's cameras follow the list: closed, and with none the
    // own video state is none.
    slothjson::RVideosDevInfo_t cameras;
    slothjson::RVideoDevInfo_t one;
    one.devid = "cam-z";
    one.devname = "Zed";
    cameras.videsInfo.push_back(one);
    terms->updateLocalCameraDevices(cameras);
    EXPECT_EQ(terms->getCameraState(kOwn, "cam-z"), 2);
    EXPECT_EQ(terms->getCameraState(kOwn, "cam-a"), 0);
    terms->updateCameraState(kOwn, "cam-z", 1);
    terms->updateLocalCameraDevices(slothjson::RVideosDevInfo_t());
    ASSERT_TRUE(terms->getTermInfo(record, static_cast<unsigned>(kOwn)));
    EXPECT_TRUE(record.videoDev.empty());
    EXPECT_EQ(record.videostate, 0);
}

} // namespace

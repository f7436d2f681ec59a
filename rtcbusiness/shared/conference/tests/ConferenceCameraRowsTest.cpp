// The conference process's own-camera and extender-screen rows: sender x
// body x the camera manager's answer, what the own terminal's state keeps,
// who hears of it (mode manager, selection thread, window), and which
// extender modes wait until every screen is ready.

#include "../../hub/tests/HubRecorders.h"

#include "messages/RLockVideoOptions_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RScreen_t.h"
#include "messages/RVideoOptions_t.h"
#include "platform/corelib/RManualClock.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

template <typename T> std::string json(const T &value)
{
    std::string out;
    slothjson::dump_to_string(value, out);
    return out;
}

// Everything the rows ask of the camera manager, the mode manager and the
// selection thread, in one list in the order it was asked.
using Calls = std::vector<std::string>;

class Cameras : public RRtcCameraManagerSeam
{
public:
    explicit Cameras(Calls &calls)
        : m_calls(calls)
    {}
    void startGetDevices() override {}
    int setCameraName(const slothjson::RDeviceOptions_t &o) override
    {
        m_calls.push_back("setCameraName " + o.name);
        return renameCode;
    }
    slothjson::RMessageResponse_t videoDeviceOpen(slothjson::RMessage_t *msg) override
    {
        m_calls.push_back("videoDeviceOpen");
        return RMessageTool::make_code_response(*msg, openCode, openData);
    }
    slothjson::RMessageResponse_t videoDeviceClose(slothjson::RMessage_t *msg) override
    {
        m_calls.push_back("videoDeviceClose");
        return RMessageTool::make_code_response(*msg, closeCode, msg->data);
    }
    int videoDeviceremove(slothjson::RMessage_t *) override
    {
        m_calls.push_back("videoDeviceremove");
        return removeCode;
    }
    int removeCode = 100;
    void sendMessage_mirror(bool on) override
    {
        m_calls.push_back(std::string("sendMessage_mirror ") + (on ? "on" : "off"));
    }
    int renameCode = 100;
    unsigned openCode = 100;
    std::string openData;
    unsigned closeCode = 100;

private:
    Calls &m_calls;
};

class Bridge : public RRtcEnginePort
{
public:
    explicit Bridge(Calls &calls)
        : m_calls(calls)
    {}
    Zq::RRtcEngineObserver *createEngineCallback(RRtcControl *) override { return nullptr; }
    Zq::RRtcEngieSignals *engineSignals() override { return nullptr; }
    void setNewVerSign(bool) override {}
    int initEngine(bool, const std::string &) override { return -1; }
    void release() override {}
    std::unique_ptr<RRtcCameraManagerSeam> createCameraManager(const RRtcBusinessConfig &) override
    {
        auto made = std::make_unique<Cameras>(m_calls);
        cameras = made.get();
        return made;
    }
    Cameras *cameras = nullptr;

private:
    Calls &m_calls;
};

// The mode manager of the extender manager's tests, recording what the
// rows tell it; room for the network modes 10001 to 10003.
class Modes : public RRtcModeManagerSeam
{
public:
    explicit Modes(Calls &calls)
        : m_calls(calls)
    {}
    bool isScreenExist(const std::string &ip) override { return byIp.count(ip) != 0; }
    slothjson::RScreen_t updateScreen(const std::string &ip, int, int) override { return byIp[ip]; }
    bool addScreen(const slothjson::RScreen_t &screen) override
    {
        if (screen.options.modeid < 10001 || screen.options.modeid > 10003)
            return false;
        byIp[screen.options.ip_options.ip] = screen;
        return true;
    }
    int removeScreen(int modeId) override
    {
        for (auto it = byIp.begin(); it != byIp.end();)
            it = it->second.options.modeid == modeId ? byIp.erase(it) : std::next(it);
        return -1;
    }
    void removeScreenFinished() override {}
    slothjson::RScreen_t selectScreenById(int id) override
    {
        for (auto &e : byIp)
            if (e.second.id == id)
                return e.second;
        return slothjson::RScreen_t();
    }
    void storeScreen(const slothjson::RScreen_t &screen) override
    {
        byIp[screen.options.ip_options.ip] = screen;
    }
    int selectModeStyle(int) override { return 1; }
    void updateModeStyleByModeId(int, int) override {}
    void terminalVideoStateChanged(int term) override
    {
        m_calls.push_back("terminalVideoStateChanged " + std::to_string(term));
    }
    void exchangedScreen(const slothjson::RUId2ModeIds_t &ids) override
    {
        m_calls.push_back("modes exchangedScreen " + std::to_string(ids.uid2modeids.size()));
    }
    void start() override { m_calls.push_back("modes start"); }
    void screenFinished(const std::vector<int> &ids) override
    {
        std::string line = "screenFinished";
        for (int id : ids)
            line += " " + std::to_string(id);
        m_calls.push_back(line);
    }

    std::map<std::string, slothjson::RScreen_t> byIp;

private:
    Calls &m_calls;
};

class Selection : public RRtcSelectionThreadSeam
{
public:
    explicit Selection(Calls &calls)
        : m_calls(calls)
    {}
    void resetPollTimer() override {}
    void extrlDisconnect(int) override {}
    void setSendMessageFlag() override { m_calls.push_back("setSendMessageFlag"); }
    void extrlExchanged(const slothjson::RUId2ModeIds_t &ids) override
    {
        m_calls.push_back("extrlExchanged " + std::to_string(ids.uid2modeids.size()));
    }
    void extrlExchangedFinished(const slothjson::RUId2ModeIds_t &ids) override
    {
        m_calls.push_back("extrlExchangedFinished " + std::to_string(ids.uid2modeids.size()));
    }
    void updateExtrFinished(const std::list<int> &ids) override
    {
        m_calls.push_back("updateExtrFinished " + std::to_string(ids.size()));
    }

private:
    Calls &m_calls;
};

// Installs the bridge for the hub's construction and puts back the one
// installed before (the library's, which the later tests of the process
// build on) however the test ends.
struct Installed
{
    explicit Installed(RRtcEnginePort *bridge)
        : before(RRtcEnginePort::installed())
    {
        RRtcEnginePort::install(bridge);
    }
    ~Installed() { RRtcEnginePort::install(before); }
    RRtcEnginePort *const before;
};

class CameraRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Zq::RRazUvodaItemState own;
        own.setSuid(1001);
        own.setTerId(7);
        own.setOnline(true);
        own.setVideoState(Zq::Closed);
        cache.addItem(1, own);
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
        ctrl.setDaveVOCallback(&ui);
        ctrl.setModeManager(&modes);
        ctrl.setVideoThread(&selection);
        // The passes of the extender delivery are the test's.
        process.setExtrInitThreadEnabled(false);
    }
    void TearDown() override
    {
        ctrl.setDaveVOCallback(nullptr);
        ctrl.setModeManager(nullptr);
        ctrl.setVideoThread(nullptr);
    }
    slothjson::RMessageResponse_t send(const char *topic, int action, const std::string &data,
                                       const char *from = "client")
    {
        slothjson::RMessage_t msg = RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", topic, "razuvoda", from, 0, action), data);
        return process.handle_msg_by_router(&msg);
    }
    void make4K()
    {
        slothjson::RProductOptions_t product = cache.getProductOptions();
        product.pdtype = 1;
        cache.setProductOptions(product);
    }
    static std::string openedCamera(int state)
    {
        slothjson::RVideoOptions_t v;
        v.video.options.id = 0;
        v.video.options.uniqename = "cam0";
        v.video.options.state = state;
        return json(v);
    }

    Calls calls;
    Bridge bridge{calls};
    Installed installed{&bridge};
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    RRtcConferenceProcess process{&ctrl};
    Modes modes{calls};
    Selection selection{calls};
    hubtest::RecordingUi ui;
};

} // namespace

TEST_F(CameraRows, RenameAnswersTheManagersCode)
{
    ASSERT_NE(bridge.cameras, nullptr);
    const struct
    {
        const char *name;
        std::string data;
        int managerCode;
        unsigned code;
        const char *text; // in the error's description, for an engine error
        bool asked;
    } cases[] = {
        {"renamed", R"({"id":0,"name":"Front"})", 100, 100u, "", true},
        {"the engine refused", R"({"id":0,"name":"Front"})", 106, 106000002u,
         "ChangeVideoSourceNameOrPriority", true},
        {"an unknown camera", R"({"id":9,"name":"Front"})", 104, 104u, "", true},
        {"in a conference", R"({"id":0,"name":"Front"})", 105, 105u, "", true},
        {"not a camera's options", "[1]", 100, 104u, "", false},
        {"no body", "", 100, 104u, "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        bridge.cameras->renameCode = c.managerCode;
        const auto r = send("action:device:cameras:id:name", 1, c.data);
        EXPECT_EQ(r.result.code, c.code);
        if (*c.text) {
            EXPECT_NE(r.result.des.find(c.text), std::string::npos) << r.result.des;
        } else if (c.code != 100u) {
            EXPECT_EQ(r.data, c.data) << "the request is echoed";
        }
        EXPECT_EQ(calls, c.asked ? Calls{"setCameraName Front"} : Calls{});
    }
}

// The own camera is opened by the user only; the device state the manager
// answers becomes the own terminal's video state, and an open camera is
// reported to the window.
TEST_F(CameraRows, OpeningTheOwnCamera)
{
    ASSERT_NE(bridge.cameras, nullptr);
    const Calls told = {"videoDeviceOpen", "terminalVideoStateChanged 7", "setSendMessageFlag"};
    const struct
    {
        const char *name;
        const char *from;
        unsigned managerCode;
        std::string managerData;
        unsigned code;
        Zq::eVideoState state;
        Zq::eVideoDev dev;
        size_t statusPushes;
        Calls calls;
    } cases[] = {
        {"opened", "client", 100, openedCamera(2), 100u, Zq::Open, Zq::VideoDev_Present, 1, told},
        {"closed again", "client", 100, openedCamera(1), 100u, Zq::Closed, Zq::VideoDev_Present, 0,
         told},
        {"no camera", "client", 100, openedCamera(0), 100u, Zq::NoDevice, Zq::VideoDev_None, 0,
         told},
        {"from the pad",
         "client:pad",
         100,
         openedCamera(2),
         104u,
         Zq::Closed,
         Zq::VideoDev_Present,
         0,
         {}},
        {"from the engine",
         "rtcengine",
         100,
         openedCamera(2),
         104u,
         Zq::Closed,
         Zq::VideoDev_Present,
         0,
         {}},
        {"the manager refused",
         "client",
         104,
         openedCamera(2),
         104u,
         Zq::Closed,
         Zq::VideoDev_Present,
         0,
         {"videoDeviceOpen"}},
        {"nothing to open",
         "client",
         100,
         "",
         104u,
         Zq::Closed,
         Zq::VideoDev_Present,
         0,
         {"videoDeviceOpen"}},
        {"a state the terminal cannot have",
         "client",
         100,
         openedCamera(7),
         104u,
         Zq::Closed,
         Zq::VideoDev_Present,
         0,
         {"videoDeviceOpen"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Zq::RRazUvodaItemState own = cache.termState(7);
        own.setVideoState(Zq::Closed);
        own.setVideoDev(Zq::VideoDev_Present);
        cache.changeTermState(7, own);
        calls.clear();
        const size_t before = ui.pushesOf("action:device:cameras:id:status").size();
        bridge.cameras->openCode = c.managerCode;
        bridge.cameras->openData = c.managerData;
        const auto r = send("action:device:camerasopen", 1, R"({"video":{}})", c.from);
        EXPECT_EQ(r.result.code, c.code);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(cache.termState(7).videoState(), c.state);
        EXPECT_EQ(cache.termState(7).videoDev(), c.dev);
        const auto status = ui.pushesOf("action:device:cameras:id:status");
        ASSERT_EQ(status.size(), before + c.statusPushes);
        if (c.statusPushes) {
            EXPECT_EQ(status.back().data, R"({"value":true})");
        }
    }
}

TEST_F(CameraRows, ClosingTheOwnCamera)
{
    ASSERT_NE(bridge.cameras, nullptr);
    const struct
    {
        const char *name;
        const char *from;
        unsigned managerCode;
        unsigned code;
        Calls calls;
    } cases[] = {
        {"closed",
         "client",
         100,
         100u,
         {"videoDeviceClose", "terminalVideoStateChanged 7", "setSendMessageFlag"}},
        {"the manager refused",
         "client",
         104,
         104u,
         {"videoDeviceClose", "terminalVideoStateChanged 7", "setSendMessageFlag"}},
        {"from the pad", "client:pad", 100, 104u, {}},
        {"from the window", "davevo", 100, 104u, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        bridge.cameras->closeCode = c.managerCode;
        EXPECT_EQ(send("action:device:camerasclose", 1, R"({"video":{}})", c.from).result.code,
                  c.code);
        EXPECT_EQ(calls, c.calls);
    }
}

// The exchange of network screens reaches the selection thread around the
// extender and mode managers; a body that is no exchange reaches nobody.
TEST_F(CameraRows, ScreensExchangedInOrder)
{
    const std::string ids =
        R"({"uid2modeids":[{"uid":0,"modeid":10002},{"uid":1,"modeid":10001}]})";
    EXPECT_EQ(send("action:device:screens:exchanged", 1, ids).result.code, 100u);
    EXPECT_EQ(calls,
              (Calls{"extrlExchanged 2", "modes exchangedScreen 2", "extrlExchangedFinished 2"}));
    calls.clear();
    for (const char *bad : {"", "[", R"({"uid2modeids":7})"}) {
        SCOPED_TRACE(bad);
        const auto r = send("action:device:screens:exchanged", 1, bad);
        EXPECT_EQ(r.result.code, 104u);
        EXPECT_EQ(r.data, bad);
    }
    EXPECT_TRUE(calls.empty());
}

// An extender's screen registered, reported ready, removed and reported
// again: which modes wait and which are delivered.
TEST_F(CameraRows, ExtenderScreensReadiness)
{
    const auto init = [&](const std::string &ip) {
        return send("zq:rmessage:endpoint:razuvoda:extender:init", 1,
                    R"({"mac_addr":"m-)" + ip + R"(","ip":")" + ip +
                        R"(","options":{"name":"x","resolution":{"width":1920,"height":1080}}})",
                    "extender4k");
    };
    const auto finished = [&](const std::string &body) {
        return send("zq:rmessage:endpoint:razuvoda:extender:id:finished", 1, body, "extender4k")
            .result.code;
    };
    // Not a 4K device: neither topic is taken and nothing is kept.
    EXPECT_EQ(init("127.0.0.2").result.code, 103u);
    EXPECT_EQ(finished(R"({"value":10001})"), 103u);
    EXPECT_TRUE(process.extenderReadiness().modeFinished.empty());
    EXPECT_TRUE(cache.allNetScreen().empty());

    make4K();
    EXPECT_EQ(init("127.0.0.2").result.code, 200u);
    EXPECT_EQ(init("127.0.0.3").result.code, 200u);
    auto state = process.extenderReadiness();
    EXPECT_EQ(state.modeFinished, (std::map<int, bool>{{10001, false}, {10002, false}}));
    EXPECT_FALSE(state.waiting);

    const struct
    {
        const char *name;
        std::string body;
        unsigned code;
        std::map<int, bool> modes;
        std::vector<int> waiting;
        bool allFinished;
    } steps[] = {
        {"not a mode id", R"({"value":"x"})", 104u, {{10001, false}, {10002, false}}, {}, false},
        {"the first ready",
         R"({"value":10001})",
         100u,
         {{10001, true}, {10002, false}},
         {10001},
         false},
        {"the first again: what waited is dropped",
         R"({"value":10001})",
         100u,
         {{10001, true}, {10002, false}},
         {},
         true},
        {"the second ready",
         R"({"value":10002})",
         100u,
         {{10001, true}, {10002, true}},
         {10002},
         true},
        {"a mode never registered",
         R"({"value":10003})",
         100u,
         {{10001, true}, {10002, true}, {10003, true}},
         {10002, 10003},
         true},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(finished(s.body), s.code);
        state = process.extenderReadiness();
        EXPECT_EQ(state.modeFinished, s.modes);
        EXPECT_EQ(state.screenIds, s.waiting);
        EXPECT_EQ(state.screensFinished, s.allFinished);
    }
    EXPECT_TRUE(state.waiting);

    // A disconnected extender's mode waits again.
    slothjson::RScreen_t gone;
    gone.id = 1;
    gone.options.modeid = 10002;
    send("action:device:extender:disconnect", 2, json(gone));
    EXPECT_FALSE(process.extenderReadiness().modeFinished.at(10002));
}

TEST_F(CameraRows, NetworkExtendersAddedRemovedAndOutOfWork)
{
    slothjson::RScreen_t screen;
    screen.id = 0;
    screen.options.modeid = 10001;
    screen.options.ip_options.ip = "127.0.0.5";
    EXPECT_EQ(send("action:device:extender:id", 1, json(screen)).result.code, 100u);
    EXPECT_EQ(modes.byIp.count("127.0.0.5"), 1u);
    EXPECT_EQ(send("action:device:extender:id", 1, "not a screen").result.code, 104u);

    slothjson::RScreen_t refused = screen;
    refused.options.modeid = 20000;
    refused.options.ip_options.ip = "127.0.0.6";
    EXPECT_EQ(send("action:device:extender:id", 1, json(refused)).result.code, 104u)
        << "the mode manager refused the screen";
    EXPECT_EQ(modes.byIp.count("127.0.0.6"), 0u);

    EXPECT_EQ(send("action:device:extender:disworked", 2, json(screen)).result.code, 100u);
    EXPECT_EQ(send("action:device:extender:disworked", 2, "garbage").result.code, 100u)
        << "the manager's answer is not the row's";

    EXPECT_EQ(send("action:device:extender:id", 2, json(screen)).result.code, 100u);
    EXPECT_EQ(modes.byIp.count("127.0.0.5"), 0u);
    EXPECT_EQ(send("action:device:extender:id", 2, json(screen)).result.code, 104u)
        << "no such screen any more";
    EXPECT_EQ(send("action:device:extender:id", 2, "{").result.code, 104u);
}

// The delivery of ready extender screens, pass by pass: at once when every
// known mode is ready, else after six passes with those that are; nothing
// before the first report or while nothing waits.
TEST_F(CameraRows, ReadyScreensAreDeliveredWhenAllAreReadyOrAfterSixPasses)
{
    make4K();
    const auto finished = [&](int mode) {
        return send("zq:rmessage:endpoint:razuvoda:extender:id:finished", 1,
                    R"({"value":)" + std::to_string(mode) + "}", "extender4k")
            .result.code;
    };
    const auto init = [&](const std::string &ip) {
        return send("zq:rmessage:endpoint:razuvoda:extender:init", 1,
                    R"({"mac_addr":"m-)" + ip + R"(","ip":")" + ip +
                        R"(","options":{"name":"x","resolution":{"width":1920,"height":1080}}})",
                    "extender4k")
            .result.code;
    };
    const Calls delivered10001 = {"modes start", "sendMessage_mirror off", "screenFinished 10001",
                                  "updateExtrFinished 1"};
    cache.updateCamerasMirr(0);
    EXPECT_FALSE(process.extrlInitProcess()) << "nothing waits yet";
    ASSERT_EQ(init("127.0.0.2"), 200u);
    ASSERT_EQ(init("127.0.0.3"), 200u);

    // One of two ready: six passes wait, the seventh delivers it.
    ASSERT_EQ(finished(10001), 100u);
    calls.clear();
    for (int pass = 1; pass <= 6; ++pass)
        EXPECT_FALSE(process.extrlInitProcess()) << "pass " << pass;
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(process.extrlInitProcess());
    EXPECT_EQ(calls, delivered10001);
    EXPECT_TRUE(process.extenderReadiness().screenIds.empty());
    calls.clear();
    EXPECT_FALSE(process.extrlInitProcess()) << "delivered once";
    EXPECT_TRUE(calls.empty());

    // The second ready: every mode is, it goes at the next pass, with the
    // mirror setting of the cache.
    cache.updateCamerasMirr(1);
    ASSERT_EQ(finished(10002), 100u);
    EXPECT_TRUE(process.extrlInitProcess());
    EXPECT_EQ(calls, (Calls{"modes start", "sendMessage_mirror on", "screenFinished 10002",
                            "updateExtrFinished 1"}));
    EXPECT_FALSE(process.extrThreadStarted()) << "the test ran the passes";
}

// With its thread the delivery happens without anyone running the passes,
// and the process ends its thread when it goes.
// The mode manager hears of delivered screens on the extender-init thread.
class DeliveredModes : public Modes
{
public:
    using Modes::Modes;
    void screenFinished(const std::vector<int> &ids) override
    {
        Modes::screenFinished(ids);
        delivered.set_value(ids);
    }
    std::promise<std::vector<int>> delivered;
};

TEST(ConferenceExtenderThread, TheFirstReadyReportStartsTheDelivery)
{
    Calls calls;
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    slothjson::RProductOptions_t product = cache.getProductOptions();
    product.pdtype = 1;
    cache.setProductOptions(product);
    DeliveredModes modes{calls};
    std::future<std::vector<int>> delivered = modes.delivered.get_future();
    ctrl.setModeManager(&modes);
    {
        RRtcConferenceProcess process{&ctrl};
        slothjson::RMessage_t msg = RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference",
                                          "zq:rmessage:endpoint:razuvoda:extender:id:finished",
                                          "razuvoda", "extender4k", 0, 1),
            R"({"value":10001})");
        ASSERT_EQ(process.handle_msg_by_router(&msg).result.code, 100u);
        EXPECT_TRUE(process.extrThreadStarted());
        // A safety limit only: the delivery is the event waited for.
        ASSERT_EQ(delivered.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        EXPECT_EQ(delivered.get(), std::vector<int>{10001});
    }
    ctrl.setModeManager(nullptr);
    EXPECT_EQ(calls, (Calls{"modes start", "screenFinished 10001"}));
}

// The delivery thread waits on the process's clock between its passes, and
// the end of the conference ends it: a ready report arriving while the
// thread sleeps goes out only when the clock has moved, and once the
// engine reports the conference left no thread sleeps any more.
class CountedModes : public Modes
{
public:
    using Modes::Modes;
    void screenFinished(const std::vector<int> &ids) override
    {
        Modes::screenFinished(ids);
        std::lock_guard<std::mutex> hold(m_lock);
        delivered.push_back(ids);
        m_changed.notify_all();
    }
    // The event waited for; the limit is a safety net only.
    bool waitForDeliveries(size_t n)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        return m_changed.wait_for(hold, std::chrono::seconds(30),
                                  [&] { return delivered.size() >= n; });
    }
    size_t deliveries()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return delivered.size();
    }

private:
    std::vector<std::vector<int>> delivered;
    std::mutex m_lock;
    std::condition_variable m_changed;
};

TEST(ConferenceExtenderThread, TheWaitRunsOnTheProcessClockAndEndsWithTheConference)
{
    Calls calls;
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    slothjson::RProductOptions_t product = cache.getProductOptions();
    product.pdtype = 1;
    cache.setProductOptions(product);
    CountedModes modes{calls};
    ctrl.setModeManager(&modes);
    Zq::RManualClock clock;
    {
        RRtcConferenceProcess process{&ctrl};
        process.setExtrClock(clock);
        const auto send = [&](const char *topic, int action, const std::string &data,
                              const char *from) {
            slothjson::RMessage_t msg = RMessageTool::make_msg(
                RMessageTool::make_msg_header("conference", topic, "razuvoda", from, 0, action),
                data);
            return process.handle_msg_by_router(&msg).result.code;
        };
        const char *finished = "zq:rmessage:endpoint:razuvoda:extender:id:finished";
        ASSERT_EQ(send(finished, 1, R"({"value":10001})", "extender4k"), 100u);
        ASSERT_TRUE(modes.waitForDeliveries(1));
        // The thread sleeps on the clock: the next report waits for it.
        clock.waitForSleepers(1);
        ASSERT_EQ(send(finished, 1, R"({"value":10002})", "extender4k"), 100u);
        EXPECT_EQ(modes.deliveries(), 1u);
        clock.advance(100);
        ASSERT_TRUE(modes.waitForDeliveries(2));
        for (std::int64_t asked : clock.requestedSleeps())
            EXPECT_EQ(asked, 100);

        // The engine reports the conference left: the thread ends.
        clock.waitForSleepers(1);
        slothjson::RMessageResult_t left;
        left.des = "bye";
        std::string data;
        slothjson::dump_to_string(left, data);
        send("conferences:id", 2, data, "rtcengine");
        EXPECT_FALSE(process.extrThreadStarted());
        EXPECT_EQ(clock.sleepers(), 0);
        // The next conference's first report starts it again; the modes
        // known before are not ready again, so it goes after the passes of
        // waiting, each a move of the clock.
        ASSERT_EQ(send(finished, 1, R"({"value":10003})", "extender4k"), 100u);
        EXPECT_TRUE(process.extrThreadStarted());
        while (modes.deliveries() < 3) {
            clock.waitForSleepers(1);
            clock.advance(100);
        }
    }
    EXPECT_EQ(clock.sleepers(), 0) << "the process ended its thread";
    ctrl.setModeManager(nullptr);
}

// A ready report that arrives while the conference's end waits for the
// delivery thread starts a new thread; the old one still ends, so the end
// is not left waiting for a thread that sleeps on. The old thread is held
// inside its delivery while the end waits for it and the report comes in.
class HeldModes : public Modes
{
public:
    using Modes::Modes;
    void start() override {}
    void screenFinished(const std::vector<int> &) override
    {
        std::unique_lock<std::mutex> hold(m_lock);
        ++m_deliveries;
        m_changed.notify_all();
        if (m_deliveries == 1)
            m_changed.wait(hold, [&] { return m_released; });
    }
    // The limit is a safety net only.
    bool waitForDeliveries(int n)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        return m_changed.wait_for(hold, std::chrono::seconds(30),
                                  [&] { return m_deliveries >= n; });
    }
    void release()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    int m_deliveries = 0;
    bool m_released = false;
};

TEST(ConferenceExtenderThread, AReportDuringTheEndsWaitDoesNotKeepTheOldThreadRunning)
{
    Calls calls;
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    slothjson::RProductOptions_t product = cache.getProductOptions();
    product.pdtype = 1;
    cache.setProductOptions(product);
    HeldModes modes{calls};
    ctrl.setModeManager(&modes);
    Zq::RManualClock clock;
    {
        RRtcConferenceProcess process{&ctrl};
        process.setExtrClock(clock);
        const auto ready = [&](const char *data) {
            slothjson::RMessage_t msg = RMessageTool::make_msg(
                RMessageTool::make_msg_header("conference",
                                              "zq:rmessage:endpoint:razuvoda:extender:id:finished",
                                              "razuvoda", "extender4k", 0, 1),
                data);
            return process.handle_msg_by_router(&msg).result.code;
        };
        ASSERT_EQ(ready(R"({"value":10001})"), 100u);
        // The first thread is inside its delivery.
        ASSERT_TRUE(modes.waitForDeliveries(1));

        // The conference ends on another thread and waits for it ...
        std::promise<void> endedPromise;
        std::future<void> ended = endedPromise.get_future();
        std::thread end([&] {
            process.stopExtrInitThread();
            endedPromise.set_value();
        });
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (process.extrThreadStarted() && std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
        ASSERT_FALSE(process.extrThreadStarted());
        // ... while a ready report starts the next thread.
        ASSERT_EQ(ready(R"({"value":10002})"), 100u);
        EXPECT_TRUE(process.extrThreadStarted());
        ASSERT_TRUE(modes.waitForDeliveries(2));
        modes.release();

        const bool endReturned =
            ended.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
        EXPECT_TRUE(endReturned) << "the end still waits for the old thread";
        if (!endReturned)
            process.stopExtrInitThread(); // let the test end
        end.join();
        // The new thread runs on and sleeps on the clock until the process goes.
        if (endReturned) {
            EXPECT_TRUE(process.extrThreadStarted());
        }
    }
    EXPECT_EQ(clock.sleepers(), 0) << "the process ended its thread";
    ctrl.setModeManager(nullptr);
}

// A camera pulled out leaves the own terminal's locked videos; another
// terminal's lock, or a removal the engine refused, keeps them.
TEST_F(CameraRows, ARemovedCameraLeavesTheOwnLockedVideos)
{
    ASSERT_NE(bridge.cameras, nullptr);
    const struct
    {
        const char *name;
        int lockedTerm;
        int removeCode;
        unsigned code;
        std::vector<int> after;
    } cases[] = {
        {"the own lock", 7, 100, 100u, {1, 2}},
        {"another terminal's lock", 8, 100, 100u, {0, 1, 2}},
        {"the engine kept the camera", 7, 106, 106000002u, {0, 1, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        slothjson::RLockVideoOptions_t lock;
        lock.termid = c.lockedTerm;
        lock.videoids = {0, 1, 2};
        lock.islock = true;
        cache.updateLockVideo(lock);
        bridge.cameras->removeCode = c.removeCode;
        slothjson::RDevice_t camera;
        camera.options.id = 0;
        camera.options.uniqename = "cam0";
        EXPECT_EQ(send("action:device:cameras:id", 2, json(camera)).result.code, c.code);
        EXPECT_EQ(cache.selectLockVideo().videoids, c.after);
    }
}

namespace {

// The names of this process's threads, as the system lists them.
std::vector<std::string> threadNames()
{
    std::vector<std::string> names;
    for (const auto &task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name))
            names.push_back(name);
    }
    return names;
}

} // namespace

// The extender-init thread carries its name while it waits for the screens.
TEST(ConferenceExtenderThread, TheThreadIsNamed)
{
    Calls calls;
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    slothjson::RProductOptions_t product = cache.getProductOptions();
    product.pdtype = 1;
    cache.setProductOptions(product);
    CountedModes modes{calls};
    ctrl.setModeManager(&modes);
    Zq::RManualClock clock;
    {
        RRtcConferenceProcess process{&ctrl};
        process.setExtrClock(clock);
        slothjson::RMessage_t msg = RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference",
                                          "zq:rmessage:endpoint:razuvoda:extender:id:finished",
                                          "razuvoda", "extender4k", 0, 1),
            R"({"value":10001})");
        ASSERT_EQ(process.handle_msg_by_router(&msg).result.code, 100u);
        clock.waitForSleepers(1);
        const std::vector<std::string> names = threadNames();
        EXPECT_EQ(std::count(names.begin(), names.end(), "RExtrInitThread"), 1)
            << ::testing::PrintToString(names);
    }
    ctrl.setModeManager(nullptr);
}

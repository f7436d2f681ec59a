// A network camera registered through the hub of a control core: the
// camera stand-in on 127.x.y.z:5556 is reached with the configured user and
// sealed password, the camera enters the no-login database (a SQLite file in
// the temporary application folder) and the camera list, the pad hears the
// outcome, a preview opens and closes its stream, and a removal takes it out
// again. The password is in no file, list, push, log or line the camera got.

#include "messages/RDevices_t.h"
#include "messages/RNetCameraPresetposition_t.h"
#include "messages/RNetCamera_t.h"
#include "messages/RNetCameras_t.h"
#include "messages/RVideoOptions_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RMutex.h"
#include "platform/netcamera/RNetCameraStandIn.h"
#include "programkit/qtbrokers/RDataBaseFactoryQt.h"
#include "rtcbusiness/meeting/devices/RCameraManager.h"
#include "rtcbusiness/meeting/devices/RRtcCameraManagerBusiness.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RVideoDeviceConfig.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTableForDevice.h"
#include "rtcbusiness/shared/hub/RDaveVOCallback.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace Zq::RRtc;
using Zq::RNetCameraStandIn;
using Zq::RMessage::RMessageTool;

namespace {

const char kPassword[] = "Hall-cam-pw-7731";

template <typename T> std::string json(const T &value)
{
    std::string out;
    slothjson::dump_to_string(value, out);
    return out;
}

slothjson::RMessage_t request(const char *endpoint, int action, const std::string &data,
                              const char *from = "client")
{
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", endpoint, "razuvoda", from, 0, action), data);
}

// Every push, and a wait for the registration answers.
class Pushes : public RDaveVOCallback
{
public:
    slothjson::RMessageResponse_t recv_msg(const std::string &) override { return {}; }
    int recv_push_msg(const slothjson::RMessage_t &msg) override
    {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_all.push_back(msg);
        }
        m_changed.notify_all();
        return 0;
    }
    std::vector<slothjson::RNetCamera_t> waitForRegistrations(std::size_t n)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        m_changed.wait_for(hold, std::chrono::seconds(30),
                           [&] { return registrations().size() >= n; });
        return registrations();
    }
    std::string everything()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        std::string out;
        for (const slothjson::RMessage_t &m : m_all)
            out += json(m) + "\n";
        return out;
    }

private:
    std::vector<slothjson::RNetCamera_t> registrations()
    {
        std::vector<slothjson::RNetCamera_t> out;
        for (const slothjson::RMessage_t &m : m_all) {
            slothjson::RNetCamera_t c;
            if (m.header.endpoint == "action:device:cameras:id:register" &&
                m.header.to == "client:pad" && slothjson::load_from_string(m.data, c))
                out.push_back(c);
        }
        return out;
    }
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<slothjson::RMessage_t> m_all;
};

std::string fileText(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class NetCameraRegistrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/rtc-netcameras-XXXXXX";
        m_root = mkdtemp(pattern);
        fs::copy(QUENLOR_SHIPPED_CONFIG, m_root + "/config", fs::copy_options::recursive);
        ::setenv(Zq::RApp::appDirEnvName(), m_root.c_str(), 1);
        m_control = std::make_unique<RRtcControl>();
        ctrl()->setDaveVOCallback(&pushes);
        Zq::RBrokerSetting setting = ctrl()->setting();
        setting.appendBroker(&m_factory);
        ctrl()->setSetting(setting);
        cameras = dynamic_cast<RRtcCameraManagerBusiness *>(ctrl()->cameraManagerBusiness());
        ASSERT_NE(cameras, nullptr);
        cache()->updateCamerasModel(1);
        // The cameras' port is fixed: each test's camera gets an address of
        // its own on the loopback network.
        std::mt19937 pick(std::random_device{}());
        for (int attempt = 0; attempt < 50 && !m_camera; ++attempt) {
            RNetCameraStandIn::Options o;
            o.ip = "127." + std::to_string(1 + pick() % 250) + "." + std::to_string(pick() % 256) +
                   "." + std::to_string(1 + pick() % 250);
            o.port = 5556;
            o.user = "admin";
            o.password = kPassword;
            o.hardwareId = "VHD-HALL-01";
            auto cam = std::make_unique<RNetCameraStandIn>(o);
            if (cam->start()) {
                m_ip = o.ip;
                m_camera = std::move(cam);
            }
        }
        ASSERT_TRUE(m_camera) << "no free loopback address for the camera";
    }
    void TearDown() override
    {
        if (m_control)
            ctrl()->setDaveVOCallback(nullptr);
        RRtcPluginMgr::release();
        m_control.reset();
        m_camera.reset();
        ::unsetenv(Zq::RApp::appDirEnvName());
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    RRtcMasterControl *ctrl() { return m_control->masterCtrl(); }
    RRazUvodaCache *cache() { return ctrl()->cache(); }
    std::string unique() const { return "vhd:" + m_ip + ":5556"; }
    slothjson::RMessageResponse_t registerCamera(const std::string &ip, const char *from = "client")
    {
        slothjson::RNetCamera_t c;
        c.options.name = "Hall";
        c.options.ip = ip;
        return ctrl()->handleRMessage(
            request("action:device:cameras:id:register", 1, json(c), from));
    }
    slothjson::RMessageResponse_t unregisterCamera(const std::string &uniname,
                                                   const char *from = "client")
    {
        slothjson::RNetCamera_t c;
        c.options.uniname = uniname;
        return ctrl()->handleRMessage(
            request("action:device:cameras:id:register", 2, json(c), from));
    }
    std::vector<slothjson::RDevice_t> listedNetCameras()
    {
        std::vector<slothjson::RDevice_t> out;
        for (const slothjson::RDevice_t &d : cache()->selectVideoDevices().devices)
            if (d.type == 42)
                out.push_back(d);
        return out;
    }
    slothjson::RNetCameras_t rows()
    {
        slothjson::RNetCameras_t r;
        EXPECT_TRUE(slothjson::load_from_string(cameras->registeredNetCameras(), r));
        return r;
    }
    // The password in any file of the application folder, the trace log,
    // the pushes, the cache's list or the lines the camera received.
    void expectPasswordNowhere()
    {
        Zq::RLog::flush();
        std::vector<fs::path> files;
        for (const auto &entry : fs::recursive_directory_iterator(m_root))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        files.push_back(Zq::RLog::crashLogPath());
        for (const fs::path &f : files)
            EXPECT_EQ(fileText(f).find(kPassword), std::string::npos) << f;
        EXPECT_EQ(pushes.everything().find(kPassword), std::string::npos);
        EXPECT_EQ(json(cache()->selectVideoDevices()).find(kPassword), std::string::npos);
        for (const std::string &line : m_camera->received())
            EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
    }

    std::string m_root;
    std::string m_ip;
    Zq::RDataBaseFactoryQt m_factory;
    std::unique_ptr<RRtcControl> m_control;
    std::unique_ptr<RNetCameraStandIn> m_camera;
    Pushes pushes;
    RRtcCameraManagerBusiness *cameras = nullptr;
};

TEST_F(NetCameraRegistrationTest, RegisteredListedOpenedAndRemoved)
{
    ASSERT_TRUE(RRtcCameraManagerBusiness::setNetCameraCredentials(ctrl(), "admin", kPassword));
    ASSERT_EQ(registerCamera(m_ip).result.code, 100u);

    const auto answers = pushes.waitForRegistrations(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_GE(answers[0].bOnline, 100) << "the engine's device id";
    EXPECT_EQ(answers[0].options.name, "Hall");
    EXPECT_EQ(answers[0].options.uniname, unique());
    EXPECT_EQ(answers[0].options.ip, unique());
    EXPECT_EQ(m_camera->counts().logins, 1);

    // In the camera list: registered, online, the first camera of model 1.
    const auto listed = listedNetCameras();
    ASSERT_EQ(listed.size(), 1u);
    const slothjson::RDevice_t hall = listed[0];
    EXPECT_EQ(hall.options.uniqename, unique());
    EXPECT_EQ(hall.options.hardwareId, "VHD-HALL-01");
    EXPECT_EQ(hall.options.id, answers[0].bOnline);
    EXPECT_TRUE(hall.options.isOnline);
    EXPECT_TRUE(hall.options.isRegester);
    EXPECT_EQ(hall.options.pri, 0);
    // In the no-login database, and in the manager's list of kind 42.
    const slothjson::RNetCameras_t stored = rows();
    ASSERT_EQ(stored.cameras.size(), 1u);
    EXPECT_EQ(stored.cameras.front().options.uniname, unique());
    EXPECT_EQ(stored.cameras.front().options.ip, "VHD-HALL-01");
    EXPECT_TRUE(fs::exists(m_root + "/database/nologin/user.db"));
    std::list<std::string> kind42;
    cameras->cameraManager()->devices(kind42, 42);
    ASSERT_EQ(kind42.size(), 1u);
    EXPECT_NE(kind42.front().find(unique()), std::string::npos);

    // The preview opens the camera's stream; the idle terminal's close of
    // the preview stops it.
    slothjson::RVideoOptions_t v;
    v.video = hall;
    v.video.options.state = 2;
    EXPECT_EQ(
        ctrl()->handleRMessage(request("action:device:camera:id:preview", 1, json(v))).result.code,
        100u);
    EXPECT_TRUE(
        m_camera->waitFor([](const RNetCameraStandIn::Counts &k) { return k.streaming == 1; }));
    EXPECT_EQ(m_camera->counts().width, 1920) << "the preview's stream class 11";
    EXPECT_EQ(ctrl()
                  ->handleRMessage(request("action:device:camera:id:close:preview", 1, json(v)))
                  .result.code,
              100u);
    EXPECT_TRUE(
        m_camera->waitFor([](const RNetCameraStandIn::Counts &k) { return k.streaming == 0; }));
    EXPECT_EQ(m_camera->counts().opens, 1);

    // Registered again: the same camera, now the current one.
    ASSERT_EQ(registerCamera(m_ip).result.code, 100u);
    ASSERT_EQ(pushes.waitForRegistrations(2).size(), 2u);
    EXPECT_EQ(listedNetCameras().size(), 1u);
    EXPECT_EQ(rows().cameras.size(), 1u);
    EXPECT_EQ(cache()->selectVideoDevices().currentUniqueName, unique());

    // Removed: no row, no camera in the list, the session ended.
    ASSERT_EQ(unregisterCamera(unique()).result.code, 100u);
    EXPECT_TRUE(listedNetCameras().empty());
    EXPECT_TRUE(rows().cameras.empty());
    EXPECT_TRUE(
        m_camera->waitFor([](const RNetCameraStandIn::Counts &k) { return k.sessions == 2; }));
    EXPECT_EQ(unregisterCamera(unique()).result.code, 100u) << "gone already: nothing changes";
    expectPasswordNowhere();
}

TEST_F(NetCameraRegistrationTest, ADeniedLoginIsReportedAndNothingIsKept)
{
    // First with no password configured (none is built in), then a wrong
    // one: both are queued, and the camera says no to both.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        if (attempt == 2) {
            ASSERT_TRUE(RRtcCameraManagerBusiness::setNetCameraCredentials(ctrl(), "admin", "no"));
        }
        ASSERT_EQ(registerCamera(m_ip).result.code, 100u) << attempt;
        const auto answers = pushes.waitForRegistrations(attempt);
        ASSERT_EQ(answers.size(), static_cast<std::size_t>(attempt));
        EXPECT_EQ(answers.back().bOnline, -3);
        EXPECT_EQ(answers.back().options.uniname, unique());
        EXPECT_EQ(m_camera->counts().deniedLogins, attempt);
        EXPECT_EQ(m_camera->counts().logins, 0);
        EXPECT_TRUE(listedNetCameras().empty());
        EXPECT_TRUE(rows().cameras.empty());
    }
}

TEST_F(NetCameraRegistrationTest, AUserNameWithAColonIsRefusedAndTheCredentialsStay)
{
    ASSERT_TRUE(RRtcCameraManagerBusiness::setNetCameraCredentials(ctrl(), "admin", kPassword));
    // The address would split it into the user "ad" and a wrong password.
    EXPECT_FALSE(RRtcCameraManagerBusiness::setNetCameraCredentials(ctrl(), "ad:min", kPassword));
    ASSERT_EQ(registerCamera(m_ip).result.code, 100u);
    const auto answers = pushes.waitForRegistrations(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_GE(answers[0].bOnline, 100) << "logged in with the credentials kept";
    EXPECT_EQ(m_camera->counts().logins, 1);
    EXPECT_EQ(m_camera->counts().deniedLogins, 0);
}

TEST_F(NetCameraRegistrationTest, RequestsFromElsewhereOrWithBadBodiesAreRefused)
{
    ASSERT_TRUE(RRtcCameraManagerBusiness::setNetCameraCredentials(ctrl(), "admin", kPassword));
    const struct
    {
        const char *name;
        int action;
        std::string body;
        const char *from;
        unsigned code;
    } cases[] = {
        {"not JSON", 1, "{", "client", 104},
        {"no address", 1, "{\"options\":{\"name\":\"x\"}}", "client", 104},
        {"a host name", 1, "{\"options\":{\"ip\":\"cam.local\"}}", "client", 104},
        {"more than an address", 1, "{\"options\":{\"ip\":\"10.0.0.1:1:x\"}}", "client", 104},
        {"from the engine", 1, "{\"options\":{\"ip\":\"" + m_ip + "\"}}", "razuvoda", 104},
        {"from a web client", 1, "{\"options\":{\"ip\":\"" + m_ip + "\"}}", "pcwebclient", 104},
        {"a removal without name", 2, "{\"options\":{}}", "client", 104},
        {"a removal from the engine", 2, "{\"options\":{\"uniname\":\"x\"}}", "razuvoda", 104},
    };
    for (const auto &c : cases) {
        const slothjson::RMessageResponse_t r = ctrl()->handleRMessage(
            request("action:device:cameras:id:register", c.action, c.body, c.from));
        EXPECT_EQ(r.result.code, c.code) << c.name;
    }
    EXPECT_EQ(m_camera->counts().sessions, 0) << "no camera was reached";
    EXPECT_TRUE(listedNetCameras().empty());
}

// A camera of the no-login database is in the list the next time it is
// built, offline, and is registered with the engine again with the password
// configured now.
TEST_F(NetCameraRegistrationTest, TheListBuiltAgainRegistersTheStoredCameraAgain)
{
    ASSERT_TRUE(RRtcCameraManagerBusiness::setNetCameraCredentials(ctrl(), "admin", kPassword));
    ASSERT_EQ(registerCamera(m_ip).result.code, 100u);
    ASSERT_EQ(pushes.waitForRegistrations(1).size(), 1u);
    ASSERT_EQ(rows().cameras.size(), 1u);

    // As after a restart: the list is built anew from the engine's devices,
    // the configuration and the database.
    cache()->updateVideoDevices(slothjson::RDevices_t());
    const slothjson::RMessageResponse_t r =
        ctrl()->handleRMessage(request("action:device:cameras:init", 1, "{}"));
    ASSERT_EQ(r.result.code, 100u);
    slothjson::RDevices_t answered;
    ASSERT_TRUE(slothjson::load_from_string(r.data, answered));
    std::vector<slothjson::RDevice_t> offline;
    for (const slothjson::RDevice_t &d : answered.devices)
        if (d.type == 42)
            offline.push_back(d);
    ASSERT_EQ(offline.size(), 1u);
    EXPECT_EQ(offline[0].options.uniqename, unique());
    EXPECT_FALSE(offline[0].options.isOnline) << "until the engine has it again";
    EXPECT_EQ(offline[0].options.pri, 3) << "the first spare priority: no local camera";

    const auto answers = pushes.waitForRegistrations(2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_GE(answers[1].bOnline, 100);
    EXPECT_TRUE(
        m_camera->waitFor([](const RNetCameraStandIn::Counts &k) { return k.logins == 2; }));
    const auto listed = listedNetCameras();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed[0].options.isOnline);
    EXPECT_TRUE(listed[0].options.isRegester);
    EXPECT_EQ(listed[0].options.pri, 3) << "it keeps its place";
    EXPECT_EQ(rows().cameras.size(), 1u);
    expectPasswordNowhere();
}

// Where a registered camera lands and what its removal leaves, by model and
// spare counter: a shown slot keeps a placeholder and loses its configured
// name, a spare camera just goes, an open camera is closed first.
TEST_F(NetCameraRegistrationTest, RemovalLeavesTheSlotsAsTheirPriorityWants)
{
    ASSERT_TRUE(RRtcCameraManagerBusiness::setNetCameraCredentials(ctrl(), "admin", kPassword));
    const struct
    {
        const char *name;
        int model;
        int counter;
        int pri;
        bool open;
        std::vector<std::string> after; // "unique:pri", "-:pri" for a placeholder
    } cases[] = {
        {"model 2: the second slot, kept by a placeholder", 2, 0, 1, false, {"-:1"}},
        {"a spare camera goes without a trace", 2, 5, 6, false, {}},
        {"model 1, first camera: the list closes up", 1, 0, 0, false, {}},
        {"an open camera is closed before it goes", 2, 1, 2, true, {"-:2"}},
    };
    std::size_t registrations = 0;
    int closes = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        cache()->updateVideoDevices(slothjson::RDevices_t());
        cache()->updateCamerasModel(c.model);
        cache()->updateVideoDevicePri(c.counter);
        ASSERT_EQ(registerCamera(m_ip).result.code, 100u);
        ASSERT_EQ(pushes.waitForRegistrations(++registrations).size(), registrations);
        auto listed = listedNetCameras();
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0].options.pri, c.pri);
        if (c.pri <= 2)
            cache()->updateVideoConfigDeviceName(c.pri, listed[0].options.hardwareId);
        if (c.open) {
            slothjson::RVideoOptions_t v;
            v.video = listed[0];
            v.video.options.state = 2;
            ASSERT_EQ(ctrl()
                          ->handleRMessage(request("action:device:camera:id:preview", 1, json(v)))
                          .result.code,
                      100u);
            listed[0].options.state = 2;
            cache()->updateDevice(listed[0]);
            ++closes;
        }
        ASSERT_EQ(unregisterCamera(unique()).result.code, 100u);
        std::vector<std::string> after;
        for (const slothjson::RDevice_t &d : cache()->selectVideoDevices().devices)
            after.push_back((d.options.uniqename.empty() ? "-" : d.options.uniqename) + ":" +
                            std::to_string(d.options.pri));
        EXPECT_EQ(after, c.after);
        if (c.pri <= 2) {
            EXPECT_EQ(cache()->selectVideoConfigDeviceName(c.pri), "");
        }
        EXPECT_TRUE(rows().cameras.empty());
        EXPECT_EQ(m_camera->counts().closes, closes) << "closed by command, not by hanging up";
    }
}

// A local camera of the cache's list.
slothjson::RDevice_t localCamera(int id, const char *uniqueName)
{
    slothjson::RDevice_t d;
    d.type = 40;
    d.options.id = id;
    d.options.uniqename = uniqueName;
    d.options.hardwareId = uniqueName;
    return d;
}

// A camera's serial control chosen by its rename (outside a meeting) is
// kept by its hardware id in the no-login database and comes back with the
// camera list the next program builds.
TEST_F(NetCameraRegistrationTest, ACamerasControlOutlivesTheProgram)
{
    slothjson::RDevices_t list;
    list.devices = {localCamera(1, "usb-cam")};
    list.devices.front().options.hardwareId = "usb-cam";
    cache()->updateVideoDevices(list);
    slothjson::RDeviceOptions_t rename;
    rename.uniqename = "usb-cam";
    rename.protocolType = 7;
    rename.controlType = 1;
    ASSERT_EQ(cameras->setCameraName(rename), 100);
    EXPECT_EQ(cache()->selectVideoDevice("usb-cam").options.protocolType, 7);
    EXPECT_EQ(cameras->deviceTable()->getControlProtocol("usb-cam").protocolType, 7);
    rename.protocolType = 4;
    ASSERT_EQ(cameras->setCameraName(rename), 100);
    EXPECT_EQ(cameras->deviceTable()->getControlProtocol("usb-cam").protocolType, 4);

    slothjson::RDevice_t listed = localCamera(2, "usb-cam");
    listed.options.hardwareId = "usb-cam";
    slothjson::RDevice_t other = localCamera(3, "other");
    other.options.hardwareId = "other";
    cameras->restoreControl(listed);
    cameras->restoreControl(other);
    EXPECT_EQ(listed.options.protocolType, 4);
    EXPECT_EQ(listed.options.controlType, 1);
    EXPECT_EQ(other.options.protocolType, 0);
}

// The meeting's own cameras, as the engine lists them, keep how each is
// steered: the control kept for it in the no-login database, or else the one
// the list knew; a camera with neither has none.
TEST_F(NetCameraRegistrationTest, TheOwnCamerasListedInTheMeetingKeepTheirControl)
{
    slothjson::RDeviceOptions_t rename;
    rename.uniqename = "usb-cam";
    rename.protocolType = 3;
    rename.controlType = 1;
    slothjson::RDevices_t list;
    list.devices = {localCamera(1, "usb-cam")};
    list.devices.front().options.hardwareId = "usb-cam";
    cache()->updateVideoDevices(list);
    ASSERT_EQ(cameras->setCameraName(rename), 100);
    cache()->updateVideoDevices(slothjson::RDevices_t());

    RVideoDeviceConfig *config = RVideoDeviceConfig::instance();
    config->setMasterControl(ctrl());
    config->updateLocalVideoDevices({"usb-cam", "other"});
    EXPECT_EQ(cache()->selectVideoDevice("usb-cam").options.protocolType, 3);
    EXPECT_EQ(cache()->selectVideoDevice("usb-cam").options.controlType, 1);
    EXPECT_EQ(cache()->selectVideoDevice("other").options.protocolType, 0);
    // Known in the list but kept nowhere: the list's control stays.
    slothjson::RDevices_t known;
    known.devices = {localCamera(2, "other")};
    known.devices.front().options.protocolType = 5;
    cache()->updateVideoDevices(known);
    config->updateLocalVideoDevices({"other"});
    EXPECT_EQ(cache()->selectVideoDevice("other").options.protocolType, 5);
    config->setMasterControl(nullptr);
}

// A preset position removed: gone from the cache and the database, the
// camera's other presets answered; a body that is no preset changes nothing.
TEST_F(NetCameraRegistrationTest, APresetPositionIsRemovedFromCacheAndDatabase)
{
    auto preset = [](int id, const char *name) {
        slothjson::RNetCameraPresetpositionOptions_t p;
        p.presetid = id;
        p.presetname = name;
        p.uniqName = "hw-1";
        p.hw_uniqname = "hw-1";
        return p;
    };
    cache()->deviceTable()->updatePresetpositionsByHWUniqname(
        "hw-1", {preset(1, "door"), preset(2, "desk")});
    ASSERT_TRUE(cameras->deviceTable()->insertPtz(preset(1, "door")));
    ASSERT_TRUE(cameras->deviceTable()->insertPtz(preset(2, "desk")));
    // The names of a preset set's slots that hold a preset.
    const auto named = [](const slothjson::RNetCameraPresetposition_t &set) {
        std::vector<std::string> names;
        for (const auto &p : set.PresetpositionOption)
            if (p.presetid >= 0)
                names.push_back(p.presetname);
        return names;
    };
    slothjson::RMessage_t bad = request("action:device:canera:id:presetposition", 2, "[1]");
    EXPECT_EQ(cameras->removePresetposition(&bad).result.code, 104u);
    EXPECT_EQ(named(cache()->selectPresetpositionsByHWUniqname("hw-1")),
              (std::vector<std::string>{"door", "desk"}));

    slothjson::RMessage_t remove = request("action:device:canera:id:presetposition", 2,
                                           "{\"presetid\":1,\"uniqName\":\"hw-1\","
                                           "\"hw_uniqname\":\"hw-1\"}");
    const slothjson::RMessageResponse_t answer = cameras->removePresetposition(&remove);
    EXPECT_EQ(answer.result.code, 100u);
    slothjson::RNetCameraPresetposition_t left;
    ASSERT_TRUE(slothjson::load_from_string(answer.data, left));
    EXPECT_EQ(named(left), (std::vector<std::string>{"desk"}));
    EXPECT_EQ(cameras->deviceTable()->getPtz("hw-1", 1).presetid, -1);
    EXPECT_EQ(cameras->deviceTable()->getPtz("hw-1", 2).presetname, "desk");
}

// A capture card's input renamed: the presets of the first group of its
// type named after the input ("<edited>-<second part>"), stored so; a
// preset without a camera or a second part, and later groups, keep theirs.
TEST_F(NetCameraRegistrationTest, ACardInputsPresetsAreRenamedAfterIt)
{
    auto preset = [](int id, const char *name, const char *camera) {
        slothjson::RNetCameraPresetpositionOptions_t p;
        p.presetid = id;
        p.presetname = name;
        p.uniqName = camera;
        p.hw_uniqname = "card-1";
        p.cardname = "old";
        p.cardtype = 1;
        return p;
    };
    slothjson::RDevice_t card;
    slothjson::RCardPresetpositionOption_t first, second, sdi;
    first.type = second.type = 1;
    sdi.type = 2;
    first.camerasoptions = {preset(1, "HDMI-door-left", "card-1"), preset(2, "plain", "card-1"),
                            preset(3, "HDMI-desk", "")};
    second.camerasoptions = {preset(4, "HDMI-back", "card-1")};
    sdi.camerasoptions = {preset(5, "SDI-hall", "card-1")};
    card.devicePresetPosition.CardPresetpositionOption = {first, second, sdi};
    ASSERT_TRUE(cameras->deviceTable()->insertPtzCard(preset(1, "HDMI-door-left", "card-1")));
    slothjson::RAcquisitionCardOptions_t input;
    input.type = 1;
    input.name = "HDMI1";
    input.editname = "Lobby";
    cameras->changePresetpositionName(card, input);
    const auto &groups = card.devicePresetPosition.CardPresetpositionOption;
    EXPECT_EQ(groups[0].camerasoptions[0].presetname, "Lobby-door");
    EXPECT_EQ(groups[0].camerasoptions[0].cardname, "HDMI1");
    EXPECT_EQ(groups[0].camerasoptions[1].presetname, "plain");
    EXPECT_EQ(groups[0].camerasoptions[2].presetname, "HDMI-desk");
    EXPECT_EQ(groups[1].camerasoptions[0].presetname, "HDMI-back");
    EXPECT_EQ(groups[2].camerasoptions[0].presetname, "SDI-hall");
    const slothjson::RNetCameraPresetpositionOptions_t stored =
        cameras->deviceTable()->getPtzCard("card-1", 1, 1);
    EXPECT_EQ(stored.presetname, "Lobby-door");
    EXPECT_EQ(stored.cardname, "HDMI1");
}

} // namespace

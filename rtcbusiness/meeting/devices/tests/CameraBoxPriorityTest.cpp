// The meeting-room box's priority changes through the hub of a control core
// over a temporary application folder: a fixed or locked first camera keeps
// its place in a conference, an exchange writes the camera settings, and a
// locked first camera that moves is released from the locked videos.

#include "messages/RDevices_t.h"
#include "messages/RLockVideoOptions_t.h"
#include "platform/corelib/RApp.h"
#include "rtcbusiness/meeting/devices/RRtcCameraManagerBusiness.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/layout/RRtcRectSelectBean.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// Sends priority exchanges through the hub and compares the cached camera list, the locked videos
// and the settings file afterwards. SetUp builds a box with cameras a, b and c at priorities 0, 1
// and 3, where a and b are also the own terminal's videos. Each test then sets the conference
// activity, locks or rectangles that decide whether the first camera may move. Within a test the
// exchanges build on each other, so their order matters.
template <typename T> std::string json(const T &value)
{
    std::string out;
    slothjson::dump_to_string(value, out);
    return out;
}

// The short hardware name doubles as the unique name, so a test can request and look up a camera
// by one letter.
slothjson::RDevice_t camera(int id, const std::string &hw, int pri, int state = 1)
{
    slothjson::RDevice_t d;
    d.type = 40;
    d.options.id = id;
    d.options.pri = pri;
    d.options.state = state;
    d.options.name = "Cam " + hw;
    d.options.uniqename = hw;
    d.options.hardwareId = hw;
    d.options.isOnline = true;
    return d;
}

// "unique:pri", sorted.
std::vector<std::string> listed(const slothjson::RDevices_t &list)
{
    // Turns the list into texts such as "a:0" and sorts them, so a comparison shows who holds
    // which priority and ignores the order of the cache. A camera without a unique name appears as
    // "-".
    std::vector<std::string> out;
    for (const slothjson::RDevice_t &d : list.devices)
        out.push_back((d.options.uniqename.empty() ? std::string("-") : d.options.uniqename) + ":" +
                      std::to_string(d.options.pri));
    std::sort(out.begin(), out.end());
    return out;
}

class CameraBoxPriorityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/rtc-boxcameras-XXXXXX";
        m_root = mkdtemp(pattern);
        fs::copy(QUENLOR_SHIPPED_CONFIG, m_root + "/config", fs::copy_options::recursive);
        fs::create_directories(m_root + "/scripts");
        // The version file, the configuration and the environment variable are in place before the
        // control core is built, so the core starts from this folder.
        std::ofstream(m_root + "/scripts/version.ini") << "[app]\nboxVersion=2.2.2\n";
        ::setenv(Zq::RApp::appDirEnvName(), m_root.c_str(), 1);
        m_control = std::make_unique<RRtcControl>();
        Zq::RRazUvodaItemState own;
        own.setSuid(1001);
        own.setTerId(7);
        own.setOnline(true);
        // The terminal sends two videos, while the device list below also has c as a spare. An
        // exchange can therefore bring in a camera that was not among the own videos.
        own.setVideos({camera(0, "a", 0, 2), camera(1, "b", 1)});
        cache()->addItem(1, own);
        cache()->updateConfTermIdByType(Zq::eTerminalType_Own, 7);
        cache()->updateCamerasModel(2);
        slothjson::RDevices_t list;
        list.devices = {camera(0, "a", 0, 2), camera(1, "b", 1), camera(2, "c", 3)};
        cache()->updateVideoDevices(list);
        cache()->updateVideoDevicePri(3);
    }
    void TearDown() override
    {
        // The plugin manager is released while the control core still exists.
        RRtcPluginMgr::release();
        m_control.reset();
        ::unsetenv(Zq::RApp::appDirEnvName());
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    RRtcMasterControl *ctrl() { return m_control->masterCtrl(); }
    RRazUvodaCache *cache() { return ctrl()->cache(); }
    slothjson::RMessageResponse_t exchange(const std::string &first, int firstPri,
                                           const std::string &second, int secondPri)
    {
        slothjson::RDevices_t request;
        // Both entries carry the id -1, so only the unique names tell which cameras are meant. The
        // priorities are those the cameras should have afterwards.
        request.devices = {camera(-1, first, firstPri), camera(-1, second, secondPri)};
        return ctrl()->handleRMessage(RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", "action:device:cameras:priority",
                                          "razuvoda", "client", 0, 1),
            json(request)));
    }
    std::string userFile() const
    {
        std::ifstream in(m_root + "/config/xml/ui/AppUser.xml", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Replaces the earlier lock as a whole. An empty list still counts as locked but names no
    // camera, which is how a test lifts the restriction again.
    void lockOwnCameras(std::vector<int> ids)
    {
        slothjson::RLockVideoOptions_t lock;
        lock.termid = 7;
        lock.islock = true;
        lock.videoids = std::move(ids);
        cache()->updateLockVideo(lock);
    }

    std::string m_root;
    std::unique_ptr<RRtcControl> m_control;
};

TEST_F(CameraBoxPriorityTest, AFixedOrLockedFirstCameraKeepsItsPlaceInAConference)
{
    cache()->updateConfActivity(2);
    // Taken before any request, so each refusal can be checked to have left all the priorities as
    // they were.
    const std::vector<std::string> before = listed(cache()->selectVideoDevices());

    lockOwnCameras({0});
    // The request moves only b and c, yet it is refused because the first camera, id 0, is among
    // the locked videos.
    slothjson::RMessageResponse_t r = exchange("c", 1, "b", 3);
    EXPECT_EQ(r.result.code, 111u);
    EXPECT_EQ(r.result.des, "fix");
    EXPECT_EQ(listed(cache()->selectVideoDevices()), before);

    // Not fixed, but bound to a locked rectangle of a shown mode.
    lockOwnCameras({});
    // The rectangle counts because mode 1 is shown, its state is 4 and it is bound to video 0 of
    // terminal 7. The answer is then 112 and no longer 111, so a caller can tell the two reasons
    // apart.
    cache()->updateShowMode({1});
    cache()->initRectSelectBeans(1, {RRtcRectSelectBean(3, 4, RTermSrcId(7, 0), false, 0)});
    r = exchange("c", 1, "b", 3);
    EXPECT_EQ(r.result.code, 112u);
    EXPECT_EQ(r.result.des, "lock");
    EXPECT_EQ(listed(cache()->selectVideoDevices()), before);

    // A rectangle of another state, or another terminal's, binds nothing.
    cache()->initRectSelectBeans(1, {RRtcRectSelectBean(3, 5, RTermSrcId(7, 0), false, 0),
                                     RRtcRectSelectBean(4, 4, RTermSrcId(8, 0), false, 0)});
    EXPECT_EQ(exchange("c", 1, "b", 3).result.code, 100u);
    EXPECT_EQ(listed(cache()->selectVideoDevices()),
              (std::vector<std::string>{"a:0", "b:3", "c:1"}))
        << "the spare camera took the second slot";
    EXPECT_EQ(cache()->selectLockVideo().videoids, std::vector<int>{})
        << "nothing locked, nothing released";
}

TEST_F(CameraBoxPriorityTest, AnExchangeWritesTheSettingsAndReleasesTheLockedFirstCamera)
{
    // Outside a conference the first entry becomes the main camera, and the
    // box writes the configured names.
    EXPECT_EQ(exchange("c", 0, "a", 3).result.code, 100u);
    // Camera c takes priority 0 from a, and the settings file then names c as the current camera.
    EXPECT_EQ(cache()->selectVideoDevice("c").options.pri, 0);
    EXPECT_NE(userFile().find("\"cameraModel\">2</property>"), std::string::npos) << "the model";
    EXPECT_NE(userFile().find("\"currentVideoCaptureDeviceUName\">c</property>"),
              std::string::npos);

    // Camera a was asked to take 3 but ends at 4, while b keeps 1.
    EXPECT_EQ(listed(cache()->selectVideoDevices()),
              (std::vector<std::string>{"a:4", "b:1", "c:0"}));

    // In a conference, with the camera that becomes the first one locked:
    // it leaves the locked videos (this terminal is not the chair).
    cache()->updateConfActivity(2);
    // Id 0 is camera a, which is about to become the first one. The exchange succeeds and takes 0
    // out of the locked videos, while 5 stays.
    lockOwnCameras({5, 0});
    EXPECT_EQ(exchange("a", 0, "c", 3).result.code, 100u);
    EXPECT_EQ(cache()->selectLevelVideoDevice(0).options.uniqename, "a");
    EXPECT_EQ(cache()->selectLockVideo().videoids, (std::vector<int>{5}));
    // The first camera locked already: 111, and nothing moves.
    lockOwnCameras({0});
    EXPECT_EQ(exchange("c", 0, "a", 3).result.code, 111u);
    EXPECT_EQ(cache()->selectLevelVideoDevice(0).options.uniqename, "a");
}

} // namespace

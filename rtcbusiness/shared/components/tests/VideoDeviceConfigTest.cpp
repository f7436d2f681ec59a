// The camera settings record over a configuration in a temporary
// application folder: what it loads, what it answers for streams and
// channels it does not have, what a saved capture device changes in the
// file, the cache and the record, and the own cameras it publishes.

#include "platform/corelib/RApp.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RVideoDeviceConfig.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace Zq::RRtc;

namespace {

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class VideoDeviceConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/rtc-videocfg-XXXXXX";
        m_root = mkdtemp(pattern);
        fs::copy(QUENLOR_SHIPPED_CONFIG, m_root + "/config", fs::copy_options::recursive);
        ::setenv(Zq::RApp::appDirEnvName(), m_root.c_str(), 1);
    }
    void TearDown() override
    {
        config()->setMasterControl(nullptr);
        RRtcPluginMgr::release();
        m_control.reset();
        ::unsetenv(Zq::RApp::appDirEnvName());
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    std::string userFile() const { return m_root + "/config/xml/ui/AppUser.xml"; }
    // The control core over the folder (its configuration read from the
    // files as they are now), the record loaded from it.
    void start()
    {
        m_control = std::make_unique<RRtcControl>();
        config()->setMasterControl(ctrl());
    }
    static RVideoDeviceConfig *config() { return RVideoDeviceConfig::instance(); }
    RRtcMasterControl *ctrl() { return m_control->masterCtrl(); }
    RRazUvodaCache *cache() { return ctrl()->cache(); }
    std::string cachedKey(const std::string &key)
    {
        return RVideoDeviceConfig::readKey(ctrl(), key, nullptr);
    }

    std::string m_root;
    std::unique_ptr<RRtcControl> m_control;
};

TEST_F(VideoDeviceConfigTest, LoadsTheSettingsAndStoresModelAndMirrorInTheCache)
{
    std::ofstream(userFile(), std::ios::binary | std::ios::trunc)
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ui>\n"
           "\t<module name=\"RVideo\" type=\"video\">\n"
           "\t\t<property name=\"cameraModel\">3</property>\n"
           "\t\t<property name=\"cameraMirror\">true</property>\n"
           "\t\t<property name=\"secondVideoCaptureDeviceUName\">usb-b</property>\n"
           "\t\t<property name=\"thirdvideoProfileType\">9</property>\n"
           "\t</module>\n</ui>\n";
    start();
    EXPECT_FALSE(config()->setMasterControl(ctrl())) << "the setter answers false";
    EXPECT_EQ(config()->cameraModel(), 3);
    EXPECT_TRUE(config()->cameraMirror());
    EXPECT_EQ(cache()->selectCamerasModel(), 3);
    EXPECT_EQ(cache()->selectCamerasMirr(), 1);
    EXPECT_EQ(config()->captureDeviceName(0), "") << "what the file lacks has its default";
    EXPECT_EQ(config()->captureDeviceName(1), "usb-b");
    EXPECT_EQ(config()->profileTypeByChannel(0), 10);
    EXPECT_EQ(config()->profileTypeByChannel(2), 9);
}

TEST_F(VideoDeviceConfigTest, TheShippedSettingsShowOneUnmirroredCamera)
{
    start();
    EXPECT_EQ(config()->cameraModel(), 1);
    EXPECT_FALSE(config()->cameraMirror());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(config()->captureDeviceName(i), "");
        EXPECT_EQ(config()->profileTypeByChannel(i), 10);
    }
}

// Settings that say nothing of the cameras: one camera, no device, no
// mirror, and no profile for any channel (not 0, the smallest picture).
TEST_F(VideoDeviceConfigTest, WithoutTheVideoModuleNothingIsSet)
{
    std::ofstream(userFile(), std::ios::binary | std::ios::trunc)
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ui>\n"
           "\t<module name=\"RAudio\" type=\"audio\"/>\n</ui>\n";
    start();
    EXPECT_EQ(config()->cameraModel(), 1);
    EXPECT_EQ(cache()->selectCamerasModel(), 1);
    EXPECT_FALSE(config()->cameraMirror());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(config()->captureDeviceName(i), "");
        EXPECT_EQ(config()->profileTypeByChannel(i), RVideoDeviceConfig::kNoProfile);
    }
    // A file without the module keeps no device: the record still uses it,
    // the cache's copy stays as the file is.
    EXPECT_FALSE(config()->saveCaptureDevice(0, "cam-a"));
    EXPECT_EQ(config()->captureDeviceName(0), "cam-a");
    bool found = true;
    RVideoDeviceConfig::readKey(ctrl(), RVideoDeviceConfig::kCaptureDeviceNames[0], &found);
    EXPECT_FALSE(found);
}

TEST_F(VideoDeviceConfigTest, StreamsAndChannelsOutsideTheThreeAndTheFirstProfile)
{
    start();
    for (int outside : {-1, 3}) {
        EXPECT_EQ(config()->captureDeviceName(outside), "");
        EXPECT_EQ(config()->profileTypeByChannel(outside), -1);
        EXPECT_FALSE(config()->saveCaptureDevice(outside, "x"));
    }
    const struct
    {
        int flag;
        int type;
    } profiles[] = {{1, 9}, {0, 10}, {2, 10}, {1, 9}};
    for (const auto &p : profiles) {
        config()->setFirstProfileType(p.flag);
        EXPECT_EQ(config()->profileTypeByChannel(0), p.type) << p.flag;
    }
    EXPECT_EQ(config()->profileTypeByChannel(1), 10) << "only the first channel changes";
}

TEST_F(VideoDeviceConfigTest, ASavedCaptureDeviceReachesFileCacheAndRecord)
{
    start();
    for (int stream = 0; stream < 3; ++stream) {
        const std::string name = "cam-" + std::to_string(stream);
        EXPECT_TRUE(config()->saveCaptureDevice(stream, name));
        EXPECT_EQ(config()->captureDeviceName(stream), name);
        EXPECT_EQ(cachedKey(RVideoDeviceConfig::kCaptureDeviceNames[stream]), name);
        EXPECT_NE(readFile(userFile()).find(">" + name + "<"), std::string::npos);
    }
    // A fresh start reads them back from the file.
    RRtcPluginMgr::release();
    m_control.reset();
    start();
    EXPECT_EQ(config()->captureDeviceName(2), "cam-2");
}

// The record lives on after the control core: once its master control is
// gone a save reaches no file (it answers false) and the record keeps the
// name; the own cameras go nowhere.
TEST_F(VideoDeviceConfigTest, AfterTheMasterControlIsGoneNothingReachesIt)
{
    start();
    ASSERT_TRUE(config()->saveCaptureDevice(0, "before"));
    const std::string file = readFile(userFile());
    RRtcPluginMgr::release();
    m_control.reset();
    EXPECT_FALSE(config()->saveCaptureDevice(0, "late"));
    EXPECT_EQ(config()->captureDeviceName(0), "late");
    config()->updateLocalVideoDevices({"late"});
    config()->loadConfig();
    EXPECT_EQ(config()->captureDeviceName(0), "late") << "nothing was loaded";
    EXPECT_EQ(readFile(userFile()), file);
    start();
    EXPECT_EQ(config()->captureDeviceName(0), "before") << "the file kept the saved name";
}

TEST_F(VideoDeviceConfigTest, TheOwnCamerasGoToTheCacheAndTheOwnTerminal)
{
    start();
    config()->updateLocalVideoDevices({"before"});
    Zq::RRazUvodaItemState own;
    own.setSuid(1001);
    own.setTerId(7);
    own.setOnline(true);
    own.setVideoState(Zq::Open);
    cache()->addItem(1, own);
    cache()->updateConfTermIdByType(Zq::eTerminalType_Own, 7);

    config()->updateLocalVideoDevices({"usb-a", "usb-b"});
    const slothjson::RDevices_t listed = cache()->selectVideoDevices();
    ASSERT_EQ(listed.devices.size(), 2u);
    for (const slothjson::RDevice_t &d : listed.devices) {
        EXPECT_EQ(d.type, 1);
        EXPECT_EQ(d.options.id, 0);
        EXPECT_EQ(d.options.pri, 0);
        EXPECT_EQ(d.options.state, Zq::Open) << "the own terminal's video state";
    }
    EXPECT_EQ(listed.devices.front().options.uniqename, "usb-a");
    EXPECT_EQ(cache()->termState(7).videos().size(), 2u);

    config()->updateLocalVideoDevices({});
    EXPECT_TRUE(cache()->selectVideoDevices().devices.empty());
    EXPECT_TRUE(cache()->termState(7).videos().empty());
}

// The own cameras published again keep the names the list knew them by; a
// camera the list did not know has none.
TEST_F(VideoDeviceConfigTest, TheOwnCamerasPublishedAgainKeepTheirNames)
{
    start();
    slothjson::RDevices_t listed;
    slothjson::RDevice_t plugged;
    plugged.type = 40;
    plugged.options.id = 1;
    plugged.options.uniqename = "usb-a";
    plugged.options.name = "Plugged camera";
    listed.devices.push_back(plugged);
    cache()->updateVideoDevices(listed);

    config()->updateLocalVideoDevices({"usb-a", "usb-b"});
    EXPECT_EQ(cache()->selectVideoDevice("usb-a").options.name, "Plugged camera");
    EXPECT_EQ(cache()->selectVideoDevice("usb-a").options.id, 0);
    EXPECT_EQ(cache()->selectVideoDevice("usb-b").options.uniqename, "usb-b");
    EXPECT_EQ(cache()->selectVideoDevice("usb-b").options.name, "");
}

} // namespace

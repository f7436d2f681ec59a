// The camera poll over a scripted camera factory and a timer the test
// advances: cameras plugged in and pulled out between two polls change the
// name list and the current camera, the user interface is told, and the own
// terminal's video state follows whether a camera exists.

#include "brokers/RBrokerSetting.h"
#include "brokers/RCameraFactory.h"
#include "brokers/RCameraInfoBroker.h"
#include "messages/RDeviceNameList_t.h"
#include "messages/RTermVideoState_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/devices/RCameraManager.h"
#include "rtcbusiness/devices/RRtcCameraManagerBusiness.h"
#include "rtcbusiness/hub/RDaveVOCallback.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"
#include "rtcbusiness/hub/tests/support/RManualTimerFactory.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

using namespace Zq::RRtc;

namespace {

// The cameras the program's factory lists, set by the test.
class ScriptedCameraInfo : public Zq::RCameraInfoBroker
{
public:
    void set(std::list<std::string> cameras)
    {
        Zq::RMutexLocker hold(m_lock);
        m_cameras = std::move(cameras);
    }
    std::string r_defaultCamera() override { return std::string(); }
    std::string r_description() override { return std::string(); }
    std::string r_deviceName() override { return std::string(); }
    bool r_isAvailable() override { return false; }
    int r_orientation() override { return 0; }
    int r_position() override { return 0; }
    std::list<std::string> r_availableCameras() override
    {
        Zq::RMutexLocker hold(m_lock);
        return m_cameras;
    }

private:
    Zq::RMutex m_lock;
    std::list<std::string> m_cameras ZQ_GUARDED_BY(m_lock);
};

class ScriptedCameraFactory : public Zq::RCameraFactory
{
public:
    Zq::RCameraBroker *createCamera(const std::string &, int) override { return nullptr; }
    bool destroyCamera(Zq::RCameraBroker *) override { return false; }
    Zq::RCameraInfoBroker *cameraInfo() override { return &info; }
    bool destroyCameraInfo(Zq::RCameraInfoBroker *) override { return true; }
    ScriptedCameraInfo info;
};

class PushRecorder : public RDaveVOCallback
{
public:
    slothjson::RMessageResponse_t recv_msg(const std::string &) override { return {}; }
    int recv_push_msg(const slothjson::RMessage_t &msg) override
    {
        Zq::RMutexLocker hold(m_lock);
        if (msg.header.endpoint == "action:device:cameras")
            m_lists.push_back(msg.data);
        return 0;
    }
    std::vector<std::string> lists() const
    {
        Zq::RMutexLocker hold(m_lock);
        return m_lists;
    }

private:
    mutable Zq::RMutex m_lock;
    std::vector<std::string> m_lists ZQ_GUARDED_BY(m_lock);
};

// The video states the terminal manager is told; it records them in the
// cache as the hub's does.
class RecordingTerminals : public RRtcTerminalManagerSeam
{
public:
    explicit RecordingTerminals(RRazUvodaCache *c)
        : m_cache(c)
    {}
    void updateItemInfo(int, int, int) override {}
    void itemAudioStateChanged(slothjson::RMessage_t *) override {}
    void itemNicknameChanged(slothjson::RMessage_t *) override {}
    void itemSpecialTypeChanged(slothjson::RMessage_t *) override {}
    slothjson::RMessageResponse_t
    itemVideoStateChanged_multiVideo(slothjson::RMessage_t *msg) override
    {
        slothjson::RTermVideoState_t body;
        EXPECT_TRUE(slothjson::load_from_string(msg->data, body));
        Zq::RRazUvodaItemState state = m_cache->termState(static_cast<uint32_t>(body.termid));
        state.setVideoState(static_cast<Zq::eVideoState>(body.state));
        m_cache->changeTermState(static_cast<uint32_t>(body.termid), state);
        Zq::RMutexLocker hold(m_lock);
        m_states.push_back(std::to_string(body.termid) + ":" + std::to_string(body.state));
        return {};
    }
    void itemHandUpStateChanged(slothjson::RMessage_t *) override {}
    void itemHandStateChanged(slothjson::RMessage_t *) override {}
    void allItemHandDown(slothjson::RMessage_t *) override {}
    void updateTermVideos(const slothjson::RTermDevices_t &) override {}
    void removeTermVideos(const slothjson::RTermDevices_t &) override {}
    void setFocusVideo(std::uint32_t, int) override {}
    std::vector<std::string> states() const
    {
        Zq::RMutexLocker hold(m_lock);
        return m_states;
    }

private:
    RRazUvodaCache *const m_cache;
    mutable Zq::RMutex m_lock;
    std::vector<std::string> m_states ZQ_GUARDED_BY(m_lock);
};

// A master control without a hub of its own, over a cache of the test.
class TestControl : public RRtcMasterControl
{
public:
    explicit TestControl(RRazUvodaCache *c) { setCache(c); }
};

std::string camera(const std::string &name, const std::string &unique)
{
    return "{\"name\":\"" + name + "\",\"description\":\"" + unique + "\"}";
}

class CameraPollTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Zq::RBrokerSetting setting;
        setting.setBrokers({&factory, &timers});
        ctrl.setSetting(setting);
        ctrl.setDaveVOCallback(&pushes);
        ctrl.setTerminalManager(&terms);
        // The own terminal (7) without a camera.
        Zq::RRazUvodaItemState own;
        own.setSuid(1001);
        own.setTerId(7);
        own.setOnline(true);
        own.setVideoState(Zq::NoDevice);
        cache.addItem(1, own);
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
        cameras = std::make_unique<RRtcCameraManagerBusiness>(RRtcBusinessConfig(&ctrl));
        cameras->startGetDevices();
        ASSERT_TRUE(cameras->cameraManager()->polling());
    }
    void TearDown() override
    {
        cameras.reset();
        ctrl.setDaveVOCallback(nullptr);
        ctrl.setTerminalManager(nullptr);
    }
    void poll(std::list<std::string> listed)
    {
        factory.info.set(std::move(listed));
        timers.advanceAll(5000);
    }

    RRazUvodaCache cache;
    TestControl ctrl{&cache};
    ScriptedCameraFactory factory;
    hubtest::RManualTimerFactory timers;
    PushRecorder pushes;
    RecordingTerminals terms{&cache};
    std::unique_ptr<RRtcCameraManagerBusiness> cameras;
};

TEST_F(CameraPollTest, CamerasPluggedAndPulledBetweenPolls)
{
    struct Step
    {
        std::list<std::string> listed;
        bool opened; // the camera was opened before the poll
        std::vector<std::string> uniques;
        std::string current;
        bool openedAfter;
        std::size_t pushes;
    };
    const Step steps[] = {
        {{camera("Cam A", "usb-a"), camera("Cam B", "usb-b")},
         false,
         {"usb-a", "usb-b"},
         "usb-a",
         false,
         1},
        // Nothing changed: nothing is pushed.
        {{camera("Cam A", "usb-a"), camera("Cam B", "usb-b")},
         true,
         {"usb-a", "usb-b"},
         "usb-a",
         true,
         1},
        // One swapped for another between two polls is not noticed.
        {{camera("Cam A", "usb-a"), camera("Cam C", "usb-c")},
         true,
         {"usb-a", "usb-b"},
         "usb-a",
         true,
         1},
        // The current camera is pulled out: the first remaining one is current.
        {{camera("Cam B", "usb-b")}, true, {"usb-b"}, "usb-b", false, 2},
        // No camera left: no current one, the open flag as it was.
        {{}, true, {}, "", true, 3},
        // A plain device name is a camera of that name and unique name.
        {{"/dev/video0"}, false, {"/dev/video0"}, "/dev/video0", false, 4},
    };
    for (const Step &s : steps) {
        cameras->setVideoOpened(s.opened);
        poll(s.listed);
        const slothjson::RDeviceNameList_t list = cameras->deviceNameList();
        EXPECT_EQ(list.uniqueNameList, s.uniques) << s.current;
        EXPECT_EQ(cameras->currentUniqueName(), s.current);
        EXPECT_EQ(cameras->videoOpened(), s.openedAfter) << s.current;
        const std::vector<std::string> pushed = pushes.lists();
        ASSERT_EQ(pushed.size(), s.pushes) << s.current;
        slothjson::RDeviceNameList_t told;
        ASSERT_TRUE(slothjson::load_from_string(pushed.back(), told));
        EXPECT_EQ(told.currentName, list.currentName);
    }
    // The own terminal: a camera (closed) where it had none, no device when
    // the last one went, a camera again.
    EXPECT_EQ(terms.states(), (std::vector<std::string>{"7:1", "7:0", "7:1"}));
}

TEST(CameraStreamClasses, CaptureSizesAsTheEnginesClasses)
{
    const struct
    {
        int w, h, cls;
    } cases[] = {{160, 90, 1},     {640, 360, 7},   {846, 480, 8},    {848, 480, 11},
                 {854, 480, 11},   {1280, 720, 10}, {1920, 1080, 12}, {3840, 2160, 13},
                 {7680, 4320, 14}, {0, 0, 11},      {-1, 480, 11}};
    for (const auto &c : cases)
        EXPECT_EQ(RRtcCameraManagerBusiness::convertReslotionToSdk(c.w, c.h), c.cls)
            << c.w << "x" << c.h;
    const struct
    {
        int protocol, mode, type;
    } usb[] = {{4, 0, 1}, {4, 1, 1}, {0, 0, 3}, {0, 1, 7},  {1, 0, 4}, {1, 1, 8},
               {2, 0, 5}, {2, 1, 9}, {3, 0, 6}, {3, 1, 10}, {5, 0, -1}};
    for (const auto &c : usb)
        EXPECT_EQ(RRtcCameraManagerBusiness::changeUSBCameraControlType(c.protocol, c.mode), c.type)
            << c.protocol << "," << c.mode;
    EXPECT_EQ(RRtcCameraManagerBusiness::changeCardCameraControlType(1), 7);
    EXPECT_EQ(RRtcCameraManagerBusiness::changeCardCameraControlType(0), 3);
}

} // namespace

// The video capture-device manager: cameras added and removed change the
// cache's list and its numbering, the own terminal's videos follow, and each
// change goes on the bus as "action:device:cameras:change"; over the engine
// of the media stand-in, a camera plugged in and pulled out during a meeting
// reaches the cache and the bus the same way.

#include "messages/RDevice_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/videocapture/GalmerinSyntheticCameras.h"
#include "rtcbusiness/meeting/devices/RCameraSources.h"
#include "rtcbusiness/meeting/devices/RRazUvodaManagerBusiness.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcbusiness/meeting/room/ZQSdkUnderline.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// A master control without a hub of its own that records the camera change
// messages handed to it.
class RecordingControl : public RRtcMasterControl
{
public:
    // The control keeps the caller's cache by pointer, so the cache has to outlive it.
    explicit RecordingControl(RRazUvodaCache *c) { setCache(c); }
    // Other endpoints are answered but not recorded, so the counts used by the tests cover camera
    // changes alone. The answer is a success for any message, which means a sender never sees a
    // refusal here.
    slothjson::RMessageResponse_t handleRMessage(const slothjson::RMessage_t &msg) override
    {
        if (msg.header.endpoint == "action:device:cameras:change") {
            // With the engine running, messages can arrive from its device thread while the test
            // thread reads the list, hence the lock around the append.
            std::lock_guard<std::mutex> hold(m_lock);
            m_changes.push_back(msg);
            m_changed.notify_all();
        }
        return RMessageTool::noerror_result(msg);
    }
    // Returns a copy made under the lock, so a caller can index and iterate it while further
    // messages arrive.
    std::vector<slothjson::RMessage_t> changes() const
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_changes;
    }
    // Waits (an event, with a 30 s safety limit) for count changes.
    bool waitChanges(std::size_t count)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        // The predicate is checked before sleeping, so a change recorded earlier ends the wait at
        // once. The count is cumulative since construction, not since the last call, and the
        // result is false if the limit passes first.
        return m_changed.wait_for(hold, std::chrono::seconds(30),
                                  [&] { return m_changes.size() >= count; });
    }

private:
    // Mutable because the const changes() has to lock it.
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<slothjson::RMessage_t> m_changes;
};

// The one string serves as unique name and hardware id, so a test can look a camera up by the name
// it was built with. Subtype, state and priority stay at their defaults for the manager to fill
// in.
slothjson::RDevice_t camera(int id, const std::string &unique, int type = 40)
{
    slothjson::RDevice_t d;
    d.type = type;
    d.options.id = id;
    d.options.name = "Cam " + unique;
    d.options.uniqename = unique;
    d.options.hardwareId = unique;
    return d;
}

std::string json(const slothjson::RDevice_t &d)
{
    std::string out;
    slothjson::dump_to_string(d, out);
    return out;
}

// The body is passed through untouched, so the same helper carries both a device's JSON and
// malformed text. Action 2 marks the removal.
slothjson::RMessage_t removal(const std::string &data)
{
    return RMessageTool::make_msg(RMessageTool::make_msg_header("conference",
                                                                "action:device:cameras:id",
                                                                "razuvoda", "client", 0, 2),
                                  data);
}

// "unique:pri" of the cache's cameras in list order.
std::vector<std::string> listed(RRazUvodaCache &cache)
{
    std::vector<std::string> out;
    for (const slothjson::RDevice_t &d : cache.selectVideoDevices().devices)
        out.push_back(d.options.uniqename + ":" + std::to_string(d.options.pri));
    return out;
}

class VideoDeviceManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Terminal 7 has to exist and be entered as the own one, because ownVideos() reads
        // terminal 7 to see whether the manager carried a list change over to it.
        Zq::RRazUvodaItemState own;
        own.setSuid(1001);
        own.setTerId(7);
        own.setOnline(true);
        cache.addItem(1, own);
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    }
    std::vector<std::string> ownVideos()
    {
        std::vector<std::string> out;
        for (const slothjson::RDevice_t &d : cache.termState(7).videos())
            out.push_back(d.options.uniqename);
        return out;
    }

    // The order of these members matters: the control points to the cache and the manager to the
    // control, so they are built in this order and destroyed in reverse.
    RRazUvodaCache cache;
    RecordingControl ctrl{&cache};
    RRazUvodaManagerBusiness videos{RRtcBusinessConfig(&ctrl)};
};

TEST_F(VideoDeviceManagerTest, AddedCamerasAreNumberedInArrivalOrderAndAnnounced)
{
    EXPECT_EQ(videos.sign(), "RRazUvodaManagerBusiness");
    EXPECT_EQ(videos.cameraPriorityChanged({}), 1);
    videos.videoDeviceadd(camera(0, "a"));
    videos.videoDeviceadd(camera(1, "b"));
    slothjson::RDevice_t third = camera(2, "c");
    // Arrives with state 2, so that the state 1 read back below can only have been set while
    // adding.
    third.options.state = 2;
    videos.videoDeviceadd(third);
    EXPECT_EQ(listed(cache), (std::vector<std::string>{"a:0", "b:1", "c:2"}));
    const slothjson::RDevice_t stored = cache.selectVideoDevice("c");
    EXPECT_EQ(stored.options.state, 1) << "an added camera is closed";
    // camera() sets no subtype, so the 40 comes from the adding.
    EXPECT_EQ(stored.subtype, 40);
    EXPECT_EQ(videos.nowCacheCount(), 3);
    EXPECT_EQ(ownVideos(), (std::vector<std::string>{"a", "b", "c"}));

    const auto changes = ctrl.changes();
    ASSERT_EQ(changes.size(), 3u);
    for (const slothjson::RMessage_t &m : changes) {
        EXPECT_EQ(m.header.action, 1);
        EXPECT_EQ(m.header.sign, "conference");
        EXPECT_EQ(m.header.to, "razuvoda");
        EXPECT_EQ(m.header.from, "rtcengine");
        // The announcement carries a default device rather than the added one; which camera
        // arrived can be read only from the cache.
        EXPECT_EQ(m.data, json(slothjson::RDevice_t()));
    }
}

// A camera the device thread hears of while the camera manager edits the
// list (the list's edit lock held, a camera stored with the lowest free
// source id) is numbered after that edit: both cameras stay, each with its
// own source id, whichever thread came first.
TEST_F(VideoDeviceManagerTest, APluggedCameraWaitsForAnEditOfTheList)
{
    VimoroRtc::ZQVideoDevInfo plugged;
    std::strcpy(plugged.id, "usb-new");
    std::strcpy(plugged.name, "New camera");
    // Declared outside the block so that the join comes after the edit lock is released. Joining
    // under the lock would hang, as the callback waits for that same lock.
    std::thread deviceThread;
    {
        Zq::RMutexLocker edit(CameraSources::listEditLock());
        deviceThread = std::thread(
            [&] { videos.onVideoDeviceStateChanged(plugged, VimoroRtc::kZQVideoDeviceAdded); });
        std::set<int> used;
        for (const slothjson::RDevice_t &d : cache.selectVideoDevices().devices)
            used.insert(d.options.id);
        // Finds the lowest unused id: ids 0, 1 and 3 would give 2, and the empty list expected
        // here gives 0.
        int free = 0;
        while (used.count(free))
            ++free;
        cache.updateDevice(camera(free, "poll-cam"));
    }
    deviceThread.join();
    std::set<std::string> names;
    std::set<int> ids;
    for (const slothjson::RDevice_t &d : cache.selectVideoDevices().devices) {
        names.insert(d.options.uniqename);
        ids.insert(d.options.id);
    }
    EXPECT_EQ(names, (std::set<std::string>{"poll-cam", "usb-new"}));
    // A set drops duplicates, so a shared source id would leave a size of 1.
    EXPECT_EQ(ids.size(), 2u) << "each camera has its own source id";
}

TEST_F(VideoDeviceManagerTest, RemovalNumbersTheRestAgain)
{
    struct Case
    {
        const char *removed;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {"a", {"b:0", "c:1"}}, // the first camera gone: the others from 0
        {"b", {"a:0", "c:1"}}, // another gone: the rest after the first
        {"c", {"a:0", "b:1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.removed);
        // Each case starts from an empty list, but the recorded messages go on accumulating, so
        // the count is taken after the three additions and compared relatively.
        cache.updateVideoDevices({});
        // The letter gives the source id: "a" is 0, "b" is 1, "c" is 2.
        for (const char *u : {"a", "b", "c"})
            videos.videoDeviceadd(camera(static_cast<int>(*u - 'a'), u));
        const std::size_t before = ctrl.changes().size();
        const slothjson::RDevice_t gone = cache.selectVideoDevice(c.removed);
        EXPECT_EQ(videos.videoDeviceremove(removal(json(gone))), 100)
            << "idle: the engine is not asked";
        EXPECT_EQ(listed(cache), c.left);
        EXPECT_EQ(ownVideos().size(), 2u);
        ASSERT_EQ(ctrl.changes().size(), before + 1);
        EXPECT_EQ(ctrl.changes().back().header.action, 2);
    }
}

TEST_F(VideoDeviceManagerTest, BadRemovalsChangeNothing)
{
    videos.videoDeviceadd(camera(0, "a"));
    const std::size_t before = ctrl.changes().size();
    for (const char *data : {"", "not json", "[1,2]", "{\"type\":\"forty\"}"}) {
        SCOPED_TRACE(data);
        EXPECT_EQ(videos.videoDeviceremove(removal(data)), 104);
    }
    // A network camera the engine never listed stays while no meeting runs.
    videos.videoDeviceadd(camera(1, "net", 42));
    EXPECT_EQ(videos.videoDeviceremove(removal(json(cache.selectVideoDevice("net")))), 106);
    EXPECT_EQ(listed(cache), (std::vector<std::string>{"a:0", "net:1"}));
    // The count was taken after "a" arrived, so the one extra message belongs to "net"; none of
    // the five refused removals was announced.
    EXPECT_EQ(ctrl.changes().size(), before + 1) << "only the network camera's arrival";
}

TEST_F(VideoDeviceManagerTest, WithoutAnEngineDevicesAnswerFailure)
{
    slothjson::RVideoOptions_t options;
    options.video = camera(0, "a");
    EXPECT_EQ(videos.openDev(options), -1);
    EXPECT_EQ(videos.closeDev(options), -1);
}

using galmerinmodule::GalmerinSyntheticCameras;

// The engine the meeting library makes, over the video-capture stand-in's
// cameras, which its device thread lists again every other second.
class VideoDeviceManagerOverEngine : public VideoDeviceManagerTest
{
protected:
    void SetUp() override
    {
        VideoDeviceManagerTest::SetUp();
        GalmerinSyntheticCameras::setDeviceDirectory(std::string());
        // Emptied before the engine starts, so that the first change counted is the camera a test
        // plugs in.
        GalmerinSyntheticCameras::set({});
        ZQ::ZQSdk::instance();
        ASSERT_EQ(ZQ::ZQSdkUnderline::instance()->initEngine(true, "app"), 0);
        videos.followEngineDevices();
        // In the meeting.
        cache.updateConfActivity(2);
    }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the engine is released
        // while the manager, control and cache it reports to still exist.
        ZQ::ZQSdk::release();
        GalmerinSyntheticCameras::reset();
    }
    static galmerinmodule::SyntheticCamera usbCamera(const char *name, const char *unique)
    {
        galmerinmodule::SyntheticCamera c;
        c.id = unique;
        c.name = name;
        return c;
    }
};

TEST_F(VideoDeviceManagerOverEngine, ACameraPluggedAndPulledMidMeetingReachesCacheAndBus)
{
    GalmerinSyntheticCameras::set({usbCamera("USB Cam", "usb-1")});
    ASSERT_TRUE(ctrl.waitChanges(1));
    EXPECT_EQ(ctrl.changes()[0].header.action, 1);
    // The wait ends on the message and the cache is read at once, so the manager has to update the
    // list and the own terminal's videos before it announces.
    EXPECT_EQ(listed(cache), (std::vector<std::string>{"usb-1:0"}));
    EXPECT_EQ(cache.selectVideoDevice("usb-1").options.name, "USB Cam");
    EXPECT_EQ(ownVideos(), (std::vector<std::string>{"usb-1"}));

    // Each call gives the complete set of cameras: usb-1 is repeated here to stay plugged in, and
    // leaving it out below is what pulls it.
    GalmerinSyntheticCameras::set({usbCamera("USB Cam", "usb-1"), usbCamera("Desk Cam", "usb-2")});
    ASSERT_TRUE(ctrl.waitChanges(2));
    EXPECT_EQ(listed(cache), (std::vector<std::string>{"usb-1:0", "usb-2:1"}));
    EXPECT_NE(cache.selectVideoDevice("usb-1").options.id,
              cache.selectVideoDevice("usb-2").options.id)
        << "two cameras never share a source id";

    GalmerinSyntheticCameras::set({usbCamera("Desk Cam", "usb-2")});
    // Two arrivals and one removal make three; the assertion also guards the index 2 that follows.
    ASSERT_TRUE(ctrl.waitChanges(3));
    EXPECT_EQ(ctrl.changes()[2].header.action, 2);
    EXPECT_EQ(listed(cache), (std::vector<std::string>{"usb-2:0"})) << "the dead camera left";
    EXPECT_EQ(ownVideos(), (std::vector<std::string>{"usb-2"}));
}

} // namespace

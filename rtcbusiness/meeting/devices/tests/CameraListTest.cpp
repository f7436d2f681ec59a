// The camera manager's list: built from the engine's capture devices and the
// wanted or configured cameras, changed by cameras plugged in and pulled out
// (slots kept by placeholders, spare priorities counted on, network cameras
// kept offline), every change pushed as "action:device:cameras:change"; and
// the list's topics routed through the hub of a control core to it.

#include "messages/RDevices_t.h"
#include "messages/RMessageStringString_t.h"
#include "messages/RTermVideoState_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RMutex.h"
#include "platform/videocapture/GalmerinSyntheticCameras.h"
#include "rtcbusiness/meeting/devices/RRtcCameraManagerBusiness.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcbusiness/meeting/room/ZQSdkUnderline.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RVideoDeviceConfig.h"
#include "rtcbusiness/shared/hub/RDaveVOCallback.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace Zq::RRtc;
using galmerinmodule::GalmerinSyntheticCameras;
using Zq::RMessage::RMessageTool;

namespace {

// Keeps just two topics, the camera list changes and the terminal video states, so tests that
// count pushes are not upset by whatever else the control sends. A direct message through recv_msg
// gets an empty answer and is not recorded.
class PushRecorder : public RDaveVOCallback
{
public:
    slothjson::RMessageResponse_t recv_msg(const std::string &) override { return {}; }
    int recv_push_msg(const slothjson::RMessage_t &msg) override
    {
        // The same mutex guards the write here and the copy in changes(), so a push from another
        // thread cannot grow the vector while a test is reading it.
        Zq::RMutexLocker hold(m_lock);
        if (msg.header.endpoint == "action:device:cameras:change" ||
            msg.header.endpoint == "terminals:id:states:video")
            m_changes.push_back(msg);
        return 0;
    }
    std::vector<slothjson::RMessage_t>
    changes(const char *topic = "action:device:cameras:change") const
    {
        // The matching messages are copied out under the lock, so a caller may index the result
        // after the lock is gone. Each call takes a new copy; a size and an element taken from two
        // calls agree only while no push comes in between.
        Zq::RMutexLocker hold(m_lock);
        std::vector<slothjson::RMessage_t> out;
        for (const slothjson::RMessage_t &m : m_changes)
            if (m.header.endpoint == topic)
                out.push_back(m);
        return out;
    }

private:
    // Mutable because changes() is const and still has to lock.
    mutable Zq::RMutex m_lock;
    std::vector<slothjson::RMessage_t> m_changes ZQ_GUARDED_BY(m_lock);
};

// Binds the control to a cache owned by the fixture. Only the address is passed, so the cache has
// to be built first and destroyed last.
class TestControl : public RRtcMasterControl
{
public:
    explicit TestControl(RRazUvodaCache *c) { setCache(c); }
};

// One string serves as both unique name and hardware id, so a test can find the camera by either.
// Priority, state and online flag are left at their defaults; a test that depends on them sets
// them itself. The tests pass 42 as the type for a network camera.
slothjson::RDevice_t camera(int id, const std::string &hw, int type = 40)
{
    slothjson::RDevice_t d;
    d.type = type;
    d.options.id = id;
    d.options.name = "Cam " + hw;
    d.options.uniqename = hw;
    d.options.hardwareId = hw;
    return d;
}

// Serialises a message struct into the body text that the handlers parse, so requests here have
// the same form as real ones.
template <typename T> std::string json(const T &value)
{
    std::string out;
    slothjson::dump_to_string(value, out);
    return out;
}

// The body goes in unchecked, which lets a test send text that is no JSON at all. The sender
// matters to some handlers: "client:pad" and "razuvoda" lead to other answers than the default
// "client".
slothjson::RMessage_t request(const char *endpoint, int action, const std::string &data,
                              const char *from = "client")
{
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", endpoint, "razuvoda", from, 0, action), data);
}

// "unique:pri" in list order; "-:pri" for a placeholder; "~" marks a camera
// that is offline.
std::vector<std::string> listed(const slothjson::RDevices_t &list)
{
    // An empty unique name alone makes an entry a placeholder, so it never gets the "~" even
    // though its online flag is off. Camera "a" at priority 0 gives "a:0" online and "a:0~"
    // offline; slot(1) gives "-:1".
    std::vector<std::string> out;
    for (const slothjson::RDevice_t &d : list.devices)
        out.push_back((d.options.uniqename.empty() ? std::string("-") : d.options.uniqename) + ":" +
                      std::to_string(d.options.pri) +
                      (d.options.uniqename.empty() || d.options.isOnline ? "" : "~"));
    return out;
}

using Names = std::vector<std::string>;

// Runs the manager directly on a cache and a control, without hub, configuration folder or engine.
// Since there is no engine, calls that need one in a meeting answer 106 in these tests.
class CameraListTest : public ::testing::Test
{
protected:
    // The terminal is added as an item and then also named as the own one by its id 7. Both are
    // needed before a test can look at termState(7) to see which cameras the own terminal sends.
    void SetUp() override
    {
        ctrl.setDaveVOCallback(&pushes);
        Zq::RRazUvodaItemState own;
        own.setSuid(1001);
        own.setTerId(7);
        own.setOnline(true);
        cache.addItem(1, own);
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    }
    // The members are destroyed in reverse order, the recorder before the control, so the control
    // must let go of the recorder's address here.
    void TearDown() override { ctrl.setDaveVOCallback(nullptr); }
    // Names needs at least three entries, as indexes 0 to 2 are read without a check. The counter
    // is the last spare priority given out: with 5, the next spare camera gets 6.
    void configured(int model, Names names, int counter = 0)
    {
        cache.updateCamerasModel(model);
        for (int i = 0; i < 3; ++i)
            cache.updateVideoConfigDeviceName(i, names[i]);
        cache.updateVideoDevicePri(counter);
    }
    // Replaces the whole cached list, so each table row starts from its own cameras and not from
    // what the previous row left behind.
    void list(std::vector<slothjson::RDevice_t> devices)
    {
        slothjson::RDevices_t l;
        l.devices = std::move(devices);
        cache.updateVideoDevices(l);
    }
    // A placeholder is an entry with a priority and no unique name; it holds a slot open for a
    // camera that is not there.
    static slothjson::RDevice_t slot(int pri)
    {
        slothjson::RDevice_t d;
        d.options.pri = pri;
        return d;
    }
    // Reads the list back from the cache rather than from the manager, so a test sees what was
    // really stored. Entries come back in order of priority, whatever order they were put in.
    std::vector<std::string> cached() { return listed(cache.selectVideoDevices()); }

    // The order of these members counts: the control takes the address of the cache, and the
    // manager is built from the address of the control. Moving one up would hand out a pointer to
    // an object not yet constructed.
    RRazUvodaCache cache;
    TestControl ctrl{&cache};
    PushRecorder pushes;
    RRtcCameraManagerBusiness cameras{RRtcBusinessConfig(&ctrl)};
};

// Each case loads a model, names and a list, plugs one camera in and checks four things: the
// resulting list, the first configured name, the online flag and the two pushes.
TEST_F(CameraListTest, PluggedCamerasTakeTheirSlotsOrASparePriority)
{
    struct Case
    {
        const char *name;
        int model;
        Names names;
        // Where spare priorities go on from. With 0 the next would be 1, which belongs to the
        // slots 0 to 2, so the camera gets 3; with 7 it gets 8, and with 5 it gets 6.
        int counter;
        std::vector<slothjson::RDevice_t> before;
        slothjson::RDevice_t plugged;
        std::vector<std::string> after;
        std::string firstName; // configured name 0 afterwards
    };
    const Case cases[] = {
        {"model 1, empty list: the first camera",
         1,
         {"", "", ""},
         0,
         {},
         camera(0, "a"),
         {"a:0"},
         "a"},
        {"model 1, no match: at least priority 3",
         1,
         {"a", "", ""},
         0,
         {camera(0, "a")},
         camera(1, "b"),
         {"a:0", "b:3"},
         "a"},
        {"model 1, no match: the counter goes on",
         1,
         {"a", "", ""},
         7,
         {camera(0, "a")},
         camera(1, "b"),
         {"a:0", "b:8"},
         "a"},
        {"model 3: a configured camera replaces its placeholder",
         3,
         {"a", "b", "c"},
         5,
         {camera(0, "a"), slot(1), slot(2)},
         camera(2, "c"),
         {"a:0", "-:1", "c:2"},
         "a"},
        {"model 3: a known camera comes back online",
         3,
         {"a", "b", ""},
         5,
         {camera(0, "a"), camera(1, "b")},
         camera(1, "b"),
         {"a:0", "b:1"},
         "a"},
        {"model 2: an unconfigured camera is spare",
         2,
         {"a", "", ""},
         5,
         {camera(0, "a"), slot(1)},
         camera(3, "d"),
         {"a:0", "-:1", "d:6"},
         "a"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        configured(c.model, c.names, c.counter);
        std::vector<slothjson::RDevice_t> before = c.before;
        // The position becomes the priority, which overrides what slot() was given, and named
        // entries count as online. A table row must therefore list its cameras in slot order.
        for (std::size_t i = 0; i < before.size(); ++i) {
            before[i].options.pri = static_cast<int>(i);
            before[i].options.isOnline = !before[i].options.uniqename.empty();
        }
        // Applies to the case of the known camera: its last entry is the one being plugged, so it
        // is set offline first. Otherwise the online check below would pass without the manager
        // doing anything.
        if (!before.empty() && before.back().options.uniqename == c.plugged.options.uniqename)
            before.back().options.isOnline = false;
        list(before);
        // The recorder is never cleared between cases, so pushes are counted from this mark.
        const std::size_t pushed = pushes.changes().size();
        cameras.videoDeviceadd(c.plugged);
        EXPECT_EQ(cached(), c.after);
        EXPECT_EQ(cache.selectVideoConfigDeviceName(0), c.firstName);
        const slothjson::RDevice_t stored = cache.selectVideoDevice(c.plugged.options.uniqename);
        EXPECT_TRUE(stored.options.isOnline);
        // Fatal on purpose: with fewer pushes the index accesses that follow would read past the
        // end of the vector. A failure ends the whole test, not just this case.
        ASSERT_EQ(pushes.changes().size(), pushed + 2) << "to the conference, then the client";
        EXPECT_EQ(pushes.changes()[pushed].header.to, "razuvoda");
        EXPECT_EQ(pushes.changes()[pushed + 1].header.to, "client");
        // Action 1 tells the receivers that a camera came; a pulled camera is pushed with action
        // 2.
        EXPECT_EQ(pushes.changes()[pushed + 1].header.action, 1);
    }
    // The own terminal sends the shown cameras: the spare one is not.
    EXPECT_EQ(cache.termState(7).videos().size(), 1u);
    // These closing checks read what the last case left in the cache, so a case added after it
    // would change them. camera() sets only the type, and the stored entry carries the same 40 as
    // its subtype.
    EXPECT_EQ(cache.selectVideoDevice("d").subtype, 40);
}

// What remains after a pull depends on three things: whether the camera held a slot or was spare,
// how many slots the model keeps, and whether it is a local or a network camera.
TEST_F(CameraListTest, PulledCamerasLeaveTheirSlotsAsTheModelSays)
{
    struct Case
    {
        const char *name;
        int model;
        std::vector<slothjson::RDevice_t> before;
        slothjson::RDevice_t pulled;
        std::vector<std::string> after;
        std::string firstName;
    };
    // Traced: b at priority 1 in model 3 turns into "-:1"; s at 4 is spare and simply disappears.
    // In model 1, once a is gone, s moves from 4 to 0 and its name becomes the first configured
    // one. The camera of type 42 keeps both entry and priority and only goes offline.
    const Case cases[] = {
        {"model 3: a placeholder keeps the slot",
         3,
         {camera(0, "a"), camera(1, "b")},
         camera(1, "b"),
         {"a:0", "-:1"},
         "a"},
        {"a spare local camera is erased",
         3,
         {camera(0, "a"), camera(4, "s")},
         camera(4, "s"),
         {"a:0"},
         "a"},
        {"model 1: the first gone, the next one is first",
         1,
         {camera(0, "a"), camera(4, "s")},
         camera(0, "a"),
         {"s:0"},
         "s"},
        {"a network camera stays, offline",
         3,
         {camera(0, "a"), camera(1, "net", 42)},
         camera(1, "net", 42),
         {"a:0", "net:1~"},
         "a"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        configured(c.model, {"a", "b", ""});
        std::vector<slothjson::RDevice_t> before = c.before;
        // The first camera gets 0 and the others take their id as priority. That is why the ids in
        // the table matter: camera(4, "s") becomes a spare, while camera(1, "b") sits in slot 1.
        before[0].options.pri = 0;
        for (std::size_t i = 1; i < before.size(); ++i)
            before[i].options.pri = before[i].options.id;
        for (auto &d : before)
            d.options.isOnline = true;
        list(before);
        const std::size_t pushed = pushes.changes().size();
        // The request is built from the stored record, because the one in the table has neither
        // the priority nor the online flag set above.
        slothjson::RDevice_t pulled = cache.selectVideoDevice(c.pulled.options.uniqename);
        const slothjson::RMessage_t m = request("action:device:cameras:id", 2, json(pulled));
        EXPECT_EQ(cameras.videoDeviceremove(const_cast<slothjson::RMessage_t *>(&m)), 100);
        EXPECT_EQ(cached(), c.after);
        EXPECT_EQ(cache.selectVideoConfigDeviceName(0), c.firstName);
        ASSERT_EQ(pushes.changes().size(), pushed + 2);
        EXPECT_EQ(pushes.changes().back().header.action, 2);
    }
    // A body that does not parse is answered 104 before the list is touched; the copy taken
    // beforehand proves it.
    slothjson::RMessage_t bad = request("action:device:cameras:id", 2, "not a camera");
    const auto before = cached();
    EXPECT_EQ(cameras.videoDeviceremove(&bad), 104);
    EXPECT_EQ(cached(), before);
}

// A pull the engine does not take (here: no engine at all) answers 106, so
// the conference process reports the engine's error; the list still changes.
TEST_F(CameraListTest, PullsTheEngineRefusesAnswerItsError)
{
    // The code and the list are checked apart, since a pull can answer an error and still change
    // the list.
    struct Row
    {
        const char *name;
        // In these tests 0 stands for idle and 2 for being in a meeting.
        int activity;
        slothjson::RDevice_t pulled;
        const char *from;
        int code;
        std::vector<std::string> after;
    };
    // The first two rows differ only in the activity: both turn b into "-:1", and just the answer
    // moves from 100 to 106. The third row is idle as well, so its 106 comes from a network camera
    // being pulled by "client:pad", not from the meeting.
    const Row rows[] = {
        {"idle: the engine is not asked",
         0,
         camera(1, "b"),
         "client",
         100,
         {"a:0", "-:1", "net:2"}},
        {"a configured camera in a meeting",
         2,
         camera(1, "b"),
         "client",
         106,
         {"a:0", "-:1", "net:2"}},
        {"a network camera the pad unregisters",
         0,
         camera(2, "net", 42),
         "client:pad",
         106,
         {"a:0", "b:1", "net:2~"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        configured(3, {"a", "b", ""});
        // The activity stays in the cache from row to row, so each row has to set its own.
        cache.updateConfActivity(row.activity);
        std::vector<slothjson::RDevice_t> before = {camera(0, "a"), camera(1, "b"),
                                                    camera(2, "net", 42)};
        for (auto &d : before) {
            d.options.pri = d.options.id;
            d.options.isOnline = true;
        }
        list(before);
        slothjson::RMessage_t m =
            request("action:device:cameras:id", 2,
                    json(cache.selectVideoDevice(row.pulled.options.uniqename)), row.from);
        EXPECT_EQ(cameras.videoDeviceremove(&m), row.code);
        EXPECT_EQ(cached(), row.after);
    }
    // The desktop form: its first camera pulled in a meeting.
    cache.updateConfActivity(2);
    // The list is stored once and then read back to be edited: only the second camera gets
    // priority 4, which makes it a spare behind the first.
    list({camera(0, "a"), camera(1, "b")});
    slothjson::RDevices_t l = cache.selectVideoDevices();
    l.devices[1].options.pri = 4;
    for (auto &d : l.devices)
        d.options.isOnline = true;
    cache.updateVideoDevices(l);
    slothjson::RMessage_t pull =
        request("action:device:cameras:id", 2, json(cache.selectVideoDevice("a")));
    // The answer is the engine's error, yet the list has moved on: a is erased and b goes from 4
    // to 0, so there is still a first camera.
    EXPECT_EQ(cameras.videoDeviceremove_decktop(&pull), 106);
    EXPECT_EQ(cached(), (std::vector<std::string>{"b:0"}));
}

// The desktop forms work with one main camera at priority 0 and spares behind it. They do not keep
// the three slots that model 3 keeps.
TEST_F(CameraListTest, TheDesktopFormsKeepOneCurrentCamera)
{
    slothjson::RDevices_t wanted;
    slothjson::RDevice_t main = camera(9, "m");
    main.options.pri = 0;
    main.options.miorror = 1;
    // The main camera is put second on purpose, so the test shows that initialisation picks by
    // priority 0 and not by position. The entry x with priority 4 is dropped.
    wanted.devices = {camera(5, "x"), main};
    wanted.devices[0].options.pri = 4;
    slothjson::RMessage_t init = request("action:device:cameras:init", 1, json(wanted));
    const slothjson::RMessageResponse_t r = cameras.cameraInit_MAC(&init);
    EXPECT_EQ(r.result.code, 100u);
    // The wanted camera is kept although nothing has reported it present, hence the "~". Its id is
    // not taken over from the request either: 9 went in and 0 is stored.
    EXPECT_EQ(cached(), (std::vector<std::string>{"m:0~"}));
    EXPECT_EQ(cache.selectVideoDevice("m").options.id, 0);
    EXPECT_EQ(cache.selectVideoConfigDeviceName(0), "m");
    EXPECT_TRUE(cameras.mirror()) << "the last camera's mirror decides";
    EXPECT_EQ(cache.selectCamerasMirr(), 1);

    // An empty object parses but names no camera. The list then becomes a single placeholder at
    // priority 0 rather than an empty list.
    slothjson::RMessage_t none = request("action:device:cameras:init", 1, "{}");
    cameras.cameraInit_MAC(&none);
    EXPECT_EQ(cached(), (std::vector<std::string>{"-:0"}));

    // Counting goes on from 3, so the two cameras get 4 and 5. Neither takes the placeholder at 0:
    // a plugged camera is a spare here until it is chosen.
    cache.updateVideoDevicePri(3);
    cameras.videoDeviceadd_decktop(camera(1, "d1"));
    cameras.videoDeviceadd_decktop(camera(2, "d2"));
    EXPECT_EQ(cached(), (std::vector<std::string>{"-:0", "d1:4", "d2:5"}));
    // The body is a fresh record without the stored priority, so the camera is found by its name.
    // As a spare it is erased without a placeholder, and d2 keeps its 5 instead of moving up.
    slothjson::RMessage_t pull = request("action:device:cameras:id", 2, json(camera(1, "d1")));
    EXPECT_EQ(cameras.videoDeviceremove_decktop(&pull), 100);
    EXPECT_EQ(cached(), (std::vector<std::string>{"-:0", "d2:5"}));
}

// Pins the constant answers of members that do no work on such input, so that callers relying on a
// particular value notice a change. The values are not uniform: 0, -1 and 1 all occur.
TEST_F(CameraListTest, SmallMembersAnswerTheirFixedResults)
{
    const slothjson::RVideoOptions_t video;
    const slothjson::RDeviceOptions_t card;
    EXPECT_EQ(cameras.openDev(video), 0);
    EXPECT_EQ(cameras.closeDev(video), 0);
    EXPECT_EQ(cameras.openCardDev(card), -1);
    EXPECT_EQ(cameras.closeCardDev(card), -1);
    EXPECT_EQ(cameras.changeCardCarmeaSource(card), -1);
    EXPECT_EQ(cameras.cardCameraOpen(card), 1);
    EXPECT_EQ(cameras.setCardCarmeaInfo(card), 1);
    // A name that was never opened still answers true.
    EXPECT_TRUE(cameras.closeVideo("any"));
    // The body is not JSON and the answer is still 100 with empty data, so the body is not judged
    // here. Only a missing message is refused, as the next test shows.
    slothjson::RMessage_t m = request("x", 0, "ignored");
    const slothjson::RMessageResponse_t names = cameras.videoDeviceNamesList(&m);
    EXPECT_EQ(names.result.code, 100u);
    EXPECT_EQ(names.data, "");
    cameras.addVideoDebice(camera(3, "z"));
    EXPECT_EQ(cameras.nowCacheCount(), 1);
}

// A handler given no message answers a parameter error and reads nothing.
TEST_F(CameraListTest, EveryHandlerRefusesAMissingMessage)
{
    using Handler =
        slothjson::RMessageResponse_t (RRtcCameraManagerBusiness::*)(slothjson::RMessage_t *);
    using B = RRtcCameraManagerBusiness;
    // Member pointers are paired with their names so that a failure tells which handler broke. The
    // Handler type fixes the signature; the two pull functions return int and are therefore called
    // separately below. A new handler of this form is covered only once it has a row here.
    const std::pair<const char *, Handler> handlers[] = {
        {"cameraInit", &B::cameraInit},
        {"cameraInit_MAC", &B::cameraInit_MAC},
        {"videoDeviceNamesList", &B::videoDeviceNamesList},
        {"cameraTopic", &B::cameraTopic},
        {"opCameratoConference", &B::opCameratoConference},
        {"opCameraNottoConference", &B::opCameraNottoConference},
        {"quitConferencd", &B::quitConferencd},
        {"joinConfSuccess", &B::joinConfSuccess},
        {"joinConfSuccessMultiVideo", &B::joinConfSuccessMultiVideo},
        {"videoDeviceOpen", &B::videoDeviceOpen},
        {"videoDeviceClose", &B::videoDeviceClose},
        {"cameraPreview", &B::cameraPreview},
        {"changeCamerasStateInMeeting", &B::changeCamerasStateInMeeting},
        {"videoStateChange", &B::videoStateChange},
        {"changeCardCamerasSource", &B::changeCardCamerasSource},
        {"currentCameraChange", &B::currentCameraChange},
        {"currentCameraChangeNoToConference", &B::currentCameraChangeNoToConference},
        {"currentCameraChange_mac", &B::currentCameraChange_mac},
        {"cameraOpenNoMute", &B::cameraOpenNoMute},
        {"cameraNoCLoseMute", &B::cameraNoCLoseMute},
        {"setCameraMirror", &B::setCameraMirror},
        {"getCameraMirror", &B::getCameraMirror},
        {"setCamerasModel", &B::setCamerasModel},
        {"getCamerasModel", &B::getCamerasModel},
        {"setCameraInfo", &B::setCameraInfo},
        {"updataPresetposition", &B::updataPresetposition},
        {"getPresetposition", &B::getPresetposition},
        {"cameraPTZ", &B::cameraPTZ},
        {"settingsTopic", &B::settingsTopic},
        {"camerasPriority", &B::camerasPriority},
        {"camerasPriority_desktop", &B::camerasPriority_desktop},
    };
    const auto before = cached();
    for (const auto &[name, handler] : handlers) {
        SCOPED_TRACE(name);
        // The inner parentheses are needed, because a function call binds tighter than the member
        // pointer operator. The response code is unsigned and the pull functions return int, hence
        // 104u here and 104 below.
        EXPECT_EQ((cameras.*handler)(nullptr).result.code, 104u);
    }
    EXPECT_EQ(cameras.videoDeviceremove(nullptr), 104);
    EXPECT_EQ(cameras.videoDeviceremove_decktop(nullptr), 104);
    EXPECT_EQ(cached(), before);
}

// Calls the list helpers directly on a local list. Only the spare counter lives in the cache, so
// that is the one cached value the test follows.
TEST_F(CameraListTest, ListHelpersOfTheModelChange)
{
    slothjson::RDevices_t l;
    slothjson::RDevice_t a = camera(0, "a");
    a.options.pri = 0;
    l.devices = {a, slot(1)};
    cache.updateVideoDevicePri(5);
    std::string name = "x";
    // Priority 0 is taken: the answer is -1 and the name is set to that of the holder. Priority 2
    // is free: a placeholder is added, the answer is 1 and the name is cleared.
    EXPECT_EQ(cameras.addDeviceByPri(l, 0, name), -1);
    EXPECT_EQ(name, "a");
    EXPECT_EQ(cameras.addDeviceByPri(l, 2, name), 1);
    EXPECT_EQ(name, "");
    EXPECT_EQ(listed(l), (std::vector<std::string>{"a:0~", "-:1", "-:2"}));
    EXPECT_EQ(cameras.changeDevicePri(l, 1, name), 1) << "a placeholder goes without a copy";
    // Making a camera spare raises the counter from 5 to 6 and puts the entry at the end of the
    // list with that priority. Nobody holds priority 1 any more, so the later call for it answers
    // -1.
    EXPECT_EQ(cameras.changeDevicePri(l, 0, name), 1);
    EXPECT_EQ(listed(l), (std::vector<std::string>{"-:2", "a:6~"}));
    EXPECT_EQ(cache.selectVideoDevicePri(), 6);
    EXPECT_EQ(cameras.changeDevicePri(l, 1, name), -1);
    // The number is a priority and not an index: the list has two entries at this point, and the
    // one removed is "-:2".
    EXPECT_EQ(cameras.removeDevice(l, 2), 1);
    EXPECT_EQ(listed(l), (std::vector<std::string>{"a:6~"}));
    // Gives the priority back when the two names are equal and -1 when they differ.
    EXPECT_EQ(RRtcCameraManagerBusiness::getCamreaPri("a", "a", 2), 2);
    EXPECT_EQ(RRtcCameraManagerBusiness::getCamreaPri("a", "b", 2), -1);
}

// Follows one starting list through refused requests, hiding a camera, an exchange outside a
// conference and an exchange inside one. The rules for the last two differ.
TEST_F(CameraListTest, PriorityRequests)
{
    auto online = [](slothjson::RDevice_t d, int pri, int state = 1) {
        d.options.pri = pri;
        d.options.state = state;
        d.options.isOnline = true;
        return d;
    };
    // Sends entries that carry only a unique name and a priority, which is all the handler gets to
    // work with; everything else has to come from the cached cameras.
    auto ask = [&](std::vector<std::pair<std::string, int>> wanted) {
        slothjson::RDevices_t e;
        for (const auto &w : wanted) {
            slothjson::RDevice_t d;
            d.options.uniqename = w.first;
            d.options.pri = w.second;
            e.devices.push_back(d);
        }
        slothjson::RMessage_t m = request("action:device:cameras:priority", 1, json(e));
        return cameras.camerasPriority(&m).result.code;
    };
    // Puts back the list and the counter, with b as the camera in state 2 and s as the spare.
    // Neither the activity nor the configured names are reset, so the conference part has to come
    // after the others.
    const auto start = [&] {
        list({online(camera(0, "a"), 0), online(camera(1, "b"), 1, 2), online(camera(2, "s"), 5)});
        cache.updateVideoDevicePri(5);
    };
    start();
    slothjson::RMessage_t bad = request("action:device:cameras:priority", 1, "nonsense");
    EXPECT_EQ(cameras.camerasPriority(&bad).result.code, 104u);
    // One or two entries are accepted elsewhere in this test; a third is refused before any of
    // them is applied.
    EXPECT_EQ(ask({{"a", 0}, {"b", 1}, {"s", 2}}), 104u) << "three entries";
    EXPECT_EQ(ask({{"a", -1}}), 104u) << "the main camera cannot be hidden";
    EXPECT_EQ(ask({{"s", -1}}), 104u) << "nor a spare one";
    EXPECT_EQ(cached(), (std::vector<std::string>{"a:0", "b:1", "s:5"}));

    // Priority -1 hides a shown camera: its slot 1 stays as a placeholder, and the camera becomes
    // spare with the next count, 5 + 1 = 6.
    EXPECT_EQ(ask({{"b", -1}}), 100u);
    EXPECT_EQ(cached(), (std::vector<std::string>{"a:0", "-:1", "s:5", "b:6"}));

    // Outside a conference the first entry's camera becomes the main one.
    start();
    // The wanted priorities do not decide the places: s asked for 2 and gets 0 with state 2, while
    // a asked for 0 and becomes spare at 6. The 2 only decides which configured name is set to s.
    EXPECT_EQ(ask({{"s", 2}, {"a", 0}}), 100u);
    EXPECT_EQ(cache.selectVideoDevice("s").options.pri, 0);
    EXPECT_EQ(cache.selectVideoDevice("s").options.state, 2);
    EXPECT_EQ(cache.selectVideoDevice("a").options.pri, 6);
    EXPECT_EQ(cache.selectVideoConfigDeviceName(2), "s") << "the wanted slot's name is kept";

    // In a conference a spare camera takes a shown one's slot.
    start();
    cache.updateConfActivity(2);
    // Here the two cameras really swap, 5 against 1, and the counter is not used: b gets 5, not 6.
    // State 2 leaves b, which falls to 1, and s becomes the current camera.
    EXPECT_EQ(ask({{"s", 1}, {"b", 5}}), 100u);
    EXPECT_EQ(cached(), (std::vector<std::string>{"a:0", "s:1", "b:5"}));
    EXPECT_EQ(cache.selectVideoDevice("b").options.state, 1);
    EXPECT_EQ(cache.selectVideoDevices().currentUniqueName, "s");

    slothjson::RMessage_t none = request("x", 1, "");
    EXPECT_EQ(cameras.camerasPriority_desktop(&none).result.code, 104u);
    // The same list gives 106 in a conference and 100 outside one, so only the activity decides
    // whether an engine is needed.
    EXPECT_EQ(cameras.cameraPriorityChanged(cache.selectVideoDevices()), 106)
        << "in a conference without an engine";
    cache.updateConfActivity(0);
    EXPECT_EQ(cameras.cameraPriorityChanged(cache.selectVideoDevices()), 100);
}

// Outside a conference an exchange makes the first entry's camera the main
// one and the second a spare, whatever priorities the request names: the
// other cameras keep their places and no camera is listed twice.
TEST_F(CameraListTest, ExchangesOutsideAConferenceKeepEveryOtherCamera)
{
    // The priorities are part of the row to show that they have no influence on the result; only
    // the order of the two names has.
    struct Row
    {
        const char *first;
        int firstPri;
        const char *second;
        int secondPri;
        std::vector<std::string> after;
    };
    // Traced for the third row: b goes from 1 to 0, and a asks for 2 but gets 5 + 1 = 6, so c
    // stays at 2. The place that the first entry leaves is not filled: no "-:1" appears. In the
    // fourth row s moves from 5 to 0 and slot 1 and 2 are not touched.
    const Row rows[] = {
        {"b", 0, "a", 1, {"b:0", "c:2", "s:5", "a:6"}}, // the two exchanged
        {"c", 0, "a", 2, {"c:0", "b:1", "s:5", "a:6"}},
        {"b", 0, "a", 2, {"b:0", "c:2", "s:5", "a:6"}}, // slot 2 is c's
        {"s", 2, "a", 0, {"s:0", "b:1", "c:2", "a:6"}}, // a spare asked for slot 2
        {"s", 0, "a", 7, {"s:0", "b:1", "c:2", "a:6"}}, // a priority nobody holds
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.first) + " " + row.second);
        auto online = [](slothjson::RDevice_t d, int pri) {
            d.options.pri = pri;
            d.options.state = 1;
            d.options.isOnline = true;
            return d;
        };
        list({online(camera(0, "a"), 0), online(camera(1, "b"), 1), online(camera(2, "c"), 2),
              online(camera(3, "s"), 5)});
        // Reset in each row; otherwise the second row would already give a the priority 7.
        cache.updateVideoDevicePri(5);
        slothjson::RDevices_t entries;
        for (const auto &[name, pri] :
             {std::pair<const char *, int>{row.first, row.firstPri}, {row.second, row.secondPri}}) {
            slothjson::RDevice_t d;
            d.options.uniqename = name;
            d.options.pri = pri;
            entries.devices.push_back(d);
        }
        slothjson::RMessage_t m = request("action:device:cameras:priority", 1, json(entries));
        EXPECT_EQ(cameras.camerasPriority(&m).result.code, 100u);
        EXPECT_EQ(cached(), row.after);
        // All cameras started in state 1, so the 2 comes from the exchange.
        EXPECT_EQ(cache.selectVideoDevice(row.first).options.state, 2);
    }
}

// A chosen source becomes the first camera opened without unmuting; the
// first camera chosen again, or a source no camera has, leaves the list as
// it was.
TEST_F(CameraListTest, OpeningAChosenSourceKeepsEachCameraOnce)
{
    // The source is the capture id in a camera's options, not a priority or a position: source 1
    // finds b because it was made with camera(1, "b").
    struct Row
    {
        int source;
        unsigned code;
        std::vector<std::string> after;
    };
    // In the first row b moves from 1 to 0 and a becomes spare at 5 + 1 = 6, with no placeholder
    // left at 1. The last row makes sure that an entry without a camera is never opened, even when
    // its id equals the one asked for.
    const Row rows[] = {
        {1, 100u, {"b:0", "s:5", "a:6"}},         // another camera takes the first slot
        {0, 100u, {"a:0", "b:1", "s:5"}},         // the first camera itself
        {9, 104u, {"a:0", "b:1", "s:5"}},         // no camera has the source
        {-1, 104u, {"a:0", "b:1", "-:2", "s:5"}}, // a placeholder's
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.source);
        auto at = [](slothjson::RDevice_t d, int pri) {
            d.options.pri = pri;
            d.options.isOnline = true;
            return d;
        };
        std::vector<slothjson::RDevice_t> devices = {at(camera(0, "a"), 0), at(camera(1, "b"), 1),
                                                     at(camera(2, "s"), 5)};
        // Added last although its priority is 2; the expected list has it before s, because the
        // cached list is read in order of priority.
        if (row.source < 0)
            devices.push_back(slot(2));
        list(devices);
        cache.updateVideoDevicePri(5);
        slothjson::RTermVideoState_t wanted;
        wanted.videoids = {row.source};
        slothjson::RMessage_t m = request("x", 1, json(wanted));
        EXPECT_EQ(cameras.cameraOpenNoMute(&m).result.code, row.code);
        EXPECT_EQ(cached(), row.after);
        // Only an opened camera says something about the own terminal's video. After a refusal the
        // terminal still shows what an earlier row left, so nothing is checked then.
        if (row.code == 100u) {
            EXPECT_EQ(cache.termState(7).videos().size(), 1u);
        }
    }
}

// The engine of the media stand-in lists the video-capture stand-in's
// cameras; the wanted cameras of the request give the slots.
class CameraListOverEngine : public CameraListTest
{
protected:
    // The base part comes first, as the own terminal has to be in the cache. The cameras are set
    // before the engine starts, so that it finds them whenever it looks. If the start fails, the
    // fatal check keeps the test body from running.
    void SetUp() override
    {
        CameraListTest::SetUp();
        GalmerinSyntheticCameras::setDeviceDirectory(std::string());
        GalmerinSyntheticCameras::set({{"usb-a", "Cam A"}, {"usb-b", "Cam B"}, {"usb-c", "Cam C"}});
        ZQ::ZQSdk::instance();
        ASSERT_EQ(ZQ::ZQSdkUnderline::instance()->initEngine(true, "app"), 0);
    }
    // Undone in reverse: the engine goes first, so it no longer runs when its cameras are taken
    // away, and the base part comes last.
    void TearDown() override
    {
        ZQ::ZQSdk::release();
        GalmerinSyntheticCameras::reset();
        CameraListTest::TearDown();
    }
    // Builds the request with entry i wanting slot i by hardware id; an empty string means that
    // nothing is wanted there. The names must have three entries.
    slothjson::RMessageResponse_t init(Names cameraSlots, int mirror = 0)
    {
        slothjson::RDevices_t wanted;
        for (int i = 0; i < 3; ++i) {
            slothjson::RDevice_t d;
            d.options.pri = i;
            d.options.hardwareId = cameraSlots[i];
            d.options.miorror = mirror;
            wanted.devices.push_back(d);
        }
        slothjson::RMessage_t m = request("action:device:cameras:init", 1, json(wanted));
        return cameras.cameraInit(&m);
    }
};

TEST_F(CameraListOverEngine, TheWantedCamerasTakeTheirSlotsAndEmptySlotsKeepPlaceholders)
{
    struct Case
    {
        const char *name;
        Names cameraSlots;
        std::vector<std::string> list;
    };
    // A camera that is not wanted gets 3 plus its position in the engine's list: usb-c is at
    // position 2 and gets 5 in the first two cases. Wanted cameras take the number of their slot.
    // Slots that found no camera follow at the end as placeholders, which also covers "NoName" and
    // a camera that is gone.
    const Case cases[] = {
        {"two of three found", {"usb-b", "", "usb-a"}, {"usb-a:2", "usb-b:0", "usb-c:5", "-:1"}},
        {"none wanted", {"", "", ""}, {"usb-a:3", "usb-b:4", "usb-c:5", "-:0", "-:1", "-:2"}},
        {"a slot named NoName",
         {"NoName", "usb-c", "gone"},
         {"usb-a:3", "usb-b:4", "usb-c:1", "-:0", "-:2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const slothjson::RMessageResponse_t r = init(c.cameraSlots, 1);
        EXPECT_EQ(r.result.code, 100u);
        slothjson::RDevices_t answered;
        ASSERT_TRUE(slothjson::load_from_string(r.data, answered));
        EXPECT_EQ(listed(answered), c.list);
        // Only the sizes are compared: the answer has the engine's cameras first and placeholders
        // last, while the cached list is in order of priority.
        EXPECT_EQ(listed(cache.selectVideoDevices()).size(), c.list.size());
        // The next spare camera plugged in would get 7, clear of the 3 to 5 that can be in use
        // here.
        EXPECT_EQ(cache.selectVideoDevicePri(), 6) << "three local cameras + 3";
        // The wanted names are kept even where no camera was found, so a camera plugged in later
        // can still take its slot.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(cache.selectVideoConfigDeviceName(i), c.cameraSlots[i]);
    }
    EXPECT_TRUE(cameras.mirror());
    EXPECT_EQ(cache.selectCamerasMirr(), 1);
}

// The topics through the hub of a control core over a temporary application
// folder: the box builds its list from the configuration, the plug and pull
// topics reach the manager.
class CameraTopicsTest : public ::testing::Test
{
protected:
    // The shipped configuration is copied to a folder of its own, because the control writes
    // settings back and the tests replace files. The environment variable has to be set before
    // start() builds the control.
    void SetUp() override
    {
        // A writable array and not a string constant, since mkdtemp puts the real name in place of
        // the X characters.
        char pattern[] = "/tmp/rtc-cameras-XXXXXX";
        m_root = mkdtemp(pattern);
        fs::copy(QUENLOR_SHIPPED_CONFIG, m_root + "/config", fs::copy_options::recursive);
        ::setenv(Zq::RApp::appDirEnvName(), m_root.c_str(), 1);
    }
    // A test may end before start(), hence the check. The recorder is taken off while the control
    // still exists, and the folder is deleted only after the control is gone.
    void TearDown() override
    {
        if (m_control)
            ctrl()->setDaveVOCallback(nullptr);
        RRtcPluginMgr::release();
        m_control.reset();
        ::unsetenv(Zq::RApp::appDirEnvName());
        // With an error code remove_all does not throw, so leftovers in the temporary folder do
        // not fail a test.
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    // Separate from SetUp so that a test can first write the version and user files that the
    // control is to read.
    void start()
    {
        m_control = std::make_unique<RRtcControl>();
        ctrl()->setDaveVOCallback(&pushes);
    }
    // This and cache() go through m_control, so both can be used only after start().
    RRtcMasterControl *ctrl() { return m_control->masterCtrl(); }
    RRazUvodaCache *cache() { return ctrl()->cache(); }
    std::string userFile() const { return m_root + "/config/xml/ui/AppUser.xml"; }

    std::string m_root;
    std::unique_ptr<RRtcControl> m_control;
    PushRecorder pushes;
};

// Covers the way from the files on disk to the list, and back again to the written settings.
TEST_F(CameraTopicsTest, TheBoxBuildsItsListFromTheConfiguration)
{
    // Both files have to be in place before start(). The user file replaces the copied one
    // completely, so only the properties given here come from it.
    fs::create_directories(m_root + "/scripts");
    std::ofstream(m_root + "/scripts/version.ini") << "[app]\nboxVersion=2.2.2\n";
    std::ofstream(userFile(), std::ios::binary | std::ios::trunc)
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ui>\n"
           "\t<module name=\"RVideo\" type=\"video\">\n"
           "\t\t<property name=\"cameraModel\">3</property>\n"
           "\t\t<property name=\"cameraMirror\">true</property>\n"
           "\t\t<property name=\"frameRate\">15</property>\n"
           "\t\t<property name=\"frameRate_w\">846</property>\n"
           "\t\t<property name=\"frameRate_h\">480</property>\n"
           "\t</module>\n</ui>\n";
    start();
    // The request names no camera, so the three slots come from the configured model 3. The
    // desktop initialisation answers the same body with a single placeholder.
    slothjson::RMessage_t m = request("action:device:cameras:init", 1, "{}");
    const slothjson::RMessageResponse_t r = ctrl()->handleRMessage(m);
    EXPECT_EQ(r.result.code, 100u);
    slothjson::RDevices_t answered;
    ASSERT_TRUE(slothjson::load_from_string(r.data, answered));
    EXPECT_EQ(listed(answered), (std::vector<std::string>{"-:0", "-:1", "-:2"}))
        << "no engine camera: model 3 keeps three placeholders";
    EXPECT_EQ(cache()->selectCamerasModel(), 3);
    EXPECT_EQ(cache()->selectCamerasMirr(), 1);
    // The control hands out a more general type, and the conversions belong to the concrete
    // manager. The check has to be fatal, as the pointer is used right after it.
    auto *cameras = dynamic_cast<RRtcCameraManagerBusiness *>(ctrl()->cameraManagerBusiness());
    ASSERT_NE(cameras, nullptr);
    // Index 0 is the stream whose values stand in the file; index 1 has none there and falls back
    // to its default.
    EXPECT_EQ(cameras->convertRateToSdk(0), 15);
    EXPECT_EQ(cameras->convertReslotionToSdk(0), 8) << "846 x 480";
    EXPECT_EQ(cameras->convertReslotionToSdk(1), 12) << "the default 1920 x 1080";
    // The file was written with "true" and "1" is read back, which shows that the value went
    // through the cache and was stored anew.
    EXPECT_EQ(RVideoDeviceConfig::readKey(ctrl(), RVideoDeviceConfig::kCameraMirror, nullptr), "1")
        << "the settings are written back";
}

TEST_F(CameraTopicsTest, PlugAndPullTopicsReachTheManager)
{
    start();
    // With model 1 no empty slots are kept, which is why the last step can end with an empty list.
    cache()->updateCamerasModel(1);
    // The steps share one control and build on each other: the camera from the first stays in the
    // list until the last one pulls it. A step put in between must leave "a:0" behind, or the
    // following ones need new results.
    const struct
    {
        const char *name;
        int action;
        std::string data;
        const char *from;
        unsigned code;
        std::vector<std::string> after;
    } steps[] = {
        {"plugged", 1, json(camera(0, "a")), "client", 100, {"a:0"}},
        {"a camera without id is taken but not added",
         1,
         json(camera(-1, "b")),
         "client",
         100,
         {"a:0"}},
        {"not a camera", 1, "[]", "client", 101, {"a:0"}},
        {"the engine's own removal is not taken",
         2,
         json(camera(0, "a")),
         "razuvoda",
         101,
         {"a:0"}},
        {"a bad removal", 2, "nonsense", "client", 104, {"a:0"}},
        {"pulled", 2, json(camera(0, "a")), "client", 100, {}},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.name);
        const slothjson::RMessageResponse_t r =
            ctrl()->handleRMessage(request("action:device:cameras:id", s.action, s.data, s.from));
        EXPECT_EQ(r.result.code, s.code);
        EXPECT_EQ(listed(cache()->selectVideoDevices()), s.after);
    }
    // The camera without an id answers 100 but causes no push, and neither do the refused steps.
    EXPECT_EQ(pushes.changes().size(), 4u) << "one plug and one pull, each to two receivers";
}

// Sends the join topic while the list has no camera. The report to the conference is made all the
// same, although the request itself is answered 104.
TEST_F(CameraTopicsTest, AJoinReportsTheOwnCameraThroughTheHub)
{
    start();
    Zq::RRazUvodaItemState own;
    own.setSuid(1001);
    own.setTerId(7);
    own.setOnline(true);
    cache()->addItem(1, own);
    cache()->updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    const slothjson::RMessageResponse_t r =
        ctrl()->handleRMessage(request("action:device:carmer:joinmeeting:init", 1, "{}"));
    EXPECT_EQ(r.result.code, 104u) << "the process answers as it always did";
    // Asks the recorder for its second topic. The count is checked fatally, because the first
    // element is read next.
    const auto reports = pushes.changes("terminals:id:states:video");
    ASSERT_EQ(reports.size(), 1u);
    slothjson::RTermVideoState_t state;
    ASSERT_TRUE(slothjson::load_from_string(reports[0].data, state));
    EXPECT_EQ(state.termid, 7);
    EXPECT_EQ(state.state, 0) << "no camera seen yet";

    // The conference's video state of the first camera, sent and stopped.
    cache()->updateConfActivity(2);
    slothjson::RDeviceOptions_t o;
    o.state = 2;
    EXPECT_EQ(ctrl()->handleRMessage(request("conferences:video:state", 1, json(o))).result.code,
              100u);
    EXPECT_EQ(ctrl()->handleRMessage(request("conferences:video:state", 1, "bad")).result.code,
              104u);
}

// Bodies that are not what a camera topic reads are answered 104 through the
// hub; the list, the model, the mirror flag and the file stay as they were.
TEST_F(CameraTopicsTest, BadBodiesOfTheCameraTopicsChangeNothing)
{
    // Sets up something that could be lost, one camera in model 1, then sends every bad body to
    // every topic, first idle and then in a meeting, and compares all state at the end.
    start();
    Zq::RRazUvodaItemState own;
    own.setSuid(1001);
    own.setTerId(7);
    own.setOnline(true);
    cache()->addItem(1, own);
    cache()->updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    cache()->updateCamerasModel(1);
    ASSERT_EQ(ctrl()
                  ->handleRMessage(request("action:device:cameras:id", 1, json(camera(0, "a"))))
                  .result.code,
              100u);
    // Read and not assumed, since the starting value comes from the shipped configuration.
    const int mirrored = cache()->selectCamerasMirr();
    // Taken after the plug above, so that only the bad bodies lie between the two readings. Binary
    // mode makes it a comparison of exact bytes.
    std::string file;
    {
        std::ifstream in(userFile(), std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // In a meeting the model is not changed at all (105) and the preview's
    // close is the idle terminal's (103), whatever the body.
    const struct
    {
        const char *topic;
        int action;
        unsigned inMeeting;
    } topics[] = {
        {"conferences:video:state", 1, 104},
        {"rrazuvoda:rapp:action:videovisiblechanged", 1, 104},
        {"action:device:cameras:model", 1, 105},
        {"action:device:cameras:id:change", 1, 104},
        {"action:device:change:carmer:mirror", 1, 104},
        {"action:device:cameras:id:mirror", 1, 104},
        {"action:device:cameras:priority", 1, 104},
        {"action:device:camera:id:preview", 1, 104},
        {"action:device:camera:id:preview", 2, 104},
        {"action:device:camera:id:close:preview", 1, 103},
        {"action:device:cameras:id:card:view", 1, 104},
        {"action:device:canera:id:presetposition", 0, 104},
        {"action:device:cameras:id", 2, 104},
    };
    for (bool meeting : {false, true}) {
        cache()->updateConfActivity(meeting ? 2 : 0);
        for (const auto &t : topics) {
            // Nothing, plain text, an array, an object cut off in the middle, a number and a
            // string: none of them is a complete JSON object. An empty object is left out, because
            // it does parse.
            for (const char *body : {"", "nonsense", "[1,2]", "{\"state\":", "7", "\"text\""}) {
                SCOPED_TRACE(std::string(t.topic) + " " + std::to_string(t.action) + " " + body +
                             (meeting ? " in a meeting" : ""));
                const slothjson::RMessageResponse_t r =
                    ctrl()->handleRMessage(request(t.topic, t.action, body));
                EXPECT_EQ(r.result.code, meeting ? t.inMeeting : 104u);
            }
        }
    }
    // Compared once after all 13 x 6 x 2 = 156 requests. A difference here says that one of them
    // changed something, but not which one.
    EXPECT_EQ(listed(cache()->selectVideoDevices()), (std::vector<std::string>{"a:0"}));
    EXPECT_EQ(cache()->selectCamerasModel(), 1);
    EXPECT_EQ(cache()->selectCamerasMirr(), mirrored);
    std::ifstream in(userFile(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              file);
}

// Every accepted change has to arrive in two places, the cache and the stored configuration; a
// refused one in neither.
TEST_F(CameraTopicsTest, MirrorAndModelReachCacheAndConfiguration)
{
    start();
    auto call = [&](const char *topic, int action, const std::string &data) {
        return ctrl()->handleRMessage(request(topic, action, data));
    };
    auto key = [&](const char *k) { return RVideoDeviceConfig::readKey(ctrl(), k, nullptr); };

    EXPECT_EQ(call("action:device:change:carmer:mirror", 1, "{\"value\":true}").result.code, 100u);
    EXPECT_EQ(cache()->selectCamerasMirr(), 1);
    EXPECT_EQ(key(RVideoDeviceConfig::kCameraMirror), "1");
    EXPECT_EQ(call("action:device:cameras:id:mirror", 1, "not a flag").result.code, 104u);
    EXPECT_EQ(cache()->selectCamerasMirr(), 1) << "a bad body changes nothing";

    // An empty slot at 0 and an online spare at 4 are the starting point, so that the change of
    // model has both something to drop and something to move up.
    slothjson::RDevices_t list;
    slothjson::RDevice_t spare = camera(4, "usb-s");
    spare.options.pri = 4;
    spare.options.isOnline = true;
    slothjson::RDevice_t empty;
    empty.options.pri = 0;
    list.devices = {empty, spare};
    cache()->updateVideoDevices(list);
    // The steps build on each other. Model 1 drops the placeholder and moves usb-s from 4 to 0; 7
    // is refused and leaves both list and model; 3 keeps usb-s at 0 and adds placeholders at 1 and
    // 2.
    const struct
    {
        const char *name;
        std::string body;
        unsigned code;
        std::vector<std::string> after;
        const char *model;
    } steps[] = {
        {"one camera: the listed one is first", "{\"value\":1}", 100, {"usb-s:0"}, "1"},
        {"not a model", "{\"value\":7}", 104, {"usb-s:0"}, "1"},
        {"three cameras: the empty slots kept",
         "{\"value\":3}",
         100,
         {"usb-s:0", "-:1", "-:2"},
         "3"},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(call("action:device:cameras:model", 1, s.body).result.code, s.code);
        EXPECT_EQ(listed(cache()->selectVideoDevices()), s.after);
        EXPECT_EQ(key(RVideoDeviceConfig::kCameraModel), s.model);
    }
    // The stored name of the first slot follows the camera that moved into it, although no request
    // named that camera.
    EXPECT_EQ(key(RVideoDeviceConfig::kCaptureDeviceNames[0]), "usb-s");
    // On this topic action 0 reads the model and action 1 sets it.
    const slothjson::RMessageResponse_t model = call("action:device:cameras:model", 0, "");
    EXPECT_EQ(model.data, "{\"value\":3}");
    // In a meeting even a valid model is refused with 105, and the old one stays.
    cache()->updateConfActivity(2);
    EXPECT_EQ(call("action:device:cameras:model", 1, "{\"value\":1}").result.code, 105u);
    EXPECT_EQ(cache()->selectCamerasModel(), 3);
}

TEST_F(CameraTopicsTest, NamesAndPresetsOfCameras)
{
    start();
    auto *cameras = dynamic_cast<RRtcCameraManagerBusiness *>(ctrl()->cameraManagerBusiness());
    ASSERT_NE(cameras, nullptr);
    slothjson::RDevices_t list;
    list.devices = {camera(1, "net", 42)};
    cache()->updateVideoDevices(list);
    slothjson::RDeviceOptions_t rename;
    rename.uniqename = "net";
    rename.showname = "Hall";
    rename.controlType = 3;
    // The name is looked up whatever the activity: an unknown camera gives 104 both in a meeting
    // and idle. A known one gives 106 in the meeting and is renamed only when idle.
    cache()->updateConfActivity(2);
    EXPECT_EQ(cameras->setCameraName_v2(rename), 106) << "not in a meeting";
    rename.uniqename = "none";
    EXPECT_EQ(cameras->setCameraName_v2(rename), 104);
    cache()->updateConfActivity(0);
    EXPECT_EQ(cameras->setCameraName_v2(rename), 104) << "an unknown camera is not made up";
    EXPECT_EQ(cache()->selectVideoDevices().devices.size(), 1u);
    rename.uniqename = "net";
    EXPECT_EQ(cameras->setCameraName_v2(rename), 100);
    // The new name is stored twice, in the listed camera and in the extra record kept under its
    // unique name.
    EXPECT_EQ(cache()->selectVideoDevice("net").options.showname, "Hall");
    EXPECT_EQ(cache()->selectVideoDevice("net").options.controlType, 3);
    EXPECT_EQ(cache()->extrVideoinof("net").editname, "Hall");

    // An array is answered 104 here, while the plug topic answers 101 for the same body.
    const slothjson::RMessageResponse_t info =
        ctrl()->handleRMessage(request("action:device:cameras:id:change", 1, "[]"));
    EXPECT_EQ(info.result.code, 104u);
    // A camera without stored presets is no error: the answer repeats action and name with an
    // empty list.
    const slothjson::RMessageResponse_t presets = ctrl()->handleRMessage(request(
        "action:device:canera:id:presetposition", 0, "{\"action\":3,\"uniqName\":\"unknown\"}"));
    EXPECT_EQ(presets.result.code, 100u);
    slothjson::RNetCameraPresetposition_t got;
    ASSERT_TRUE(slothjson::load_from_string(presets.data, got));
    EXPECT_EQ(got.action, 3);
    EXPECT_EQ(got.uniqName, "unknown");
    EXPECT_TRUE(got.PresetpositionOption.empty());
    // For action 1 the answer's data is the request body, character for character.
    const std::string written = "{\"action\":1,\"presetid\":2}";
    EXPECT_EQ(
        ctrl()->handleRMessage(request("action:device:canera:id:presetposition", 1, written)).data,
        written);
}

// A camera renamed in a meeting: nothing to do outside one, an unknown
// camera refused, and the engine's refusal (here there is no engine in the
// meeting) changes nothing.
TEST_F(CameraTopicsTest, ACameraRenamedInTheMeetingTakesTheEnginesAnswer)
{
    // The rule is the reverse of setCameraName_v2: this call has something to do only in a
    // meeting, and it is idle that it answers 100 and leaves the name alone.
    start();
    auto *cameras = dynamic_cast<RRtcCameraManagerBusiness *>(ctrl()->cameraManagerBusiness());
    ASSERT_NE(cameras, nullptr);
    slothjson::RDevices_t list;
    list.devices = {camera(1, "cam", 40)};
    // Differs from the name that camera() gives, so the checks can tell an untouched entry from a
    // rebuilt one.
    list.devices.front().options.name = "Old";
    cache()->updateVideoDevices(list);
    slothjson::RMessageStringString_t names;
    // The first value is the unique name used to find the camera, the second the new name to show.
    names.kvalue = "cam";
    names.vvalue = "New";
    cache()->updateConfActivity(0);
    EXPECT_EQ(cameras->cameraNameChanged(names), 100);
    EXPECT_EQ(cache()->selectVideoDevice("cam").options.name, "Old");
    cache()->updateConfActivity(2);
    names.kvalue = "none";
    EXPECT_EQ(cameras->cameraNameChanged(names), 104);
    names.kvalue = "cam";
    // The camera is known now, so the request gets as far as the engine. The checks that follow
    // cover both places where a name is kept, the list entry and the extra record.
    EXPECT_EQ(cameras->cameraNameChanged(names), 106);
    EXPECT_EQ(cache()->selectVideoDevice("cam").options.name, "Old");
    EXPECT_TRUE(cache()->extrVideoinof("cam").editname.empty());
    cache()->updateConfActivity(0);
}

} // namespace

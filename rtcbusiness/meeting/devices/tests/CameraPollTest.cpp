// The camera poll over a scripted camera factory and a timer the test
// advances: cameras plugged in and pulled out between two polls change the
// name list and the current camera, the user interface is told, and the own
// terminal's video state follows whether a camera exists.

#include "brokers/RBrokerSetting.h"
#include "brokers/RCameraFactory.h"
#include "brokers/RCameraInfoBroker.h"
#include "messages/RBeforeJoiningInfos_t.h"
#include "messages/RDeviceNameList_t.h"
#include "messages/RLockVideoOptions_t.h"
#include "messages/RSandripJoinMeetingReq_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RTermVideoState_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/meeting/devices/RCameraManager.h"
#include "rtcbusiness/meeting/devices/RCameraSources.h"
#include "rtcbusiness/meeting/devices/RRtcCameraManagerBusiness.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RDaveVOCallback.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/hub/tests/support/RManualTimerFactory.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <thread>
#include <vector>

using namespace Zq::RRtc;

namespace {

// The cameras the program's factory lists, set by the test.
class ScriptedCameraInfo : public Zq::RCameraInfoBroker
{
public:
    // Swaps in the whole list under the lock that the reader also takes, so a reader gets the old
    // list or the new one and never a mixture.
    void set(std::list<std::string> cameras)
    {
        Zq::RMutexLocker hold(m_lock);
        m_cameras = std::move(cameras);
    }
    // These getters give fixed empty answers; the camera list is the one thing a test can vary
    // here.
    std::string r_defaultCamera() override { return std::string(); }
    std::string r_description() override { return std::string(); }
    std::string r_deviceName() override { return std::string(); }
    bool r_isAvailable() override { return false; }
    int r_orientation() override { return 0; }
    int r_position() override { return 0; }
    // Returns a copy made under the lock, so the caller can walk the names after the lock is
    // released, even while a test sets another list.
    std::list<std::string> r_availableCameras() override
    {
        Zq::RMutexLocker hold(m_lock);
        return m_cameras;
    }

private:
    Zq::RMutex m_lock;
    std::list<std::string> m_cameras ZQ_GUARDED_BY(m_lock);
};

// Hands out the scripted camera info and never a camera: createCamera answers null and
// destroyCamera false, so these tests can exercise the list and the states but no real capture.
class ScriptedCameraFactory : public Zq::RCameraFactory
{
public:
    Zq::RCameraBroker *createCamera(const std::string &, int) override { return nullptr; }
    bool destroyCamera(Zq::RCameraBroker *) override { return false; }
    // The info object is a member of the factory. The caller gets a borrowed pointer that is good
    // for as long as the factory lives.
    Zq::RCameraInfoBroker *cameraInfo() override { return &info; }
    // Reports success without freeing anything, because the pointer given out is the address of a
    // member and must not be deleted.
    bool destroyCameraInfo(Zq::RCameraInfoBroker *) override { return true; }
    ScriptedCameraInfo info;
};

// Stands in for the user interface. It keeps the payloads of the camera list and entering pushes,
// counts the status pushes, and accepts any other push without keeping a trace of it. The getters
// return copies, so a test compares a snapshot.
class PushRecorder : public RDaveVOCallback
{
public:
    slothjson::RMessageResponse_t recv_msg(const std::string &) override { return {}; }
    // Endpoints are compared as whole strings, so a push to a longer or shorter path is not
    // counted. The answer is 0 whether or not the push was recorded.
    int recv_push_msg(const slothjson::RMessage_t &msg) override
    {
        Zq::RMutexLocker hold(m_lock);
        if (msg.header.endpoint == "action:device:cameras")
            m_lists.push_back(msg.data);
        if (msg.header.endpoint == "action:device:conference:enter:cameras:state")
            m_entered.push_back(msg.data);
        if (msg.header.endpoint == "action:device:cameras:id:status")
            ++m_statuses;
        return 0;
    }
    std::vector<std::string> entered() const
    {
        Zq::RMutexLocker hold(m_lock);
        return m_entered;
    }
    std::size_t statuses() const
    {
        Zq::RMutexLocker hold(m_lock);
        return m_statuses;
    }
    std::vector<std::string> lists() const
    {
        Zq::RMutexLocker hold(m_lock);
        return m_lists;
    }

private:
    // Mutable so that the const getters can take the lock.
    mutable Zq::RMutex m_lock;
    std::vector<std::string> m_lists ZQ_GUARDED_BY(m_lock);
    std::vector<std::string> m_entered ZQ_GUARDED_BY(m_lock);
    std::size_t m_statuses ZQ_GUARDED_BY(m_lock) = 0;
};

// The video states the terminal manager is told; it records them in the
// cache as the hub's does.
class RecordingTerminals : public RRtcTerminalManagerSeam
{
public:
    // The cache is borrowed and must outlive this object; the fixture declares it first for that
    // reason.
    explicit RecordingTerminals(RRazUvodaCache *c)
        : m_cache(c)
    {}
    void updateItemInfo(int, int, int) override {}
    void itemAudioStateChanged(slothjson::RMessage_t *) override {}
    void itemNicknameChanged(slothjson::RMessage_t *) override {}
    void itemSpecialTypeChanged(slothjson::RMessage_t *) override {}
    // Applies the reported state to the cached terminal and then records it as "terminal:state". A
    // body with termid 7 and state 1 sets terminal 7 to state 1 and appends "7:1". Without the
    // cache update, later steps would still see the terminal's old video state.
    slothjson::RMessageResponse_t
    itemVideoStateChanged_multiVideo(slothjson::RMessage_t *msg) override
    {
        slothjson::RTermVideoState_t body;
        // EXPECT and not ASSERT, since the fatal form returns without a value and cannot be used
        // in a function that returns a response.
        EXPECT_TRUE(slothjson::load_from_string(msg->data, body));
        // A local copy is changed and written back, so the terminal's other fields keep their
        // values.
        Zq::RRazUvodaItemState state = m_cache->termState(static_cast<uint32_t>(body.termid));
        state.setVideoState(static_cast<Zq::eVideoState>(body.state));
        m_cache->changeTermState(static_cast<uint32_t>(body.termid), state);
        // Taken after the cache calls, so this lock is not held while the cache does its work.
        Zq::RMutexLocker hold(m_lock);
        m_states.push_back(std::to_string(body.termid) + ":" + std::to_string(body.state));
        return {};
    }
    void itemHandUpStateChanged(slothjson::RMessage_t *) override {}
    void itemHandStateChanged(slothjson::RMessage_t *) override {}
    void allItemHandDown(slothjson::RMessage_t *) override {}
    void updateTermVideos(const slothjson::RTermDevices_t &) override {}
    void removeTermVideos(const slothjson::RTermDevices_t &) override {}
    // The focus move reaches the engine: the list's edit lock, which the
    // engine's device thread takes, is asked from another thread.
    void setFocusVideo(std::uint32_t termId, int videoId) override
    {
        // Written by the helper thread and read after the join, which orders the two accesses; it
        // needs no atomic or lock.
        bool free = false;
        std::thread([&free] {
            Zq::RMutex &edit = Zq::RRtc::CameraSources::listEditLock();
            // A blocking lock would hang here if the caller held the edit lock, as the caller
            // would be waiting in join for this thread. The attempt needs its own thread because
            // trying a mutex that the same thread already holds tells nothing reliable.
            if (edit.try_lock()) {
                free = true;
                edit.unlock();
            }
        }).join();
        Zq::RMutexLocker hold(m_lock);
        // With the edit lock free, terminal 7 and video 0 give "7:0". With it held, the entry ends
        // in " under the list lock", so a test that expects plain "7:0" fails and shows the
        // reason.
        m_focus.push_back(std::to_string(termId) + ":" + std::to_string(videoId) +
                          (free ? "" : " under the list lock"));
    }
    std::vector<std::string> focus() const
    {
        Zq::RMutexLocker hold(m_lock);
        return m_focus;
    }
    // Joins the source ids in list order: devices with ids 3 and 5 give "3,5". An empty list still
    // adds an empty string, so the number of entries equals the number of calls.
    int updateLocalVideos(const slothjson::RDevices_t &devices) override
    {
        std::string ids;
        for (const slothjson::RDevice_t &d : devices.devices)
            ids += (ids.empty() ? "" : ",") + std::to_string(d.options.id);
        Zq::RMutexLocker hold(m_lock);
        m_localVideos.push_back(ids);
        return 0;
    }
    void updateLayoutSpeakerAndLocal(std::uint32_t termId,
                                     const Zq::RRazUvodaItemState &state) override
    {
        Zq::RMutexLocker hold(m_lock);
        m_layouts.push_back(std::to_string(termId) + ":" + std::to_string(state.videoState()));
    }
    std::vector<std::string> states() const
    {
        Zq::RMutexLocker hold(m_lock);
        return m_states;
    }
    // The source ids of each camera list handed over, comma separated.
    std::vector<std::string> localVideos() const
    {
        Zq::RMutexLocker hold(m_lock);
        return m_localVideos;
    }
    // "terminal:video state" of each layout recomputation.
    std::vector<std::string> layouts() const
    {
        Zq::RMutexLocker hold(m_lock);
        return m_layouts;
    }

private:
    // Set once in the constructor and not changed afterwards, so reading the pointer needs no
    // lock.
    RRazUvodaCache *const m_cache;
    mutable Zq::RMutex m_lock;
    std::vector<std::string> m_states ZQ_GUARDED_BY(m_lock);
    std::vector<std::string> m_localVideos ZQ_GUARDED_BY(m_lock);
    std::vector<std::string> m_layouts ZQ_GUARDED_BY(m_lock);
    std::vector<std::string> m_focus ZQ_GUARDED_BY(m_lock);
};

// A master control without a hub of its own, over a cache of the test.
class TestControl : public RRtcMasterControl
{
public:
    // The cache is only borrowed and has to exist before the control does.
    explicit TestControl(RRazUvodaCache *c) { setCache(c); }
};

// Builds one entry of the factory's list: camera("Cam A", "usb-a") gives {"name":"Cam
// A","description":"usb-a"}. The tests find the description again as the unique name. Nothing is
// escaped, so the arguments must not contain quotes or backslashes.
std::string camera(const std::string &name, const std::string &unique)
{
    return "{\"name\":\"" + name + "\",\"description\":\"" + unique + "\"}";
}

// Sets up the camera business with its polling running and one own terminal, number 7, in the
// cache. Tests drive it through poll() or by calling its request handlers directly, then read the
// recorders and the cache.
class CameraPollTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Zq::RBrokerSetting setting;
        // Brokers, callback and terminal manager are set before the camera business is built,
        // because polling starts further down in this same function and will need them.
        setting.setBrokers({&factory, &timers});
        ctrl.setSetting(setting);
        ctrl.setDaveVOCallback(&pushes);
        ctrl.setTerminalManager(&terms);
        // The own terminal (7) without a camera.
        Zq::RRazUvodaItemState own;
        own.setSuid(1001);
        own.setTerId(7);
        own.setOnline(true);
        // The starting state matters: from "no device", the first poll that finds a camera is a
        // change and is reported as "7:1".
        own.setVideoState(Zq::NoDevice);
        cache.addItem(1, own);
        // Marks 7 as the own terminal, which is why the expected reports begin with "7:".
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
        cameras = std::make_unique<RRtcCameraManagerBusiness>(RRtcBusinessConfig(&ctrl));
        cameras->startGetDevices();
        // Fatal on purpose: without a running poll, advancing the timers would change nothing. A
        // fatal failure in SetUp also keeps the test body from running.
        ASSERT_TRUE(cameras->cameraManager()->polling());
    }
    void TearDown() override
    {
        // The business goes first, while the control still has its callback and terminal manager.
        cameras.reset();
        // The recorders are declared after the control and so destroyed before it; clearing both
        // pointers keeps the control from holding the address of a destroyed object.
        ctrl.setDaveVOCallback(nullptr);
        ctrl.setTerminalManager(nullptr);
    }
    // Sets the list first and then moves the time, so that the poll which falls due reads the new
    // list. The tests look at the result straight after this call, without waiting.
    void poll(std::list<std::string> listed)
    {
        factory.info.set(std::move(listed));
        timers.advanceAll(5000);
    }

    // The declaration order carries meaning: the control and the terminal recorder take the
    // address of the cache when they are constructed, and members are destroyed in reverse order.
    RRazUvodaCache cache;
    TestControl ctrl{&cache};
    ScriptedCameraFactory factory;
    hubtest::RManualTimerFactory timers;
    PushRecorder pushes;
    RecordingTerminals terms{&cache};
    std::unique_ptr<RRtcCameraManagerBusiness> cameras;
};

// The steps run on one fixture, so each starts from the list and current camera that the step
// before it left. Reordering them changes the expected values.
TEST_F(CameraPollTest, CamerasPluggedAndPulledBetweenPolls)
{
    struct Step
    {
        std::list<std::string> listed;
        bool opened; // the camera was opened before the poll
        // The unique names expected in the business's own list after the poll, which can differ
        // from what the factory listed.
        std::vector<std::string> uniques;
        std::string current;
        bool openedAfter;
        // Pushes since the start of the test, not per step: 1, 1, 1, 2, 3, 4 means that steps two
        // and three pushed nothing.
        std::size_t pushes;
    };
    // In the swap step the factory still lists two cameras, and the business keeps "usb-b"
    // although "usb-c" is there now. The expectation records this behaviour, so a poll that
    // compares names would have to change it.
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
        // Set before the poll because the poll itself may clear it: when "usb-a" is pulled out,
        // the flag goes in as true and comes out as false.
        cameras->setVideoOpened(s.opened);
        poll(s.listed);
        const slothjson::RDeviceNameList_t list = cameras->deviceNameList();
        EXPECT_EQ(list.uniqueNameList, s.uniques) << s.current;
        EXPECT_EQ(cameras->currentUniqueName(), s.current);
        EXPECT_EQ(cameras->videoOpened(), s.openedAfter) << s.current;
        const std::vector<std::string> pushed = pushes.lists();
        // Fatal, because back() on an empty vector below would be undefined.
        ASSERT_EQ(pushed.size(), s.pushes) << s.current;
        slothjson::RDeviceNameList_t told;
        // In a step without a push this is still the push of an earlier step, and it must go on
        // naming the current camera.
        ASSERT_TRUE(slothjson::load_from_string(pushed.back(), told));
        EXPECT_EQ(told.currentName, list.currentName);
    }
    // The own terminal: a camera (closed) where it had none, no device when
    // the last one went, a camera again.
    EXPECT_EQ(terms.states(), (std::vector<std::string>{"7:1", "7:0", "7:1"}));
}

// Uses no fixture, since the conversions are static and need no running business.
TEST(CameraStreamClasses, CaptureSizesAsTheEnginesClasses)
{
    // Small differences count: 846x480 gives class 8, while 848x480 and 854x480 give 11. A size of
    // 0x0 or a negative width also ends at 11 and not at an error.
    const struct
    {
        int w, h, cls;
    } cases[] = {{160, 90, 1},     {640, 360, 7},   {846, 480, 8},    {848, 480, 11},
                 {854, 480, 11},   {1280, 720, 10}, {1920, 1080, 12}, {3840, 2160, 13},
                 {7680, 4320, 14}, {0, 0, 11},      {-1, 480, 11}};
    for (const auto &c : cases)
        EXPECT_EQ(RRtcCameraManagerBusiness::convertReslotionToSdk(c.w, c.h), c.cls)
            << c.w << "x" << c.h;
    // For protocols 0 to 3 the type is the protocol plus 3 in mode 0 and plus 7 in mode 1, so
    // protocol 2 gives 5 and 9. Protocol 4 gives 1 in both modes, and protocol 5 gives -1.
    const struct
    {
        int protocol, mode, type;
    } usb[] = {{4, 0, 1}, {4, 1, 1}, {0, 0, 3}, {0, 1, 7},  {1, 0, 4}, {1, 1, 8},
               {2, 0, 5}, {2, 1, 9}, {3, 0, 6}, {3, 1, 10}, {5, 0, -1}};
    for (const auto &c : usb)
        EXPECT_EQ(RRtcCameraManagerBusiness::changeUSBCameraControlType(c.protocol, c.mode), c.type)
            << c.protocol << "," << c.mode;
    // The card's two answers equal those of USB protocol 0: 1 gives 7 as mode 1 does, and 0 gives
    // 3 as mode 0 does.
    EXPECT_EQ(RRtcCameraManagerBusiness::changeCardCameraControlType(1), 7);
    EXPECT_EQ(RRtcCameraManagerBusiness::changeCardCameraControlType(0), 3);
}

// The cameras around a conference, over the same fixture: what a join
// reports, what the conference's video state requests change, what the
// preview answers and what the user interface is told on entering.
class CameraConferenceTest : public CameraPollTest
{
protected:
    // Wraps the data in a message as the hub would carry it. The sender defaults to the client;
    // the leave test names the engine instead, because the handler treats the two differently.
    slothjson::RMessage_t request(const char *endpoint, const std::string &data,
                                  const char *from = "client")
    {
        return Zq::RMessage::RMessageTool::make_msg(
            Zq::RMessage::RMessageTool::make_msg_header("conference", endpoint, "razuvoda", from, 0,
                                                        1),
            data);
    }
    // Fills the three cached values that decide whether a join switches the camera on: the flag in
    // the join response, the flag in the join request and the special type. With a camera present,
    // both flags must be "1" and the type 0 for the join to report "7:2".
    void autoEnable(const char *response, const char *join, int specialType)
    {
        slothjson::RSandripJoinMeetingRsp_t rsp;
        rsp.cameraautoenable = response;
        cache.updateRestfulJoinMeetingRsp(rsp);
        slothjson::RSandripJoinMeetingReq_t req;
        req.cameraautoenable = join;
        cache.updateRestfulJoinMeetingReq(req);
        slothjson::RBeforeJoiningInfos_t before;
        before.otherinfos.specialtype = specialType;
        cache.updateBeforeJoiningInofs(before);
    }
    // Stores a list with a single camera at priority 0, the first slot. By default it is a local
    // camera (type 40), online, registered and closed (state 1).
    void firstCamera(const std::string &unique, int id = 0, int type = 40, bool online = true,
                     bool registered = true, int state = 1)
    {
        slothjson::RDevices_t list;
        slothjson::RDevice_t d;
        d.type = type;
        d.options.id = id;
        d.options.pri = 0;
        d.options.uniqename = unique;
        d.options.isOnline = online;
        d.options.isRegester = registered;
        d.options.state = state;
        list.devices.push_back(d);
        cache.updateVideoDevices(list);
    }
    template <typename T> static std::string json(const T &v)
    {
        std::string out;
        slothjson::dump_to_string(v, out);
        return out;
    }
};

// The number after the terminal is 0 for no device, 1 for closed and 2 for open. The middle cases
// each miss one condition for opening and therefore report closed.
TEST_F(CameraConferenceTest, AJoinReportsTheOwnVideoState)
{
    struct Case
    {
        const char *name;
        std::list<std::string> cameras;
        const char *response;
        const char *join;
        int specialType;
        std::string report;
    };
    const Case cases[] = {
        {"no camera seen", {}, "1", "1", 0, "7:0"},
        {"a camera, not asked for", {camera("Cam A", "usb-a")}, "0", "1", 0, "7:1"},
        {"the join alone asks", {camera("Cam A", "usb-a")}, "1", "0", 0, "7:1"},
        {"a special terminal", {camera("Cam A", "usb-a")}, "1", "1", 1, "7:1"},
        {"asked for, with a current camera", {camera("Cam A", "usb-a")}, "1", "1", 0, "7:2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        poll(c.cameras);
        autoEnable(c.response, c.join, c.specialType);
        // Counted after the poll, because a poll that finds the first camera reports a state of
        // its own, which must not pass for the join's report.
        const std::size_t before = terms.states().size();
        slothjson::RMessage_t m = request("action:device:carmer:joinmeeting:init", "{}");
        EXPECT_EQ(cameras->joinConfSuccess(&m).result.code, 100u);
        // Asks for at least one new report and then checks the last one, so the number of reports
        // a join makes is left open.
        ASSERT_GT(terms.states().size(), before);
        EXPECT_EQ(terms.states().back(), c.report);
    }
}

TEST_F(CameraConferenceTest, TheConferencesVideoStateFollowsRequestsNotTheCapture)
{
    cache.updateConfActivity(2);
    firstCamera("usb-a", 3);
    Zq::RRazUvodaItemState own = cache.termState(7);
    // Gives the own terminal the cached source with id 3; the per-source check videoState(3) below
    // depends on it.
    own.setVideos(cache.selectVideoDevices().devices);
    cache.changeTermState(7, own);
    struct Step
    {
        int wanted;
        std::size_t reports; // reports to the terminal business so far
        int sourceState;
    };
    // Every request is sent twice. The repeat must answer success without a further report, so the
    // running count goes 1, 1, 2, 2.
    const Step steps[] = {{2, 1, 2}, {2, 1, 2}, {1, 2, 1}, {1, 2, 1}};
    const std::size_t start = terms.states().size();
    for (const Step &s : steps) {
        slothjson::RDeviceOptions_t o;
        o.state = s.wanted;
        slothjson::RMessage_t m = request("conferences:video:state", json(o));
        const slothjson::RMessageResponse_t r = cameras->opCameratoConference(&m);
        EXPECT_EQ(r.result.code, 100u);
        EXPECT_EQ(r.data, "");
        EXPECT_EQ(terms.states().size() - start, s.reports) << s.wanted;
        EXPECT_EQ(cache.termState(7).videoState(3), s.sourceState);
    }
    // A body that cannot be parsed is refused with 104 by both handlers.
    slothjson::RMessage_t bad = request("conferences:video:state", "nonsense");
    EXPECT_EQ(cameras->opCameratoConference(&bad).result.code, 104u);
    EXPECT_EQ(cameras->opCameraNottoConference(&bad).result.code, 104u);
}

// A request at the wrong moment is answered with success and without effect, so the returned state
// has to be checked and not just the code.
TEST_F(CameraConferenceTest, CloseAndOpenRequestsOutsideTheirMoments)
{
    slothjson::RVideoOptions_t v;
    v.video.options.uniqename = "usb-a";
    // Sent as open. Had the close been carried out, the answer would carry 1.
    v.video.options.state = 2;
    for (int activity : {1, 3}) {
        cache.updateConfActivity(activity);
        slothjson::RMessage_t m = request("action:device:camerasclose", json(v));
        const slothjson::RMessageResponse_t r = cameras->videoDeviceClose(&m);
        EXPECT_EQ(r.result.code, 100u);
        slothjson::RVideoOptions_t back;
        ASSERT_TRUE(slothjson::load_from_string(r.data, back));
        EXPECT_EQ(back.video.options.state, 2) << "nothing closed while joining or leaving";
    }
    EXPECT_FALSE(cameras->clientOpened());
    // Nothing to open: no name given, none current, none listed.
    slothjson::RMessage_t open = request("action:device:camerasopen", "{}");
    // The open request still sets the client's wish to true although no camera was found; code 100
    // with empty data is how the caller sees that nothing was opened.
    const slothjson::RMessageResponse_t r = cameras->videoDeviceOpen(&open);
    EXPECT_EQ(r.result.code, 100u);
    EXPECT_EQ(r.data, "");
    EXPECT_TRUE(cameras->clientOpened()) << "the client asked";
}

// The open and close requests answer the camera's state as the step left
// it: 2 open, 1 closed. A local camera's step succeeds (its capture is the
// video component's); a network camera without its stream's broker fails.
TEST_F(CameraConferenceTest, OpenAndCloseAnswerTheCamerasState)
{
    struct Case
    {
        const char *name;
        bool open;
        int type;
        const char *unique;
        // The state put into the request, chosen as the opposite of what success answers. An
        // answer equal to it therefore means that the step failed: 1 becomes 2 for an opened local
        // camera and stays 1 for the network one.
        int asked;
        int answered;
        const char *current; // the current camera after the request
    };
    // The order matters: "usb-a" becomes current in the first case, and the later ones check that
    // a failed network camera or a close leaves it current.
    const Case cases[] = {
        {"a local camera opens", true, 40, "usb-a", 1, 2, "usb-a"},
        {"a network camera without its stream stays closed", true, 42, "rtsp-9", 1, 1, "usb-a"},
        {"a local camera closes", false, 40, "usb-a", 2, 1, "usb-a"},
        {"a network camera without its stream stays open", false, 42, "rtsp-9", 2, 2, "usb-a"},
    };
    cache.updateConfActivity(0);
    for (const Case &c : cases) {
        slothjson::RVideoOptions_t v;
        v.video.type = c.type;
        v.video.options.uniqename = c.unique;
        v.video.options.state = c.asked;
        slothjson::RMessage_t m =
            request(c.open ? "action:device:camerasopen" : "action:device:camerasclose", json(v));
        const slothjson::RMessageResponse_t r =
            c.open ? cameras->videoDeviceOpen(&m) : cameras->videoDeviceClose(&m);
        // The code is 100 even when the network camera does not open or close; the failure shows
        // in the returned state alone.
        EXPECT_EQ(r.result.code, 100u) << c.name;
        slothjson::RVideoOptions_t back;
        ASSERT_TRUE(slothjson::load_from_string(r.data, back)) << c.name;
        EXPECT_EQ(back.video.options.state, c.answered) << c.name;
        EXPECT_EQ(cameras->currentUniqueName(), c.current) << c.name;
    }
}

// The chair's locked camera that leaves the first slot moves the focus to
// the new first camera, once the list is edited and its lock given back.
TEST_F(CameraConferenceTest, AMovedLockedCameraMovesTheFocusOutsideTheListLock)
{
    // The unique name doubles as the hardware id, so a lookup by either finds the same camera.
    auto device = [](int id, const std::string &unique, int pri, int state) {
        slothjson::RDevice_t d;
        d.type = 40;
        d.options.id = id;
        d.options.pri = pri;
        d.options.state = state;
        d.options.uniqename = d.options.hardwareId = unique;
        d.options.isOnline = true;
        return d;
    };
    cache.updateCamerasModel(2);
    slothjson::RDevices_t list;
    // Before the exchange "c" is open in the first slot, "b" is at priority 1 and "a" at 4.
    list.devices = {device(0, "a", 4, 1), device(1, "b", 1, 1), device(2, "c", 0, 2)};
    cache.updateVideoDevices(list);
    // The same number as the highest priority in the list just stored; the test that chooses the
    // first camera pairs the two in the same way.
    cache.updateVideoDevicePri(4);
    cache.updateConfActivity(2);
    // Terminal 7 is the own terminal from SetUp and now also the chair, so the lock stored below
    // belongs to the own cameras.
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 7);
    slothjson::RLockVideoOptions_t lock;
    lock.termid = 7;
    lock.islock = true;
    lock.videoids = {5, 0};
    cache.updateLockVideo(lock);

    slothjson::RDevices_t exchange;
    // Ids are -1, so the cameras have to be matched by name. "a" moves from 4 to 0 and "c" from 0
    // to 3.
    exchange.devices = {device(-1, "a", 0, 1), device(-1, "c", 3, 1)};
    slothjson::RMessage_t m = request("action:device:cameras:priority", json(exchange));
    EXPECT_EQ(cameras->camerasMulitPriority(&m).result.code, 100u);
    EXPECT_EQ(cache.selectLevelVideoDevice(0).options.uniqename, "a");
    // Exactly one move, to terminal 7 and video 0, which is the id of "a" in its new slot. The
    // missing suffix shows that the list's edit lock was free at the time of the call.
    EXPECT_EQ(terms.focus(), std::vector<std::string>{"7:0"});
}

TEST_F(CameraConferenceTest, PreviewsOfNetworkCamerasAndCards)
{
    struct Case
    {
        const char *name;
        int type;
        bool online, registered;
        int cachedState, wanted;
        unsigned code;
    };
    // The first two cases are refused with different codes for an offline and an unregistered
    // network camera. Asking for a state the camera already has succeeds, and a state other than
    // open or closed gives 104.
    const Case cases[] = {
        {"a registered network camera offline", 42, false, true, 1, 2, 107010087u},
        {"an unregistered network camera", 42, true, false, 1, 2, 107010011u},
        {"already shown", 40, true, true, 2, 2, 100u},
        {"shown", 40, true, true, 1, 2, 100u},
        {"a state that is neither", 40, true, true, 1, 5, 104u},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        firstCamera("cam", 1, c.type, c.online, c.registered, c.cachedState);
        // The type is not set here, so the kind of camera and its online and registered flags come
        // from the cached entry named "cam".
        slothjson::RVideoOptions_t v;
        v.video.options.uniqename = "cam";
        v.video.options.state = c.wanted;
        slothjson::RMessage_t m = request("action:device:camera:id:preview", json(v));
        EXPECT_EQ(cameras->cameraPreview(&m).result.code, c.code);
    }
    // A capture card refuses to show (its source switch is not supported).
    slothjson::RVideoOptions_t card;
    // This camera is not in the cached list, so the request itself has to carry the type.
    card.video.type = 43;
    card.video.options.uniqename = "card";
    card.video.options.state = 2;
    slothjson::RMessage_t m = request("action:device:camera:id:preview", json(card));
    const slothjson::RMessageResponse_t r = cameras->cameraPreview(&m);
    EXPECT_EQ(r.result.code, 2000u);
    slothjson::RVideoOptions_t back;
    ASSERT_TRUE(slothjson::load_from_string(r.data, back));
    // The answer corrects the state to closed although open was asked for, so the caller does not
    // show the card as running.
    EXPECT_EQ(back.video.options.state, 1);
}

TEST_F(CameraConferenceTest, TheCameraStateShownOnEntering)
{
    struct Case
    {
        const char *name;
        std::string first;      // empty: no list at all; "-": a first slot without a camera
        std::vector<int> saved; // saved, video was open, audio was muted
        const char *autoEnabled;
        int pushed;
    };
    // A saved state takes precedence over the automatic switch: saved open pushes 2 even with "0",
    // and saved closed pushes 1 even with "1". Without saved flags the switch decides. With no
    // camera in the first slot the push is 0 in either case.
    const Case cases[] = {
        {"no camera list", "", {1, 1, 0}, "1", 0},
        {"saved: the video was closed", "usb-a", {1, 0, 1}, "1", 1},
        {"saved open, the first slot has no camera", "-", {1, 1, 0}, "1", 0},
        {"saved open", "usb-a", {1, 1, 0}, "0", 2},
        {"not saved, not asked for", "usb-a", {}, "0", 1},
        {"not saved, asked for", "usb-a", {}, "1", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.first.empty())
            cache.updateVideoDevices({});
        else
            firstCamera(c.first == "-" ? std::string() : c.first);
        // Drops any flags still held, so that a case with an empty vector really runs without
        // saved ones.
        cache.clearVideoAndAudioState();
        if (!c.saved.empty())
            cache.updateVideoAndAudioState(c.saved[0] != 0, c.saved[1] ? Zq::Open : Zq::Closed,
                                           c.saved[2] != 0);
        autoEnable(c.autoEnabled, c.autoEnabled, 0);
        const std::size_t before = pushes.entered().size();
        cameras->pushCameraStateToUi();
        // Exactly one push per call, also when there is no camera to show.
        ASSERT_EQ(pushes.entered().size(), before + 1);
        slothjson::RSingleValue_int_t value;
        ASSERT_TRUE(slothjson::load_from_string(pushes.entered().back(), value));
        EXPECT_EQ(value.value, c.pushed);
        EXPECT_TRUE(cache.selectVideoAndAudioState().empty()) << "the saved flags are used once";
    }
}

// Both senders close the camera and push one status; they differ in the report to the terminal
// manager, which the client's request makes and the engine's does not.
TEST_F(CameraConferenceTest, LeavingClosesTheFirstCameraWhoeverAsks)
{
    firstCamera("usb-a", 2, 40, true, true, 2);
    const std::size_t reports = terms.states().size();
    slothjson::RMessage_t fromEngine = request("action:device:cameras:close", "{}", "rtcengine");
    EXPECT_EQ(cameras->quitConferencd(&fromEngine).result.code, 100u);
    EXPECT_EQ(terms.states().size(), reports) << "the engine's leave reports nothing";
    EXPECT_EQ(cache.selectVideoDevice("usb-a").options.state, 1);
    EXPECT_EQ(pushes.statuses(), 1u);

    // The first leave closed the camera, so it is stored as open again to give the second one
    // something to close.
    firstCamera("usb-a", 2, 40, true, true, 2);
    slothjson::RMessage_t fromUi = request("action:device:cameras:close", "{}", "client");
    EXPECT_EQ(cameras->quitConferencd(&fromUi).result.code, 100u);
    ASSERT_EQ(terms.states().size(), reports + 1);
    EXPECT_EQ(terms.states().back(), "7:1");
    EXPECT_EQ(pushes.statuses(), 2u);
}

TEST_F(CameraConferenceTest, ChoosingTheCurrentAndTheFirstCamera)
{
    poll({camera("Cam A", "usb-a"), camera("Cam B", "usb-b")});
    ASSERT_EQ(cameras->currentUniqueName(), "usb-a");
    // The body is the bare unique name and not JSON. The endpoint is a dummy, as the handler is
    // called directly and nothing is routed.
    slothjson::RMessage_t change = request("x", "usb-b");
    EXPECT_EQ(cameras->currentCameraChange(&change).result.code, 100u);
    EXPECT_EQ(cameras->currentUniqueName(), "usb-b");
    EXPECT_EQ(cameras->deviceNameList().currentName, "usb-b");
    // Choosing a camera also sets the open flag, which nothing before this line in the test had
    // set.
    EXPECT_TRUE(cameras->videoOpened());

    // The first source of the request becomes the first camera.
    slothjson::RDevices_t list;
    slothjson::RDevice_t a;
    a.type = 40;
    a.options.id = 0;
    a.options.pri = 0;
    a.options.uniqename = "usb-a";
    // Starts as a copy of the first camera, so just the id, the priority and the name need
    // setting.
    slothjson::RDevice_t b = a;
    b.options.id = 5;
    b.options.pri = 4;
    b.options.uniqename = "usb-b";
    list.devices = {a, b};
    cache.updateVideoDevices(list);
    cache.updateVideoDevicePri(4);
    slothjson::RTermVideoState_t wanted;
    // Source 5 is "usb-b". It takes the first slot, and "usb-a" moves to priority 5, one past the
    // 4 stored above.
    wanted.videoids = {5};
    slothjson::RMessage_t open = request("x", json(wanted));
    EXPECT_EQ(cameras->cameraOpenNoMute(&open).result.code, 100u);
    EXPECT_EQ(cache.selectLevelVideoDevice(0).options.uniqename, "usb-b");
    EXPECT_EQ(cache.selectVideoDevice("usb-a").options.pri, 5);
    // After this request the own terminal carries the one requested source, although two cameras
    // are in the list.
    EXPECT_EQ(cache.termState(7).videos().size(), 1u);
    wanted.videoids = {0};
    slothjson::RMessage_t whole = request("x", json(wanted));
    // Named by id 0, "usb-a" returns to the first slot, and this time the own terminal gets both
    // cameras and not just the requested one.
    EXPECT_EQ(cameras->cameraNoCLoseMute(&whole).result.code, 100u);
    EXPECT_EQ(cache.selectLevelVideoDevice(0).options.uniqename, "usb-a");
    EXPECT_EQ(cache.termState(7).videos().size(), 2u);
    wanted.videoids.clear();
    slothjson::RMessage_t none = request("x", json(wanted));
    EXPECT_EQ(cameras->cameraOpenNoMute(&none).result.code, 104u) << "no source to open";

    // The single-camera form names the first camera.
    slothjson::RMessage_t mac = request("x", "usb-c");
    // "usb-c" was not in the list before. The list is left with that single camera, so the two
    // earlier entries are gone.
    EXPECT_EQ(cameras->currentCameraChange_mac(&mac).result.code, 100u);
    ASSERT_EQ(cache.selectVideoDevices().devices.size(), 1u);
    EXPECT_EQ(cache.selectLevelVideoDevice(0).options.uniqename, "usb-c");
}

// A join with several cameras hands the conference's cameras to the
// terminal business, whether or not the camera is switched on; a change of
// the own video in the meeting has the layout's speaker and local view
// recomputed, once per change.
TEST_F(CameraConferenceTest, JoinAndVideoChangesReachTheTerminalBusiness)
{
    cache.updateConfActivity(2);
    firstCamera("usb-a", 3);
    // Run with the switch on and off, because the cameras must be handed over in both cases, once
    // per join. "3" is the id of the single camera stored above.
    for (const char *enable : {"1", "0"}) {
        SCOPED_TRACE(enable);
        autoEnable(enable, enable, 0);
        const std::size_t before = terms.localVideos().size();
        slothjson::RMessage_t join = request("action:device:carmer:joinmeeting:init", "{}");
        EXPECT_EQ(cameras->joinConfSuccessMultiVideo(&join).result.code, 100u);
        ASSERT_EQ(terms.localVideos().size(), before + 1);
        EXPECT_EQ(terms.localVideos().back(), "3");
    }

    Zq::RRazUvodaItemState own = cache.termState(7);
    own.setVideos(cache.selectVideoDevices().devices);
    // Source 3 starts as closed, so the first request for open is a real change and not a repeat.
    own.setVideoState(3, Zq::Closed);
    cache.changeTermState(7, own);
    const std::size_t start = terms.layouts().size();
    // Open twice and closed twice: the repeats must not trigger a recomputation, which leaves
    // "7:2" and "7:1".
    for (int wanted : {2, 2, 1, 1}) {
        slothjson::RDeviceOptions_t o;
        o.state = wanted;
        slothjson::RMessage_t m = request("conferences:video:state", json(o));
        EXPECT_EQ(cameras->opCameratoConference(&m).result.code, 100u);
    }
    // Kept in one variable because layouts() returns a new vector on each call; iterators from two
    // calls would not belong to the same range.
    const std::vector<std::string> all = terms.layouts();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(start), all.end()),
              (std::vector<std::string>{"7:2", "7:1"}));
}

// In the meeting a camera plugged into a shown slot is opened, and the
// open first camera pulled out is closed, as the user interface would ask.
TEST_F(CameraConferenceTest, APluggedCameraIsOpenedAndAPulledOneClosed)
{
    cache.updateConfActivity(2);
    // Assigns the name to slot 0 in the video configuration, so the camera comes back with
    // priority 0 when it is plugged in.
    cache.updateVideoConfigDeviceName(0, "usb-a");
    Zq::RRazUvodaItemState own = cache.termState(7);
    // Replaces the "no device" state from SetUp with closed, so the terminal counts as having a
    // camera that can be opened.
    own.setVideoState(Zq::Closed);
    cache.changeTermState(7, own);
    ASSERT_FALSE(cameras->clientOpened());
    slothjson::RDevice_t plugged;
    plugged.type = 40;
    plugged.options.id = 0;
    plugged.options.name = "Cam A";
    plugged.options.uniqename = "usb-a";
    plugged.options.hardwareId = "usb-a";
    cameras->videoDeviceadd(plugged);
    EXPECT_EQ(cache.selectVideoDevice("usb-a").options.pri, 0);
    EXPECT_TRUE(cameras->clientOpened()) << "the plugged camera was opened";

    slothjson::RDevice_t shown = cache.selectVideoDevice("usb-a");
    // The cached entry is marked as open by hand, because the second half is about pulling out a
    // first camera that is open.
    shown.options.state = 2;
    cache.updateDevice(shown);
    slothjson::RMessage_t pulled = request("action:device:cameras:id", json(shown), "rtcengine");
    // The message carries the same device and names the engine as its sender; the close is seen
    // through the client's flag, which the plugging step had set.
    cameras->videoDeviceremove(&pulled);
    EXPECT_FALSE(cameras->clientOpened()) << "the pulled camera was closed";
}

} // namespace

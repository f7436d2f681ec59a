// The camera objects over the network cameras' devices: the broker's start,
// stop and removal answers, the factory's ownership, the information
// object's list, the camera object's event forms, and the camera manager's
// objects per kind; over a camera stand-in on 127.0.0.1.

#include "brokers/RCameraFactory.h"
#include "brokers/RCameraInfoBroker.h"
#include "messages/RDevices_t.h"
#include "messages/RVideoOptions_t.h"
#include "platform/netcamera/RNetCameraStandIn.h"
#include "rtcbusiness/meeting/devices/RCameraManager.h"
#include "rtcbusiness/meeting/devices/RNetCameraDevices.h"
#include "rtcbusiness/meeting/devices/RRtcCameraForQt.h"
#include "rtcbusiness/shared/components/RCameraFactoryNet.h"
#include "rtcbusiness/shared/components/RCameraInfoNet.h"
#include "rtcbusiness/shared/components/RCameraNet.h"
#include "rtcbusiness/shared/components/RRtcCamera.h"
#include "rtcbusiness/shared/hub/RDaveVOCallback.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

using namespace Zq::RRtc;
using Zq::RNetCameraStandIn;

namespace {

template <typename T> std::string json(const T &value)
{
    std::string out;
    slothjson::dump_to_string(value, out);
    return out;
}

RNetCameraStandIn::Options cameraOn(std::uint16_t port = 0)
{
    RNetCameraStandIn::Options o;
    o.port = port;
    o.user = "admin";
    o.password = "objects-pw";
    o.hardwareId = "VHD-OBJ";
    return o;
}

// Puts the login into the address in the order scheme, user, password, host, port. The default
// password matches the one in cameraOn(), so a test passes another one only to be refused.
std::string address(std::uint16_t port, const std::string &password = "objects-pw")
{
    return "vhd:admin:" + password + ":127.0.0.1:" + std::to_string(port);
}

slothjson::RVideoOptions_t optionsFor(int id, const std::string &unique, int resolution = 9)
{
    slothjson::RVideoOptions_t v;
    v.video.type = 42;
    v.video.options.id = id;
    v.video.options.uniqename = unique;
    v.capture_options.resolution = resolution;
    v.capture_options.fps = 15;
    return v;
}

// Hears a broker's registration results, waiting for them.
class Results : public Zq::RVideoCaptureCallBack
{
public:
    void onVideoFrame(int, int, unsigned char *, unsigned char *, unsigned char *, bool) override {}
    void onVideoData(int, int, void *, int, unsigned, int) override {}
    void onCameraError(int) override {}
    // The result is stored under the lock because it may arrive on another thread than the one
    // waiting. The notification follows after the lock is released, so the woken waiter needn't
    // block on it.
    void onRegisterResult(int result, const std::string &device) override
    {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_results.emplace_back(result, device);
        }
        m_changed.notify_all();
    }
    // Returns at once if enough results are already there, since the predicate is tested before
    // sleeping. After 30 seconds it gives back whatever has arrived, so a missing result shows up
    // as a failed size check in the caller and not as a hang. The caller gets a copy made under
    // the lock.
    std::vector<std::pair<int, std::string>> waitFor(std::size_t n)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        m_changed.wait_for(hold, std::chrono::seconds(30), [&] { return m_results.size() >= n; });
        return m_results;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<std::pair<int, std::string>> m_results;
};

TEST(NetCameraBroker, RegistersOpensClosesAndRemovesOverTheDevices)
{
    RNetCameraStandIn cam(cameraOn());
    ASSERT_TRUE(cam.start());
    RNetCameraDevices devices(5000);
    RCameraNet broker("stored", &devices);
    Results first, second;
    broker.addCallback(&first);
    broker.addCallback(&second);
    broker.addCallback(&first); // once only

    // The 0 returned here is not the registration's result. That comes through onRegisterResult,
    // with the new device's id as the code and its record as JSON, which is why the test waits on
    // the listeners.
    EXPECT_EQ(broker.registerDevice("Hall", address(cam.port()), 0), 0);
    const auto got = first.waitFor(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 100) << "the first network device id";
    EXPECT_EQ(second.waitFor(1).size(), 1u);
    slothjson::RDevice_t record;
    ASSERT_TRUE(slothjson::load_from_string(got[0].second, record));
    EXPECT_EQ(record.type, 42);
    EXPECT_EQ(record.options.hardwareId, "VHD-OBJ");
    EXPECT_TRUE(record.options.isOnline);
    // The name a device is known by leaves out the user and the password of the address it was
    // registered with. Later calls have to use this short form.
    const std::string unique = "vhd:127.0.0.1:" + std::to_string(cam.port());
    EXPECT_EQ(record.options.uniqename, unique);
    EXPECT_EQ(got[0].second.find("objects-pw"), std::string::npos);

    // Steps run in order on one device, and `streaming` is the number of streams expected after
    // each. Opening twice answers 0 both times but leaves the count at 1, and closing twice leaves
    // it at 0, so repeated calls don't add up.
    struct Step
    {
        const char *name;
        bool start;
        std::string options;
        int answer;
        int streaming;
    } steps[] = {
        {"stored text is no options", true, "", 1, 0},
        {"opened", true, json(optionsFor(100, unique)), 0, 1},
        {"open already counts as opened", true, json(optionsFor(100, unique)), 0, 1},
        {"by unique name", false, json(optionsFor(-1, unique)), 0, 0},
        {"closed already counts as closed", false, json(optionsFor(100, unique)), 0, 0},
        {"an unknown device", true, json(optionsFor(7, "vhd:10.9.9.9:5556")), 1, 0},
        {"not JSON", true, "{", 1, 0},
    };
    for (const Step &s : steps) {
        EXPECT_EQ(s.start ? broker.r_start(s.options) : broker.r_stop(s.options), s.answer)
            << s.name;
        EXPECT_TRUE(cam.waitFor([&](const RNetCameraStandIn::Counts &k) {
            return k.streaming == s.streaming;
        })) << s.name;
    }
    EXPECT_EQ(cam.counts().width, 1280) << "stream class 9";
    EXPECT_EQ(cam.counts().fps, 15);

    // The record delivered at registration serves as the key for removal. A second removal and an
    // unreadable text both give 6, so the caller can't tell those two apart.
    EXPECT_EQ(broker.unregisterDevice(json(record)), 0);
    EXPECT_EQ(broker.unregisterDevice(json(record)), 6) << "gone already";
    EXPECT_EQ(broker.unregisterDevice("nonsense"), 6);
    // These are the options that opened the camera above; they now fail because the device is no
    // longer known.
    EXPECT_EQ(broker.r_start(json(optionsFor(100, unique))), 1) << "removed";
    // Both listeners were declared after the broker and are destroyed before it, so they are taken
    // off while they still exist.
    broker.removeCallback(&first);
    broker.removeCallback(&second);
}

TEST(NetCameraBroker, AnswersWithoutOptionsOrManager)
{
    RCameraNet empty("", nullptr);
    EXPECT_EQ(empty.r_start(""), 2);
    EXPECT_EQ(empty.r_stop(""), 2);
    // The options are readable here, so the 1 comes from the missing device manager.
    EXPECT_EQ(empty.r_start(json(optionsFor(1, "x"))), 1) << "no manager";
    EXPECT_EQ(empty.unregisterDevice(json(slothjson::RDevice_t())), 6);
    EXPECT_TRUE(empty.enabled());
    empty.setCaptureEnabled(0);
    EXPECT_FALSE(empty.enabled());
    EXPECT_EQ(empty.r_maximumFrameRate(), 1);
    EXPECT_EQ(empty.r_minimumFrameRate(), 1);
    EXPECT_TRUE(empty.reservedList().empty());

    // Without a manager a registration still reports, offline.
    Results results;
    empty.addCallback(&results);
    empty.registerDevice("Door", "vhd:admin:pw:10.0.0.5:5556", 0);
    const auto got = results.waitFor(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, -1);
    // Searching with the colons finds the password as a field of the address, not the same two
    // letters inside some other word.
    EXPECT_EQ(got[0].second.find(":pw:"), std::string::npos);
    empty.removeCallback(&results);
}

// Each kind of refusal has its own negative number: -1 when nothing answers, -2 for a wrong kind
// or address form, -3 for a rejected password. Accepted devices get their id instead, so the sign
// separates the two outcomes.
TEST(NetCameraDevices, RefusalsAreNegativeAndListNothing)
{
    RNetCameraStandIn cam(cameraOn());
    ASSERT_TRUE(cam.start());
    RNetCameraDevices devices(5000);
    struct Case
    {
        const char *name;
        int kind;
        std::string address;
        int answer;
    } cases[] = {
        {"wrong password", 42, address(cam.port(), "guess"), -3},
        {"not a camera address", 42, "rtsp://127.0.0.1/x", -2},
        {"not a network camera", 40, address(cam.port()), -2},
        {"nothing listening", 42, "vhd:admin:objects-pw:127.0.0.1:1", -1},
    };
    for (const Case &c : cases) {
        RVideoDeviceRecord r;
        r.kind = c.kind;
        r.name = c.name;
        r.uniqueName = c.address;
        EXPECT_EQ(devices.addVideoDevice(r), c.answer) << c.name;
    }
    std::list<RVideoDeviceRecord> listed;
    EXPECT_EQ(devices.getVideoDevices(listed), 0);
    EXPECT_TRUE(listed.empty());
    // The same camera twice keeps one device and its id.
    RVideoDeviceRecord r;
    r.kind = 42;
    r.name = "Hall";
    r.uniqueName = address(cam.port());
    // Still the first id, 100, after four refusals: a refused device uses none up.
    EXPECT_EQ(devices.addVideoDevice(r), 100);
    r.name = "Hall again";
    // The second add finds the camera already there and returns its id, but takes over the new
    // name, as the listing below shows.
    EXPECT_EQ(devices.addVideoDevice(r), 100);
    devices.getVideoDevices(listed);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front().name, "Hall again");
    EXPECT_EQ(listed.front().uniqueName.find("objects-pw"), std::string::npos);
}

TEST(NetCameraFactory, OwnsItsBrokersAndListsTheDevices)
{
    RNetCameraStandIn cam(cameraOn());
    ASSERT_TRUE(cam.start());
    RNetCameraDevices devices(5000);
    for (const char *name : {"a", "b"}) {
        RVideoDeviceRecord r;
        r.kind = 42;
        r.name = name;
        r.uniqueName = address(cam.port());
        devices.addVideoDevice(r);
    }
    RVideoDeviceRecord other;
    other.kind = 42;
    other.name = "c";
    RNetCameraStandIn cam2(cameraOn());
    ASSERT_TRUE(cam2.start());
    other.uniqueName = address(cam2.port());
    ASSERT_EQ(devices.addVideoDevice(other), 101);

    RCameraFactoryNet factory(&devices);
    Zq::RCameraBroker *one = factory.createCamera("one", 42);
    Zq::RCameraBroker *two = factory.createCamera("two", 0);
    EXPECT_EQ(factory.cameraCount(), 2u);
    EXPECT_TRUE(factory.destroyCamera(one));
    // `one` is already deleted here, so the factory may only compare the pointer with those it
    // holds and must not look through it.
    EXPECT_FALSE(factory.destroyCamera(one)) << "deleted once";
    RCameraNet foreign("x", nullptr);
    // `foreign` lives on the stack. Were the factory to delete a broker it didn't create, the
    // program would be freeing memory that never came from new.
    EXPECT_FALSE(factory.destroyCamera(&foreign)) << "not this factory's";
    EXPECT_FALSE(factory.destroyCamera(nullptr));
    EXPECT_EQ(factory.cameraCount(), 1u);
    (void)two; // deleted by the factory

    Zq::RCameraInfoBroker *info = factory.cameraInfo();
    EXPECT_EQ(info, factory.cameraInfo()) << "one information object";
    // `info` is used again on the next line, so the test depends on this call leaving the object
    // alive although it answers true.
    EXPECT_TRUE(factory.destroyCameraInfo(info));
    const std::list<std::string> texts = info->r_availableCameras();
    // The list holds one JSON text with all devices in it, not one text per device.
    ASSERT_EQ(texts.size(), 1u);
    slothjson::RDevices_t list;
    ASSERT_TRUE(slothjson::load_from_string(texts.front(), list));
    ASSERT_EQ(list.devices.size(), 2u);
    // Priorities follow the position in the list: the first device gets 3, the second 4.
    EXPECT_EQ(list.devices.front().options.pri, 3) << "priorities start at 3";
    EXPECT_EQ(list.devices.back().options.pri, 4);
    EXPECT_EQ(list.devices.front().options.name, "b");
    EXPECT_EQ(list.devices.front().options.state, 1);
    EXPECT_EQ(list.devices.back().options.id, 101);

    // Without a device manager there is still exactly one text, and it parses to an empty list, so
    // a reader needs no special case.
    RCameraInfoNet none(nullptr);
    const std::list<std::string> nothing = none.r_availableCameras();
    ASSERT_EQ(nothing.size(), 1u);
    slothjson::RDevices_t empty;
    EXPECT_TRUE(slothjson::load_from_string(nothing.front(), empty)) << nothing.front();
    EXPECT_TRUE(empty.devices.empty());
}

// A camera object that records what reaches its four operations.
class RecordingCamera : public RRtcCamera
{
public:
    RecordingCamera(Zq::RCameraFactory *factory)
        : RRtcCamera(nullptr, factory, 42)
    {}
    // Detaches while `seen` and the overrides still exist. Once the base destructor runs, virtual
    // calls no longer reach this class.
    ~RecordingCamera() override { detach(); }
    std::vector<std::string> seen;

protected:
    // One byte of each plane goes into the text, in the order y, u, v, so swapped planes would
    // show up as swapped letters. The pointers are read unchecked and must not be null.
    void frame(int w, int h, unsigned char *y, unsigned char *u, unsigned char *v,
               bool flag) override
    {
        seen.push_back("frame " + std::to_string(w) + "x" + std::to_string(h) + " " +
                       std::string(1, static_cast<char>(*y)) +
                       std::string(1, static_cast<char>(*u)) +
                       std::string(1, static_cast<char>(*v)) + (flag ? " flag" : ""));
    }
    void event(int w, int, void *, int length, unsigned) override
    {
        seen.push_back("event " + std::to_string(w) + " " + std::to_string(length));
    }
    void state(int code) override { seen.push_back("state " + std::to_string(code)); }
    void result(int code, const std::string &text) override
    {
        seen.push_back("result " + std::to_string(code) + " " + text);
    }
};

TEST(CameraObject, EventsReachTheirOperations)
{
    // The factory is declared outside the inner block so that it outlives the camera, whose
    // destruction has to return the broker to it; the count after the block checks that.
    RCameraFactoryNet factory(nullptr);
    {
        RecordingCamera camera(&factory);
        EXPECT_EQ(camera.broker(), nullptr);
        EXPECT_NE(camera.cameraInfo(), nullptr);
        EXPECT_TRUE(camera.mirror());
        EXPECT_TRUE(camera.open("vhd:127.0.0.1:5556"));
        EXPECT_FALSE(camera.open("again")) << "one broker";
        EXPECT_EQ(camera.name(), "vhd:127.0.0.1:5556");
        EXPECT_EQ(factory.cameraCount(), 1u);

        unsigned char y = 'Y', u = 'U', v = 'V', unused = '-';
        // V sits at index 3 and index 2 is not used. The '-' placed there would appear in the
        // recorded text if the wrong plane were taken.
        unsigned char *planes[4] = {&y, &u, &unused, &v};
        // The last argument is the format and decides the path. With 18 the data is read as an
        // array of plane pointers and becomes a frame, with the 1 before it turning into "flag".
        // With 1, on the next line, it becomes an event that carries the length 12 and accepts
        // null data.
        camera.onVideoData(4, 2, planes, 0, 1, 18);
        camera.onVideoData(8, 0, nullptr, 12, 0, 1);
        camera.onVideoData(8, 0, planes, 12, 0, 5); // another format: nothing
        camera.onVideoFrame(2, 2, &y, &u, &v, false);
        camera.onCameraError(7);
        camera.onRegisterResult(3, "{}");
        // Six calls lead to five entries, since format 5 is dropped. Comparing the whole list
        // checks the order as well.
        EXPECT_EQ(camera.seen,
                  (std::vector<std::string>{"frame 4x2 YUV flag", "event 8 12", "frame 2x2 YUV",
                                            "state 7", "result 3 {}"}));
        camera.setMirror(false);
        EXPECT_FALSE(camera.mirror());
        camera.releaseCameraInfo();
        EXPECT_EQ(camera.cameraInfo(), nullptr);
    }
    EXPECT_EQ(factory.cameraCount(), 0u) << "the broker went back to the factory";
    // Without a factory there is nothing to create a broker, so opening fails and no information
    // object exists.
    RecordingCamera without(nullptr);
    EXPECT_FALSE(without.open("x"));
    EXPECT_EQ(without.cameraInfo(), nullptr);
}

TEST(CameraManagerObjects, OneNetworkObjectForEveryAddress)
{
    RCameraManager manager(nullptr);
    // Network cameras of kind 42 share one object. It keeps the name from the first request, and
    // asking with another host returns the same pointer without creating another broker.
    RRtcCamera *first = manager.camera("vhd:admin:pw:10.0.0.1:5556", 42);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->broker(), nullptr);
    EXPECT_EQ(first->name(), "vhd:10.0.0.1:5556") << "no password kept";
    EXPECT_EQ(manager.camera("vhd:10.0.0.1:5556", 42), first);
    EXPECT_EQ(manager.camera("vhd:admin:pw:10.0.0.2:5556", 42), first);
    EXPECT_EQ(manager.netFactory()->cameraCount(), 1u) << "one broker";
    EXPECT_EQ(manager.camera("x", 41), nullptr);

    // Local cameras without the program's factory: objects without broker.
    RRtcCamera *local = manager.camera("usb-1", 43);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->broker(), nullptr);
    EXPECT_EQ(manager.camera("usb-1", 43), local);
    EXPECT_EQ(manager.camera("", 43), local) << "the default";
    RRtcCamera *second = manager.camera("usb-2", 43);
    EXPECT_NE(second, local);
    EXPECT_EQ(manager.camera("", 43), second) << "the newest is the default";
    // Only one object is changed, chosen by the order of the names: "usb-1" sorts before "usb-2".
    // It is not the default, which at this point is the newer "usb-2".
    manager.setMirror(false);
    EXPECT_FALSE(local->mirror()) << "the first by unique name";
    EXPECT_TRUE(second->mirror());
    // The newest object goes first, then the other, then a name that was never added, which must
    // be harmless. `local` and `second` are not used after this.
    manager.removeCamera("usb-2");
    manager.removeCamera("usb-1");
    manager.removeCamera("never");
    RRtcCamera *fresh = manager.camera("", 43);
    ASSERT_NE(fresh, nullptr) << "the last removal leaves a fresh default";

    std::list<std::string> out;
    manager.devices(out, 42);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out.front(), "{\"cameras\":[]}");
    out.clear();
    manager.devices(out, 40);
    ASSERT_EQ(out.size(), 1u);
    slothjson::RDevices_t none;
    EXPECT_TRUE(slothjson::load_from_string(out.front(), none));
    EXPECT_TRUE(none.devices.empty());
}

// What reaches the user interface as decoded pictures.
class Pictures : public RDaveVOCallback
{
public:
    using RDaveVOCallback::onVideoDataRecieved;
    // Records the sizes and the first luma byte only; the chroma pointers are ignored. `y` must
    // point to at least one byte.
    int onVideoDataRecieved(int termId, int source, int flag, unsigned char *y, unsigned char *,
                            unsigned char *, int width, int height) override
    {
        seen.push_back(std::to_string(termId) + "/" + std::to_string(source) + "/" +
                       std::to_string(flag) + " " + std::to_string(width) + "x" +
                       std::to_string(height) + " " + std::string(1, static_cast<char>(*y)));
        return 0;
    }
    std::vector<std::string> seen;
};

// Adds nothing of its own, but its default constructor builds the master control without passing a
// cache.
class BareControl : public RRtcMasterControl
{
};

TEST(LocalCameraObject, FramesBecomeTheOwnSource5000)
{
    BareControl ctrl;
    Pictures pictures;
    ctrl.setDaveVOCallback(&pictures);
    RRtcCameraForQt camera(&ctrl, nullptr);
    EXPECT_EQ(camera.kind(), 43);
    // The buffers fit a 16x8 picture with chroma halved in both directions: 128 bytes of luma and
    // 32 bytes for each of the other planes.
    std::vector<unsigned char> y(16 * 8, 'y'), u(8 * 4, 'u'), v(8 * 4, 'v');
    // The flag is true here and 0 in the plane form below, yet both pictures arrive with 0 in the
    // third field, so it isn't passed on to the interface.
    camera.onVideoFrame(16, 8, y.data(), u.data(), v.data(), true);
    unsigned char *planes[4] = {y.data(), u.data(), nullptr, v.data()};
    camera.onVideoData(16, 8, planes, 0, 0, 18);
    camera.onCameraError(3);                                        // no effect
    camera.onRegisterResult(0, "{}");                               // no effect
    camera.onVideoFrame(0, 8, y.data(), u.data(), v.data(), false); // no picture
    EXPECT_EQ(pictures.seen, (std::vector<std::string>{"5000/0/0 16x8 y", "5000/0/0 16x8 y"}));
    // `pictures` is destroyed before `ctrl`, so the control has to let go of it first.
    ctrl.setDaveVOCallback(nullptr);

    // With no control there is nowhere to deliver the frame. There is no expectation to check; the
    // call only has to return.
    RRtcCameraForQt alone(nullptr, nullptr);
    alone.onVideoFrame(16, 8, y.data(), u.data(), v.data(), false); // nothing to reach
}

} // namespace

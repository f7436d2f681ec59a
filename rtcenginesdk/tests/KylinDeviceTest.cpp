// The video-device manager over the engine's custom device manager: profile numbers, opening
// one device for preview and stream, parameters through the engine, plug reports, and the
// observer taken back from the engine before it goes.

#include "rtcenginesdk/MyVideoCaptureSink.h"
#include "rtcenginesdk/ZQVideoDeviceMgrKylinImp.h"
#include "rtcenginesdk/ZentrolImp.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace VimoroRtc;

namespace {

// The engine's custom device manager at its seam: scripted cameras, a log of the calls.
struct Custom : ZQVideoCustomDeviceMgr
{
    // Logs registering and clearing under different names, so a test can check which came first
    // and which came last.
    void setCallBack(ZQCallBack *cb) override
    {
        callback = cb;
        log.push_back(cb ? "setCallBack" : "setCallBack null");
    }
    // Fills the list whatever `listResult` says, so a scripted failure still hands over the
    // cameras.
    int32_t GetCameraDevices(std::list<ZQCameraDevice> &out) override
    {
        out = cameras;
        return listResult;
    }
    // Fails and records nothing: a manager that opened through this overload instead of the one
    // with a source id would not get the 0 the tests expect.
    int32_t OpenVideoDevice(const ZQCameraOpenParam &) override { return -1; }
    // Records the attempt before returning `openResult`, so `opens` also counts opens scripted to
    // fail.
    int32_t OpenVideoDeviceWithSrcid(const ZQCameraOpenParam &open, int32_t srcid) override
    {
        opens.push_back(open);
        log.push_back("open " + open.camera.uniqueId + " " + std::to_string(srcid));
        return openResult;
    }
    int32_t CloseVideoDevice(const ZQCameraOpenParam &close) override
    {
        log.push_back("close " + close.camera.uniqueId);
        return 0;
    }
    int32_t CloseVideoDevices(const std::list<ZQCameraOpenParam> &) override { return 0; }
    // Entries of successive calls are joined into one flat list, so an index into `changes` counts
    // changed devices, not calls.
    int32_t ChangeVideoDeviceStatus(const std::list<ZQCameraOpenParam> &c) override
    {
        changes.insert(changes.end(), c.begin(), c.end());
        return 0;
    }
    int32_t GetOpenVideoDevices(std::list<ZQCameraOpenParam> &) override { return 0; }
    int32_t RegisterNetCamera(const ZQCameraDevice &) override { return 0; }
    int32_t UnRegisterNetCamera(const ZQCameraDevice &) override { return 0; }
    int32_t UserCtrlCameraPTZ(const ZQCameraPtzParam &) override { return 0; }
    int32_t UserCtrlCameraVideoAttribute(const ZQCameraVideoAttribute &) override { return 0; }
    int32_t ChangeVideoDeviceSignalSource(const ZQCameraDevice &) override { return 0; }
    int32_t EditVideoDeviceSignalSource(const ZQCameraDevice &) override { return 0; }

    // Not owned. The plug test calls through it to play the engine's side.
    ZQCallBack *callback = nullptr;
    std::list<ZQCameraDevice> cameras;
    int32_t listResult = 0, openResult = 0;
    std::vector<ZQCameraOpenParam> opens, changes;
    std::vector<std::string> log;
};

// All texts derive from the id: "a" gives the name "Cam a" and the hardware id "hw-a", so a test
// can tell that the whole record was passed on and not just the id.
ZQCameraDevice camera(const std::string &id)
{
    ZQCameraDevice d;
    d.uniqueId = id;
    d.name = "Cam " + id;
    d.hw_uniqueid = "hw-" + id;
    return d;
}

struct Events : ZQVideoDeviceManager::ZQCallback
{
    void onVideoDeviceStateChanged(ZQVideoDevInfo info, ZQVideoDeviceType,
                                   ZQVideoDeviceState state) override
    {
        // Copies the id into a string of its own; any state other than added is written as " -".
        events.push_back(std::string(info.id) + (state == kZQVideoDeviceAdded ? " +" : " -"));
    }
    std::vector<std::string> events;
};

} // namespace

TEST(KylinDevices, EngineProfileNumbers)
{
    // Profiles 0 to 13 are expected one higher in the engine, as 6 gives 7. 14 maps to 0, and
    // values outside the range, 15 and -1, fall back to 1, the same as profile 0.
    const std::pair<int, int> table[] = {{0, 1}, {6, 7}, {13, 14}, {14, 0}, {15, 1}, {-1, 1}};
    for (auto [sdk, engine] : table)
        EXPECT_EQ(ZQVideoDeviceMgrKylinImp::engineProfileValue(sdk), engine) << sdk;
}

TEST(KylinDevices, OneDeviceForPreviewAndStream)
{
    ZentrolImp sdk;
    Custom custom;
    // Set before the manager is built, because `hasDevices` must be true straight after
    // construction, with no plug report.
    custom.cameras = {camera("a"), camera("b")};
    {
        // Lives in an inner scope so that its destructor has run before the log is checked below;
        // `custom` is declared earlier and outlives it.
        ZQVideoDeviceMgrKylinImp devices(&sdk, &custom);
        EXPECT_TRUE(devices.hasDevices());
        EXPECT_EQ(devices.getCameraController("a"), nullptr);
        // An empty id gives -3, a listed but unopened device -1.
        EXPECT_EQ(devices.muteDevice(""), -3);
        EXPECT_EQ(devices.muteDevice("a"), -1);
        EXPECT_EQ(devices.unmuteDevice("a"), -1);
        EXPECT_EQ(devices.openDevice("", nullptr, kZQProfile640x360, -1), -3);
        EXPECT_EQ(devices.openDevice("zz", nullptr, kZQProfile640x360, -1), -1);
        for (int32_t stream : {32, -2, INT32_MAX, INT32_MIN}) // ids the engine has no slot for
            EXPECT_EQ(devices.openDevice("a", nullptr, kZQProfile640x360, stream), -3) << stream;
        // Since failed attempts are recorded too, an empty list proves the refusals above came
        // before any call to the engine.
        EXPECT_TRUE(custom.opens.empty());

        ASSERT_EQ(devices.startPreview("a", nullptr, kZQProfile7680x4320), 0);
        ASSERT_EQ(custom.opens.size(), 1u);
        // A reference into the vector, read before the next open request; another recorded open
        // could move the elements.
        const ZQCameraOpenParam &open = custom.opens[0];
        EXPECT_TRUE(open.isPreview);
        EXPECT_EQ(open.expectCaptureFps, 30);
        EXPECT_EQ(open.expectCaptureResolution, 14);
        EXPECT_EQ(open.camera.srcid, 0);
        EXPECT_EQ(open.camera.hw_uniqueid, "hw-a"); // the engine's record of the camera
        // The second user asks for a smaller profile but joins the open device as it is: no second
        // open is recorded, and the count of changes below shows no status change either.
        ASSERT_EQ(devices.openDevice("a", nullptr, kZQProfile640x360, 3), 0);
        EXPECT_EQ(custom.opens.size(), 1u); // open already: nothing opened again

        uint8_t on = 1;
        // Parameter 26 takes a single byte and ends up in `isRemoteMirror`; parameter 11 below
        // takes the whole options struct, whose `localMirror` ends up in `ismirror`.
        EXPECT_EQ(devices.setDeviceParameter("a", 26, &on, 1), 0);
        ASSERT_EQ(custom.changes.size(), 1u);
        EXPECT_TRUE(custom.changes[0].isRemoteMirror);
        ZQLocalRenderOptions options;
        options.localMirror = 1;
        EXPECT_EQ(devices.setDeviceParameter("a", 11, &options, sizeof options), 0);
        EXPECT_TRUE(custom.changes[1].ismirror);
        EXPECT_EQ(devices.setDeviceParameter("b", 26, &on, 1), -9); // not open

        EXPECT_EQ(devices.stopPreview("a"), -1); // the stream keeps it open
        EXPECT_TRUE(devices.isOpened("a"));
        // Stream 3 is the last user, so this close really shuts the device; repeating it finds
        // nothing open and gives -1.
        EXPECT_EQ(devices.closeDevice("a", 3), 0);
        EXPECT_FALSE(devices.isOpened("a"));
        EXPECT_EQ(devices.closeDevice("a", 3), -1);
    }
    // Registered at construction, taken back at destruction.
    EXPECT_EQ(custom.log.front(), "setCallBack");
    // Being last also means that no close reaches the engine after the callback is withdrawn.
    EXPECT_EQ(custom.log.back(), "setCallBack null");
    sdk.destroy();
}

TEST(KylinDevices, PlugReportsKeepTheListCurrent)
{
    ZentrolImp sdk;
    Custom custom;
    ZQVideoDeviceMgrKylinImp devices(&sdk, &custom);
    Events events;
    devices.setCallback(&events);
    EXPECT_FALSE(devices.hasDevices());
    // Fatal on failure, since the following lines call through this pointer.
    ASSERT_NE(custom.callback, nullptr);
    ZQCameraDevice a = camera("a");
    // `custom.cameras` stays empty throughout, so the device can only enter the list from the
    // report itself.
    custom.callback->OnCameraChange(ZQ_CAMERA_DEVICE_CHANGE_ADD, a);
    // The repeat is still reported to the observer, but a single removal must empty the list
    // again.
    custom.callback->OnCameraChange(ZQ_CAMERA_DEVICE_CHANGE_ADD, a); // listed once
    EXPECT_TRUE(devices.hasDevices());
    custom.callback->OnCameraChange(7, a); // other codes: nothing
    custom.callback->OnCameraChange(ZQ_CAMERA_DEVICE_CHANGE_REMOVE, a);
    EXPECT_FALSE(devices.hasDevices());
    // Comparing the whole sequence also shows that code 7 raised no event.
    EXPECT_EQ(events.events, (std::vector<std::string>{"a +", "a +", "a -"}));
    sdk.destroy();
}

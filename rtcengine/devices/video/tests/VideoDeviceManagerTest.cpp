// The custom video-device manager over the in-process media SDK: device
// lists of any length, opening and closing with their settings and their
// failures, the open pacing, network cameras and plugged cameras.

#include "rtcengine/devices/video/tests/VideoDeviceFixture.h"

#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/managers/InnerCameraManager.h"
#include "rtcengine/workcentre/FakeMediaEngine.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <thread>

using namespace videotest;
using namespace std::chrono_literals;

namespace {

const std::vector<EmvCameraDevice> kThree = {
    camera(EMV_CAMERA_LOCAL, "USB Cam", "usb-1", 2, 0, 1),
    camera(EMV_CAMERA_RTSP, "door", "rtsp://admin:hunter2@10.0.0.5/live"),
    camera(EMV_CAMERA_VHD, "hall", "vhd://hall"),
};

} // namespace

TEST(VideoDeviceList, ReportsEveryDeviceWithItsKindAndAddressAsTheHardwareId)
{
    LogCapture log;
    Engine e(kThree);
    ASSERT_TRUE(e.ok);
    std::list<ZQCameraDevice> list{ZQCameraDevice()}; // emptied first
    ASSERT_EQ(e.devices->GetCameraDevices(list), 0);
    ASSERT_EQ(list.size(), 3u);
    auto it = list.begin();
    EXPECT_EQ(it->type, kZQCameraLocal);
    EXPECT_EQ(it->name, "USB Cam");
    EXPECT_EQ(it->hw_uniqueid, "hw-usb-1");
    EXPECT_TRUE(it->isSupportSVC);
    ++it;
    EXPECT_EQ(it->type, kZQCameraRtsp);
    EXPECT_EQ(it->hw_uniqueid, it->uniqueId);
    EXPECT_FALSE(it->isSupportSVC);
    ++it;
    EXPECT_EQ(it->type, kZQCameraVhd);
    EXPECT_EQ(it->hw_uniqueid, "vhd://hall");
    // The RTSP address is logged without its user information.
    EXPECT_FALSE(log.contains("hunter2"));
    EXPECT_TRUE(log.contains("rtsp camera name:door  srcid:0  uniqueId:rtsp://***@10.0.0.5/live"));
}

TEST(VideoDeviceList, ListsOfAnyLengthAndAnEmptyOne)
{
    std::vector<EmvCameraDevice> many;
    for (int i = 0; i < 40; ++i)
        many.push_back(
            camera(EMV_CAMERA_LOCAL, "cam" + std::to_string(i), "id" + std::to_string(i)));
    Engine e(many);
    ASSERT_TRUE(e.ok);
    std::list<ZQCameraDevice> list;
    ASSERT_EQ(e.devices->GetCameraDevices(list), 0);
    ASSERT_EQ(list.size(), 40u);
    EXPECT_EQ(list.back().uniqueId, "id39");

    emvarin::setCameraDevices({});
    EXPECT_EQ(e.devices->GetCameraDevices(list), -1);
    EXPECT_TRUE(list.empty());
    emvarin::setCameraDevices(many);
    emvarin::scriptCameraResult("MediaCoreGetCameraDevicesInThisComputer", -7);
    EXPECT_EQ(e.devices->GetCameraDevices(list), -1);
}

TEST(VideoDeviceList, WithoutAScriptedListTheMachinesCamerasAndTheSyntheticSourceAreListed)
{
    emvarin::clearCameraDevices();
    const EmvCameraDevice *items = nullptr;
    int count = 0;
    ASSERT_EQ(MediaCoreGetCameraDevicesInThisComputer(&items, &count), 0);
    ASSERT_GE(count, 1);
    EXPECT_STREQ(items[count - 1].uniqueId, "synthetic:pattern");
}

TEST(VideoDeviceOpen, TheOpenRecordCarriesTheSettingsAndTheCameraIsBooked)
{
    Engine e(kThree);
    ASSERT_TRUE(e.ok);
    ZQCameraOpenParam p = openParam("USB Cam", "usb-1", 3);
    p.isPreview = true;
    p.expectCaptureResolution = 10;
    p.expectCaptureFps = 30;
    p.rotation = 90;
    p.ismirror = true;
    p.isRemoteMirror = true;
    ASSERT_EQ(e.devices->OpenVideoDevice(p), 0);
    const std::vector<EmvCameraOpen> rec = emvarin::lastCameraRecords();
    ASSERT_EQ(rec.size(), 1u);
    EXPECT_EQ(rec[0].info.kind, EMV_CAMERA_LOCAL);
    EXPECT_EQ(rec[0].info.srcid, 3);
    EXPECT_STREQ(rec[0].info.name, "USB Cam");
    EXPECT_STREQ(rec[0].info.hwUniqueId, "hw-usb-1");
    EXPECT_EQ(rec[0].preview, 1);
    EXPECT_EQ(rec[0].fps, 30);
    EXPECT_EQ(rec[0].width, 1280);
    EXPECT_EQ(rec[0].height, 720);
    EXPECT_EQ(rec[0].rotation, 90);
    EXPECT_EQ(rec[0].mirror, 1);
    EXPECT_EQ(rec[0].remoteMirror, 0) << "a local camera is opened without remote mirror";
    EXPECT_TRUE(e.wc->GetCameraManager()->FindSrcidInOpenDevices(3));
    ZQCameraOpenParam door =
        openParam("door", "rtsp://admin:hunter2@10.0.0.5/live", 1, kZQCameraRtsp);
    door.isRemoteMirror = true;
    ASSERT_EQ(e.devices->OpenVideoDevice(door), 0);
    EXPECT_EQ(emvarin::lastCameraRecords().at(0).info.kind, EMV_CAMERA_RTSP);
    EXPECT_EQ(emvarin::lastCameraRecords().at(0).remoteMirror, 0) << "as for a camera";
    ASSERT_EQ(e.devices->CloseVideoDevice(door), 0);

    // The same unique id again, under any name: -4 and no media call.
    emvarin::clearCalls();
    ZQCameraOpenParam again = openParam("Other", "usb-1", 4);
    EXPECT_EQ(e.devices->OpenVideoDevice(again), -4);
    EXPECT_TRUE(emvarin::callsNamed("MediaCoreOpenVideoDevice").empty());

    std::list<ZQCameraOpenParam> opens;
    ASSERT_EQ(e.devices->GetOpenVideoDevices(opens), 0);
    ASSERT_EQ(e.devices->GetOpenVideoDevices(opens), 0);
    ASSERT_EQ(opens.size(), 2u) << "appended to, never emptied";
    EXPECT_EQ(opens.front().expectCaptureFps, 30);
}

TEST(VideoDeviceOpen, ProfileNumbersGiveTheirCaptureSizes)
{
    const struct
    {
        int profile, width, height;
    } rows[] = {{0, 0, 0},        {1, 180, 90},     {7, 640, 360},    {8, 846, 480},
                {11, 1920, 1080}, {12, 1920, 1080}, {13, 3840, 2160}, {14, 3840, 2160},
                {15, 0, 0},       {-1, 0, 0}};
    Engine e(kThree);
    ASSERT_TRUE(e.ok);
    for (const auto &r : rows) {
        ZQCameraOpenParam p = openParam("USB Cam", "usb-1");
        p.expectCaptureResolution = r.profile;
        ASSERT_EQ(e.devices->OpenVideoDevice(p), 0) << r.profile;
        const EmvCameraOpen rec = emvarin::lastCameraRecords().at(0);
        EXPECT_EQ(rec.width, r.width) << r.profile;
        EXPECT_EQ(rec.height, r.height) << r.profile;
        ASSERT_EQ(e.devices->CloseVideoDevice(p), 0);
    }
}

TEST(VideoDeviceOpen, RefusalsComeBeforeAnyMediaCall)
{
    Engine e({camera(EMV_CAMERA_LOCAL, "cam", "c1"), camera(EMV_CAMERA_VIRTUAL, "virt", "v1")});
    ASSERT_TRUE(e.ok);
    auto with = [](std::function<void(ZQCameraOpenParam &)> edit) {
        ZQCameraOpenParam p = openParam("cam", "c1", 2);
        edit(p);
        return p;
    };
    ZQSignalSource hdmi, sdi;
    sdi.type = 0;
    const struct
    {
        const char *what;
        ZQCameraOpenParam p;
        bool withSrcid;
        int want;
    } rows[] = {
        {"empty unique id", with([](auto &p) { p.camera.uniqueId.clear(); }), false, 0},
        {"empty name", with([](auto &p) { p.camera.name.clear(); }), false, 0},
        {"empty hardware id", with([](auto &p) { p.camera.hw_uniqueid.clear(); }), false, 0},
        {"id longer than its field",
         with([](auto &p) { p.camera.uniqueId = std::string(256, 'x'); }), false, 0},
        {"name longer than its field", with([](auto &p) { p.camera.name = std::string(128, 'n'); }),
         false, 0},
        {"rotation 45", with([](auto &p) { p.rotation = 45; }), false, 0},
        {"wanted source id differs", with([](auto &) {}), true, 7},
        {"virtual camera without a source id",
         with([](auto &p) { p.camera.type = kZQCameraVirtual; }), false, 0},
        {"unknown type", with([](auto &p) { p.camera.type = 45; }), false, 0},
        {"card without a source", with([](auto &p) { p.camera.type = kZQCameraCaptureCard; }),
         false, 0},
        {"card with two sources", with([&](auto &p) {
             p.camera.type = kZQCameraCaptureCard;
             p.camera.signalSources = {hdmi, sdi};
         }),
         true, 2},
    };
    emvarin::clearCalls();
    for (const auto &r : rows) {
        const int rc = r.withSrcid ? e.devices->OpenVideoDeviceWithSrcid(r.p, r.want)
                                   : e.devices->OpenVideoDevice(r.p);
        EXPECT_EQ(rc, -3) << r.what;
    }
    EXPECT_TRUE(emvarin::callsNamed("MediaCoreOpenVideoDevice").empty());
    EXPECT_TRUE(emvarin::callsNamed("MediaCoreOpenVideoDeviceWithSrcid").empty());
    std::list<ZQCameraOpenParam> opens;
    EXPECT_EQ(e.devices->GetOpenVideoDevices(opens), -3) << "nothing is open";

    // A virtual camera opens with its source id, as kind 4.
    ZQCameraOpenParam v = openParam("virt", "v1", 9, kZQCameraVirtual);
    ASSERT_EQ(e.devices->OpenVideoDeviceWithSrcid(v, 9), 0);
    EXPECT_EQ(emvarin::lastCameraRecords().at(0).info.kind, EMV_CAMERA_VIRTUAL);
    EXPECT_EQ(emvarin::openCameras().at(0).info.srcid, 9);
}

TEST(VideoDeviceOpen, AMediaRefusalLeavesNothingBooked)
{
    Engine e(kThree);
    ASSERT_TRUE(e.ok);
    emvarin::scriptCameraResult("MediaCoreOpenVideoDevice", -5);
    ZQCameraOpenParam p = openParam("USB Cam", "usb-1", 3);
    EXPECT_EQ(e.devices->OpenVideoDevice(p), -1);
    std::list<ZQCameraOpenParam> opens;
    EXPECT_EQ(e.devices->GetOpenVideoDevices(opens), -3);
    EXPECT_FALSE(e.wc->GetCameraManager()->FindSrcidInOpenDevices(3));
    EXPECT_EQ(e.devices->OpenVideoDevice(p), 0) << "and a second try opens it";
}

TEST(VideoDeviceClose, ClosingMatchesNameAndIdAndAFailedCloseKeepsTheDevice)
{
    Engine e(kThree);
    ASSERT_TRUE(e.ok);
    ZQCameraOpenParam p = openParam("USB Cam", "usb-1", 3);
    ASSERT_EQ(e.devices->OpenVideoDevice(p), 0);
    ZQCameraOpenParam renamed = p;
    renamed.camera.name = "Other";
    EXPECT_EQ(e.devices->CloseVideoDevice(renamed), -3);
    ZQCameraOpenParam empty = p;
    empty.camera.name.clear();
    EXPECT_EQ(e.devices->CloseVideoDevice(empty), -3);

    emvarin::scriptCameraResult("MediaCoreCloseVideoDevice", -2);
    EXPECT_EQ(e.devices->CloseVideoDevice(p), -1) << "a failed close is reported";
    std::list<ZQCameraOpenParam> opens;
    EXPECT_EQ(e.devices->GetOpenVideoDevices(opens), 0);
    EXPECT_EQ(opens.size(), 1u) << "and the device stays booked as the SDK keeps it open";
    EXPECT_TRUE(e.wc->GetCameraManager()->FindSrcidInOpenDevices(3));

    ASSERT_EQ(e.devices->CloseVideoDevice(p), 0);
    const EmvCameraOpen rec = emvarin::lastCameraRecords().at(0);
    EXPECT_EQ(rec.info.srcid, 3);
    EXPECT_STREQ(rec.info.uniqueId, "usb-1");
    EXPECT_STREQ(rec.info.name, "") << "a close names the device by its id only";
    EXPECT_TRUE(emvarin::openCameras().empty());
    EXPECT_FALSE(e.wc->GetCameraManager()->FindSrcidInOpenDevices(3));
}

TEST(VideoDeviceClose, ClosingSeveralChecksEveryEntryFirst)
{
    std::vector<EmvCameraDevice> cams;
    for (int i = 0; i < 11; ++i)
        cams.push_back(camera(EMV_CAMERA_LOCAL, "c" + std::to_string(i), "u" + std::to_string(i)));
    Engine e(cams);
    ASSERT_TRUE(e.ok);
    std::list<ZQCameraOpenParam> all;
    for (int i = 0; i < 11; ++i) {
        all.push_back(openParam("c" + std::to_string(i), "u" + std::to_string(i), i));
        ASSERT_EQ(e.devices->OpenVideoDevice(all.back()), 0);
    }
    EXPECT_EQ(e.devices->CloseVideoDevices({}), -3);
    EXPECT_EQ(e.devices->CloseVideoDevices(all), -3) << "more than 10";
    EXPECT_EQ(e.devices->ChangeVideoDeviceStatus(all), -3) << "more than 10";

    std::list<ZQCameraOpenParam> two(all.begin(), std::next(all.begin(), 2));
    two.back().camera.name.clear();
    EXPECT_EQ(e.devices->CloseVideoDevices(two), -3);
    std::list<ZQCameraOpenParam> opens;
    e.devices->GetOpenVideoDevices(opens);
    EXPECT_EQ(opens.size(), 11u) << "a refused list closes none of its devices";

    two.back().camera.name = "c1";
    emvarin::scriptCameraResult("MediaCoreCloseVideoDevices", -1);
    EXPECT_EQ(e.devices->CloseVideoDevices(two), -1);
    opens.clear();
    e.devices->GetOpenVideoDevices(opens);
    EXPECT_EQ(opens.size(), 11u);

    EXPECT_EQ(e.devices->CloseVideoDevices(two), 0);
    opens.clear();
    e.devices->GetOpenVideoDevices(opens);
    EXPECT_EQ(opens.size(), 9u);
    EXPECT_EQ(emvarin::lastCameraRecords().size(), 2u);
    EXPECT_FALSE(e.wc->GetCameraManager()->FindSrcidInOpenDevices(0));
    EXPECT_TRUE(e.wc->GetCameraManager()->FindSrcidInOpenDevices(2));
}

TEST(VideoDeviceStatus, ChangesReplaceTheBookedSettingsOnlyWhenTheSdkTakesThem)
{
    Engine e(kThree);
    ASSERT_TRUE(e.ok);
    ZQCameraOpenParam p = openParam("USB Cam", "usb-1", 3);
    ASSERT_EQ(e.devices->OpenVideoDevice(p), 0);
    ZQCameraOpenParam changed = p;
    changed.expectCaptureFps = 15;
    changed.expectCaptureResolution = 9;
    ZQCameraOpenParam stranger = openParam("hall", "vhd://hall");
    EXPECT_EQ(e.devices->ChangeVideoDeviceStatus({changed, stranger}), -3);
    EXPECT_EQ(e.devices->ChangeVideoDeviceStatus({}), -3);

    emvarin::scriptCameraResult("MediaCoreChangeVideoDeviceStatus", -1);
    EXPECT_EQ(e.devices->ChangeVideoDeviceStatus({changed}), -1);
    std::list<ZQCameraOpenParam> opens;
    e.devices->GetOpenVideoDevices(opens);
    EXPECT_EQ(opens.front().expectCaptureFps, 25);

    ASSERT_EQ(e.devices->ChangeVideoDeviceStatus({changed}), 0);
    opens.clear();
    e.devices->GetOpenVideoDevices(opens);
    EXPECT_EQ(opens.front().expectCaptureFps, 15);
    EXPECT_EQ(emvarin::openCameras().at(0).width, 960);
}

TEST(VideoDevicePacing, ASecondOpenWithin180MillisecondsWaitsOutTheRest)
{
    LogCapture log;
    Engine e(kThree);
    ASSERT_TRUE(e.ok);
    int64_t now = 1000;
    std::vector<int> slept;
    e.devices->SetClock([&] { return now; }, [&](int ms) { slept.push_back(ms); });
    ASSERT_EQ(e.devices->OpenVideoDevice(openParam("USB Cam", "usb-1")), 0);
    now = 1050;
    ZQCameraOpenParam door =
        openParam("door", "rtsp://admin:hunter2@10.0.0.5/live", 1, kZQCameraRtsp);
    ASSERT_EQ(e.devices->OpenVideoDevice(door), 0);
    EXPECT_EQ(slept, std::vector<int>{130});
    EXPECT_TRUE(log.contains("Camera open or close operate time = 50"));
    now = 1250;
    ASSERT_EQ(e.devices->CloseVideoDevice(door), 0);
    EXPECT_EQ(slept, std::vector<int>{130}) << "200 ms later nothing waits";
}

TEST(NetCamera, RegistrationOnlyBeforeAConferenceAndEveryRefusalIsReported)
{
    LogCapture log;
    Engine e(kThree);
    ASSERT_TRUE(e.ok);
    ZQCameraDevice rtsp;
    rtsp.type = kZQCameraRtsp;
    rtsp.name = "gate";
    rtsp.uniqueId = "rtsp://user:pa55word@10.1.1.1:554/s";
    ASSERT_EQ(e.wc->GetEngStatus(), GSTATUS_READY);
    EXPECT_EQ(e.devices->RegisterNetCamera(rtsp), 0);
    EXPECT_EQ(emvarin::registeredNetCameras().size(), 1u);
    EXPECT_EQ(e.devices->RegisterNetCamera(rtsp), -1) << "-200: registered already";
    emvarin::scriptCameraResult("RegisterNetCamera", -9);
    ZQCameraDevice other = rtsp;
    other.uniqueId = "rtsp://10.1.1.2/s";
    EXPECT_EQ(e.devices->RegisterNetCamera(other), -1) << "any refusal is a refusal";

    std::list<ZQCameraDevice> list;
    ASSERT_EQ(e.devices->GetCameraDevices(list), 0);
    EXPECT_EQ(list.size(), 4u) << "a registered camera is listed";
    EXPECT_EQ(list.back().type, kZQCameraRtsp);

    ZQCameraDevice local = rtsp;
    local.type = kZQCameraLocal;
    EXPECT_EQ(e.devices->RegisterNetCamera(local), -3);
    EXPECT_EQ(e.devices->UnRegisterNetCamera(local), -3);
    ZQCameraDevice noId = rtsp;
    noId.uniqueId.clear();
    EXPECT_EQ(e.devices->RegisterNetCamera(noId), -3);
    ZQCameraDevice virt = rtsp;
    virt.type = kZQCameraVirtual;
    EXPECT_EQ(e.devices->RegisterNetCamera(virt), -3);
    EXPECT_EQ(e.devices->UnRegisterNetCamera(virt), -1) << "no call, -1";

    e.wc->SetEngStatus(GSTATUS_JOINING);
    EXPECT_EQ(e.devices->RegisterNetCamera(other), -3);
    EXPECT_EQ(e.devices->UnRegisterNetCamera(rtsp), -1);
    e.wc->SetEngStatus(GSTATUS_INCONF);
    EXPECT_EQ(e.devices->UnRegisterNetCamera(rtsp), -3);
    e.wc->SetEngStatus(GSTATUS_READY);
    EXPECT_EQ(e.devices->UnRegisterNetCamera(rtsp), 0);
    EXPECT_EQ(e.devices->UnRegisterNetCamera(rtsp), -1) << "not registered any more";
    EXPECT_TRUE(emvarin::registeredNetCameras().empty());

    EXPECT_TRUE(log.contains("register a rtsp camera: rtsp://***@10.1.1.1:554/s"));
    EXPECT_FALSE(log.contains("pa55word"));
}

TEST(NetCamera, LoggedAddressesLoseTheirUserInformation)
{
    const struct
    {
        const char *in, *out;
    } rows[] = {{"rtsp://u:p@h/x", "rtsp://***@h/x"},
                {"rtsp://u@h:554", "rtsp://***@h:554"},
                {"rtsp://h/p@q", "rtsp://h/p@q"},
                {"rtsp://admin:pa/ss@10.0.0.9/live", "rtsp://***@10.0.0.9/live"},
                {"vhd://hall", "vhd://hall"},
                {"u:p@h", "***@h"},
                {"", ""}};
    for (const auto &r : rows)
        EXPECT_EQ(ZQVideoCustomDeviceMgrImp::LoggedAddress(r.in), r.out) << r.in;
}

namespace {

class PlugJournal : public ZQVideoCustomDeviceMgr::ZQCallBack
{
public:
    void OnCameraChange(int32_t type, ZQCameraDevice &d) override
    {
        std::lock_guard<std::mutex> g(m);
        seen.push_back(std::to_string(type) + ":" + std::to_string(d.type) + ":" + d.name);
        cv.notify_all();
    }
    bool waitFor(size_t n)
    {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, 10s, [&] { return seen.size() >= n; });
    }
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::string> seen;
};

} // namespace

TEST(CameraPlug, PluggedAndRemovedCamerasReachTheCallbackOnTheMediaThread)
{
    Engine e(kThree);
    ASSERT_TRUE(e.ok);
    PlugJournal journal;
    // A callback registered and taken back again hears nothing.
    e.devices->setCallBack(&journal);
    e.devices->setCallBack(nullptr);
    EXPECT_EQ(e.devices->getCallBack(), nullptr);
    emvarin::plugCamera(camera(EMV_CAMERA_LOCAL, "early", "e1"));
    ASSERT_TRUE(emvarin::drain(5s));
    EXPECT_TRUE(journal.seen.empty()) << "no callback registered";

    e.devices->setCallBack(&journal);
    EXPECT_EQ(e.devices->getCallBack(), &journal);
    emvarin::plugCamera(camera(EMV_CAMERA_LOCAL, "new cam", "n1", 4));
    emvarin::unplugCamera("usb-1");
    emvarin::injectCameraPlug(11, camera(EMV_CAMERA_VHD, "hall", "vhd://hall"));
    emvarin::injectCameraPlug(12, camera(EMV_CAMERA_VHD, "hall", "vhd://hall"));
    emvarin::injectCameraPlug(7, camera(EMV_CAMERA_LOCAL, "odd", "o1"));
    ASSERT_TRUE(journal.waitFor(4));
    ASSERT_TRUE(emvarin::drain(5s));
    {
        std::lock_guard<std::mutex> g(journal.m);
        EXPECT_EQ(journal.seen, (std::vector<std::string>{"0:40:new cam", "1:40:USB Cam",
                                                          "3:42:hall", "2:42:hall"}));
    }
    std::list<ZQCameraDevice> list;
    ASSERT_EQ(e.devices->GetCameraDevices(list), 0);
    std::vector<std::string> names;
    for (const auto &d : list)
        names.push_back(d.name);
    EXPECT_EQ(names, (std::vector<std::string>{"door", "hall", "early", "new cam"}));
    e.devices->setCallBack(nullptr);
}

TEST(CameraPlug, ANetworkCameraThatConnectsIsLoggedWithoutItsUserInformation)
{
    LogCapture log;
    Engine e(kThree);
    ASSERT_TRUE(e.ok);
    PlugJournal journal;
    e.devices->setCallBack(&journal);
    const EmvCameraDevice hall =
        camera(EMV_CAMERA_VHD, "hall", "vhd://admin:s3cret@10.0.0.9/ch1", 0, 4);
    emvarin::injectCameraPlug(11, hall);
    emvarin::injectCameraPlug(12, hall);
    ASSERT_TRUE(journal.waitFor(2));
    ASSERT_TRUE(emvarin::drain(5s));
    e.devices->setCallBack(nullptr);
    EXPECT_TRUE(
        log.contains("connect vhd  camera name:hall,srcid:4,uniqueId:vhd://***@10.0.0.9/ch1"));
    EXPECT_TRUE(log.contains("disconnect vhd camera name:hall"));
    EXPECT_FALSE(log.contains("s3cret"));
    EXPECT_FALSE(log.contains("admin"));
}

namespace {

// Destroys the engine on the worker thread, as an application does from an
// engine callback, then keeps the worker (and so the engine) until let go.
class DestroyOnTheWorker : public ZQJobBase
{
public:
    DestroyOnTheWorker(ShareWorkCenter *wc, ZQEngine *engine)
        : ZQJobBase(wc)
        , engine_(engine)
    {}
    int Execute() override
    {
        engine_->destroy();
        std::unique_lock<std::mutex> lock(m);
        destroyed = true;
        cv.notify_all();
        cv.wait_for(lock, 10s, [&] { return letGo; });
        return 0;
    }
    static std::mutex m;
    static std::condition_variable cv;
    static bool destroyed, letGo;

private:
    ZQEngine *engine_;
};
std::mutex DestroyOnTheWorker::m;
std::condition_variable DestroyOnTheWorker::cv;
bool DestroyOnTheWorker::destroyed = false;
bool DestroyOnTheWorker::letGo = false;

} // namespace

TEST(CameraPlug, NoCallbackAfterTheEngineWasDestroyedOnItsWorker)
{
    Engine e(kThree);
    ASSERT_TRUE(e.ok);
    PlugJournal journal;
    e.devices->setCallBack(&journal);
    const int live = ZQEngineImp::LiveEngines();
    DestroyOnTheWorker::destroyed = DestroyOnTheWorker::letGo = false;
    e.wc->PostUserJob(new DestroyOnTheWorker(e.wc, e.engine), true);
    {
        std::unique_lock<std::mutex> lock(DestroyOnTheWorker::m);
        ASSERT_TRUE(DestroyOnTheWorker::cv.wait_for(lock, 10s,
                                                    [] { return DestroyOnTheWorker::destroyed; }));
    }
    // destroy has returned: the application may delete its callbacks now,
    // while the engine waits for its worker to be freed.
    emvarin::plugCamera(camera(EMV_CAMERA_LOCAL, "late", "l1"));
    ASSERT_TRUE(emvarin::drain(5s));
    {
        std::lock_guard<std::mutex> g(journal.m);
        EXPECT_TRUE(journal.seen.empty()) << "a plug event reached a callback after destroy";
    }
    {
        std::lock_guard<std::mutex> lock(DestroyOnTheWorker::m);
        DestroyOnTheWorker::letGo = true;
        DestroyOnTheWorker::cv.notify_all();
    }
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (ZQEngineImp::LiveEngines() >= live && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    EXPECT_EQ(ZQEngineImp::LiveEngines(), live - 1);
    e.engine = nullptr;
}

TEST(VideoDeviceThreads, CallersOnSeveralThreadsAndPlugEventsShareTheBooks)
{
    std::vector<EmvCameraDevice> cams;
    for (int i = 0; i < 4; ++i)
        cams.push_back(camera(EMV_CAMERA_LOCAL, "c" + std::to_string(i), "u" + std::to_string(i)));
    Engine e(cams);
    ASSERT_TRUE(e.ok);
    PlugJournal journal;
    e.devices->setCallBack(&journal);
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            const ZQCameraOpenParam p =
                openParam("c" + std::to_string(t), "u" + std::to_string(t), t);
            for (int i = 0; i < 50; ++i) {
                std::list<ZQCameraDevice> list;
                std::list<ZQCameraOpenParam> opens;
                failures += e.devices->OpenVideoDevice(p) != 0;
                e.devices->GetOpenVideoDevices(opens);
                failures += e.devices->GetCameraDevices(list) != 0;
                failures += e.devices->CloseVideoDevice(p) != 0;
            }
        });
    }
    for (int i = 0; i < 20; ++i)
        emvarin::injectCameraPlug(i % 2 ? 3 : 1, camera(EMV_CAMERA_LOCAL, "hot", "h"));
    for (auto &t : threads)
        t.join();
    ASSERT_TRUE(journal.waitFor(20));
    EXPECT_EQ(failures, 0);
    std::list<ZQCameraOpenParam> opens;
    EXPECT_EQ(e.devices->GetOpenVideoDevices(opens), -3) << "every device closed again";
    e.devices->setCallBack(nullptr);
    ASSERT_TRUE(emvarin::drain(5s));
}

// A signalling-only run has no cameras: the fake lists none and every camera
// operation succeeds without reaching the SDK; a list asked for into nothing is
// refused rather than written through a null pointer.
TEST(FakeMediaCameras, ListsNoCameraAndAnswersEveryCameraOperationWithSuccess)
{
    FakeMediaEngine fake;
    const EmvCameraDevice sentinel{};
    const EmvCameraDevice *items = &sentinel;
    int count = -1;
    EXPECT_EQ(fake.MediaGetCameraDevicesInThisComputer(nullptr, &count), -1);
    EXPECT_EQ(fake.MediaGetCameraDevicesInThisComputer(&items, nullptr), -1);
    ASSERT_EQ(fake.MediaGetCameraDevicesInThisComputer(&items, &count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(items, nullptr);
    EmvCameraDevice d{};
    EmvCameraOpen open{};
    EmvPtzCommand ptz{};
    EXPECT_EQ(fake.MediaRegisterNetCamera(&d), 0);
    EXPECT_EQ(fake.MediaUnRegisterNetCamera(&d), 0);
    EXPECT_EQ(fake.MediaUserCtrlCameraPTZ(&ptz), 0);
    EXPECT_EQ(fake.MediaOpenVideoDevice(&open), 0);
    EXPECT_EQ(fake.MediaOpenVideoDeviceWithSrcid(&open, 2), 0);
    EXPECT_EQ(fake.MediaCloseVideoDevice(&open), 0);
    EXPECT_EQ(fake.MediaCloseVideoDevices(&open, 1), 0);
    EXPECT_EQ(fake.MediaChangeVideoDeviceStatus(&open, 1), 0);
    EXPECT_EQ(fake.MediaCtrlVideoDeviceRotationOrMirror(&d, 90, 1, 0), 0);
}

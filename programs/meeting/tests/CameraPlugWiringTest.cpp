// A camera plugged in and one pulled out while Jolvern, set up as main()
// sets it up, is in a loopback meeting: the capture layer's camera list
// changes, the library notices it on its own device round and reports it,
// and the meeting interface follows (the camera menu closes, the settings'
// camera list is built again, the preview of a pulled camera ends).
#include "meetingui/presenters/RMeetingPresenters.h"
#include "meetingui/presenters/RVideoBusiness.h"
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "meetingui/settings/RVideoDeviceMenu.h"
#include "meetingui/settings/SystemSettingVideoSetting.h"
#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/videocapture/GalmerinSyntheticCameras.h"
#include "programs/meeting/tests/JoinedMeeting.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RVideoDeviceConfig.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace meetingtest;

namespace {

constexpr int kWait = 30000;

QStringList listed(QComboBox *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->itemText(i);
    return names;
}

// The capture layer's cameras are the test's for its span.
struct ScriptedCameras
{
    ScriptedCameras() { set(false); }
    ~ScriptedCameras() { galmerinmodule::GalmerinSyntheticCameras::reset(); }
    void set(bool withPlugged)
    {
        std::vector<galmerinmodule::SyntheticCamera> cameras{kDesk};
        if (withPlugged)
            cameras.push_back(kPlugged);
        galmerinmodule::GalmerinSyntheticCameras::set(cameras);
    }
    void set(const std::vector<galmerinmodule::SyntheticCamera> &cameras)
    {
        galmerinmodule::GalmerinSyntheticCameras::set(cameras);
    }
    const galmerinmodule::SyntheticCamera kDesk{"cam-desk", "Desk camera"};
    const galmerinmodule::SyntheticCamera kPlugged{"cam-usb", "Plugged camera"};
};

// The camera the engine captures the meeting's video from.
std::string capturedCamera()
{
    Zq::RRtc::RRazUvodaComponent *video = Zq::RRtc::RRtcPluginMgr::instance()->getVideoComponet();
    std::string id;
    if (video)
        video->getCaptureDevice(0, id);
    return id;
}

// The running-status notices about the own camera the call server heard.
std::vector<std::string> cameraNotices()
{
    std::vector<std::string> notices;
    if (IFOSTREL::LoopbackFostrel *server = IFOSTREL::LoopbackFostrel::newest())
        for (const IFOSTREL::LoopbackCommand &c : server->commands())
            if (c.name == "RunningStatusNotify" && c.num("status_id") == 4)
                notices.push_back(std::to_string(c.num("status_sub_id")) + " " + c.str("status"));
    return notices;
}

} // namespace

// The meeting's camera follows the cameras plugged in and pulled out: the
// one in use pulled while another is there, the meeting captures from the
// other, closed until the user opens it; the last one pulled leaves the
// meeting without a camera, and the room hears it; one plugged in then is
// taken, closed, and the room hears that a camera is there again.
TEST(MeetingCameraPlug, TheMeetingsCameraFollowsTheCamerasPluggedAndPulled)
{
    ScriptedCameras cameras;
    cameras.set(true);
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    Zq::RRtc::RRazUvodaComponent *video = Zq::RRtc::RRtcPluginMgr::instance()->getVideoComponet();
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return capturedCamera() == "cam-desk"; }, kWait))
        << "the meeting captured from " << capturedCamera();
    // The user's camera is on.
    ASSERT_EQ(video->unmuteVideo(0), 0);
    ASSERT_TRUE(video->videoStarted(0));
    IFOSTREL::LoopbackFostrel::newest()->clearCommands();

    cameras.set({cameras.kPlugged});
    EXPECT_TRUE(QTest::qWaitFor([] { return capturedCamera() == "cam-usb"; }, kWait))
        << "the meeting still captures from " << capturedCamera();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !video->videoStarted(0); }, kWait))
        << "the camera taken over was opened without the user";

    cameras.set(std::vector<galmerinmodule::SyntheticCamera>{});
    EXPECT_TRUE(QTest::qWaitFor([] { return cameraNotices().size() == 1; }, kWait));
    EXPECT_EQ(cameraNotices(), std::vector<std::string>{"0 unExist"});
    EXPECT_EQ(capturedCamera(), "");

    cameras.set({cameras.kDesk});
    EXPECT_TRUE(QTest::qWaitFor([] { return capturedCamera() == "cam-desk"; }, kWait))
        << "the plugged camera was never taken";
    EXPECT_TRUE(QTest::qWaitFor([] { return cameraNotices().size() == 2; }, kWait));
    EXPECT_EQ(cameraNotices(), (std::vector<std::string>{"0 unExist", "1 Exist"}));
    EXPECT_FALSE(video->videoStarted(0));
}

// The camera the settings name for the meeting, plugged in while another is
// captured, is taken back: it sends as the one it replaced did, unless it
// was left closed, when it comes back closed.
TEST(MeetingCameraPlug, TheSettingsCameraPluggedInIsTakenBackInTheStateItWasLeft)
{
    struct Case
    {
        const char *what;
        int leftState; // the camera's kept state: 0 none, 2 closed
        bool sends;
    };
    for (const Case &c : {Case{"kept open", 0, true}, Case{"left closed", 2, false}}) {
        SCOPED_TRACE(c.what);
        ScriptedCameras cameras;
        // The settings' camera is the test's for its span.
        struct SettingsCamera
        {
            ~SettingsCamera()
            {
                Zq::RRtc::RVideoDeviceConfig::instance()->saveCaptureDevice(0, std::string());
            }
        } settingsCamera;
        JoinedMeeting m;
        ASSERT_NO_FATAL_FAILURE(m.join());
        Zq::RRtc::RRazUvodaComponent *video =
            Zq::RRtc::RRtcPluginMgr::instance()->getVideoComponet();
        ASSERT_NE(video, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([] { return capturedCamera() == "cam-desk"; }, kWait));
        ASSERT_EQ(video->unmuteVideo(0), 0);
        ASSERT_TRUE(video->videoStarted(0));
        // The settings name the plugged camera (as those of an earlier
        // meeting would), and remember how it was left.
        Zq::RRtc::RVideoDeviceConfig::instance()->saveCaptureDevice(0, cameras.kPlugged.id);
        video->updateDefaultVideoDeviceState(cameras.kPlugged.id, c.leftState);

        cameras.set(true);
        EXPECT_TRUE(QTest::qWaitFor([] { return capturedCamera() == "cam-usb"; }, kWait))
            << "the meeting still captures from " << capturedCamera();
        EXPECT_TRUE(QTest::qWaitFor([&] { return video->videoStarted(0) == c.sends; }, kWait))
            << "the camera taken back " << (c.sends ? "does not send" : "sends");
    }
}

// The meeting's video locked on the user's own terminal is unlocked when his
// last camera is pulled; a lock on another terminal stays.
TEST(MeetingCameraPlug, TheLastCameraPulledUnlocksTheVideoLockedOnTheUser)
{
    struct Case
    {
        const char *what;
        bool onOwn;
    };
    for (const Case &c : {Case{"locked on the user", true}, Case{"locked on Ada", false}}) {
        SCOPED_TRACE(c.what);
        ScriptedCameras cameras;
        JoinedMeeting m;
        ASSERT_NO_FATAL_FAILURE(m.join());
        IFOSTREL::LoopbackFostrel *server = IFOSTREL::LoopbackFostrel::newest();
        ASSERT_NE(server, nullptr);
        std::uint64_t confid = 0;
        for (const IFOSTREL::LoopbackCommand &command : server->commands())
            if (!confid && command.confid != 0)
                confid = command.confid;
        ASSERT_NE(confid, 0u);
        const std::int32_t own = server->ownTermId();
        IFOSTREL::TermRecord ada;
        ASSERT_TRUE(server->botBySuid(9001, ada));
        const std::int32_t locked = c.onOwn ? own : ada.termid;
        Zq::RRtc::RRazUvodaCache *cache =
            Zq::RRtc::RRtcPluginMgr::instance()->masterCtrl()->cache();
        // The chair locks the video on the terminal.
        server->inject([confid, own, locked](IFOSTREL::IFostrelInfoSink &s) {
            s.OnIndChairLock(confid, own, locked, {0});
        });
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const slothjson::RLockVideoOptions_t lock = cache->selectLockVideo();
                return lock.islock && lock.termid == locked;
            },
            kWait));
        server->clearCommands();

        cameras.set(std::vector<galmerinmodule::SyntheticCamera>{});
        ASSERT_TRUE(QTest::qWaitFor([] { return cameraNotices().size() == 1; }, kWait))
            << "the room never heard the camera is gone";
        if (c.onOwn)
            EXPECT_TRUE(QTest::qWaitFor([&] { return !cache->selectLockVideo().islock; }, kWait))
                << "the video stays locked on a terminal without a camera";
        else
            EXPECT_EQ(cache->selectLockVideo().termid, locked) << "another's lock was lifted";
    }
}

// A camera plugged in to a meeting left without one is taken, and the room's
// camera table lists it under its name.
TEST(MeetingCameraPlug, ACameraPluggedInToAMeetingWithoutOneIsTakenAndListedByName)
{
    ScriptedCameras cameras;
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    ASSERT_TRUE(QTest::qWaitFor([] { return capturedCamera() == "cam-desk"; }, kWait));
    Zq::RRtc::RRazUvodaCache *cache = Zq::RRtc::RRtcPluginMgr::instance()->masterCtrl()->cache();
    IFOSTREL::LoopbackFostrel::newest()->clearCommands();
    cameras.set(std::vector<galmerinmodule::SyntheticCamera>{});
    ASSERT_TRUE(QTest::qWaitFor([] { return cameraNotices().size() == 1; }, kWait));

    cameras.set({cameras.kPlugged});
    EXPECT_TRUE(QTest::qWaitFor([] { return capturedCamera() == "cam-usb"; }, kWait))
        << "the plugged camera was never taken";
    EXPECT_TRUE(QTest::qWaitFor([] { return cameraNotices().size() == 2; }, kWait));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return cache->selectVideoDevice("cam-usb").options.name == "Plugged camera"; },
        kWait))
        << "the room's camera table names it \"" << cache->selectVideoDevice("cam-usb").options.name
        << "\"";
}

TEST(MeetingCameraPlug, APluggedCameraIsListedAndAPulledPreviewedOneStops)
{
    ScriptedCameras cameras;
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    auto &settings = m.ui->deviceSetting;
    settings.showSettingWindow(100, 100, 1000, 800, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings.videoPage() != nullptr; }, kWait));
    QComboBox *list = settings.videoPage()->cameraList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(listed(list), QStringList{QStringLiteral("Desk camera")});

    // The user has the camera menu open when the camera comes.
    m.ui->video.showVideoTip(m.ui->video.moreButton()->objectName().toStdString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.ui->video.deviceMenu()->isVisible(); }, kWait));
    cameras.set(true);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return listed(list).contains(QStringLiteral("Plugged camera")); }, kWait))
        << "the settings' camera list never showed the plugged camera: "
        << listed(list).join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(m.ui->video.deviceMenu()->isVisible())
        << "the camera menu stayed open over the old list";

    // The user previews the plugged camera, then pulls it out.
    settings.signal_startVideoPreview("cam-usb");
    Zq::RDaveVOPresenter::RVideoBusiness *video = m.engine->presenters()->video();
    ASSERT_EQ(video->previewDevice(), "cam-usb");
    cameras.set(false);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !listed(list).contains(QStringLiteral("Plugged camera")); }, kWait))
        << "the pulled camera stayed in the settings' list";
    EXPECT_TRUE(QTest::qWaitFor([&] { return video->previewDevice().empty(); }, kWait))
        << "the preview of the pulled camera was never stopped";
    settings.showSettingWindow(0, 0, 0, 0, false);
}

// The meeting's camera fails while it sends: the user is told, and the
// camera button shows it closed.
TEST(MeetingCameraPlug, AFailingCameraIsToldAndShownClosed)
{
    ScriptedCameras cameras;
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    Zq::RRtc::RRazUvodaComponent *video = Zq::RRtc::RRtcPluginMgr::instance()->getVideoComponet();
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return capturedCamera() == "cam-desk"; }, kWait));
    ASSERT_EQ(video->unmuteVideo(0), 0);
    Zq::RDaveVOView::RMainWindow *window = m.ui->meetingWindow();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return m.ui->video.cameraState() == int(zqview::eCamera_On); }, kWait));
    window->hideTipWidget();

    galmerinmodule::GalmerinSyntheticCameras::failCapture("cam-desk");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return window->tipDialog() && window->tipDialog()->isVisible() &&
                   window->tipDialog()->tipMessage() ==
                       QLatin1String("The camera is abnormal. Please try again");
        },
        kWait))
        << "the user never heard of the failed camera";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return m.ui->video.cameraState() == int(zqview::eCamera_Off); }, kWait))
        << "the camera button still shows the failed camera sending";
}

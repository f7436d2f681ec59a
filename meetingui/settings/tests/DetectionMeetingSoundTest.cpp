// The detection wizard's speaker and microphone pages in a meeting on the
// loopback call, over a sound server of the test's own, on a real X display
// (Xvfb): the pages list the machine's devices, the microphone test's bar
// moves with the tone the microphone hears and falls in silence, the
// speaker test plays the shipped sound on the speaker with its bar moving,
// closing the window stops both, the settings dialog's audio page does the
// same with its own bars, and the last speaker going gives the meeting's
// "no output device" notice. Captures go to
// $QUENLOR_SCREENSHOT_DIR when it is set.
#include "meetingui/devicetest/DeviceDetection.h"
#include "meetingui/devicetest/RMicDetection.h"
#include "meetingui/devicetest/RSpeakerDetection.h"
#include "meetingui/engine/RDaveVOContext.h"
#include "meetingui/engine/RRtcFacade.h"
#include "meetingui/engine/ZQPaasEngineCallBack.h"
#include "meetingui/engine/ZQPaasEngineImpl.h"
#include "meetingui/settings/Acquen.h"
#include "meetingui/settings/RAudioComponent.h"
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "meetingui/settings/RVideoComponent.h"
#include "meetingui/settings/SystemSettingAudioSetting.h"
#include "platform/mediasdk/EmvarinAudioControl.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "qtcore/views/RIMainWindowView.h"
#include "testsupport/GtestWait.h"
#include "testsupport/HttpServer.h"
#include "testsupport/PrivateSoundServer.h"
#include "testsupport/ScreenshotChecks.h"
#include "testsupport/SoundSignals.h"

#include <QAbstractButton>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

using testsupport::HttpResponse;
using testsupport::HttpServer;
using testsupport::PrivateSoundServer;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::ZQPaasEngineImpl;

namespace {

std::string joinReply()
{
    return R"({"isSuccess": true, "daveVod": "5001", "isAudient": "0", "userType": "1",
      "askForPresidiumStatus": "0", "paasToken": "PAAS-TOKEN",
      "conference": {"confId": "900000000001", "thirdConfId": "8001", "confName": "weekly",
        "confPwd": "", "mcAddr": "2130706433", "mcIpPort": "127.0.0.1:7000",
        "relayMcInfos": ["127.0.0.1:7000:1"], "relatedCompanys": [], "relayServer": [],
        "stServer": [], "casList": [], "hasStarted": "1", "MTU": "1100", "userCorpId": "33",
        "audioEnable": "1", "videoEnable": "1", "encryptAlg": "0", "mediaGroupId": 0,
        "level": 0}})";
}

class Answers : public ZQPaasEngineCallBack
{
public:
    void joinMeetingCallback(zqpaas::RResult result, const zqpaas::RRoomInfo &) override
    {
        answered += 1;
        joined += result.bSuccess ? 1 : 0;
    }
    void leaveMeetingCallback(zqpaas::RResult) override { left += 1; }
    void endMeetingCallback(zqpaas::RResult) override {}
    void showInviteWgtCallback(std::string) override {}
    void pushServerRecvMsgCallback(const std::string &) override {}
    void pushServerIsConnectedCallback(bool) override {}
    void cancelAppQuitConferenceCallback() override {}

    int answered = 0;
    int joined = 0;
    int left = 0;
};

// Streams of this test's device tests: those of the meeting's own voice are
// there before and after.
size_t streamsOf(const std::vector<testsupport::SoundStream> &streams, const std::string &device)
{
    size_t n = 0;
    for (const auto &s : streams)
        n += s.device == device ? 1 : 0;
    return n;
}

} // namespace

TEST(DetectionMeetingSound, TheSpeakerAndMicrophonePagesTestTheMachinesDevices)
{
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.started()) << sound.error();
    emvarin::resetAudioDevices();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    HttpServer server{HttpServer::Mode::Https};
    server.route("POST", "/api/v3/conference/joinmeeting", HttpResponse::json(joinReply()));
    std::ofstream(dir.filePath("zqengine.ini").toStdString())
        << "[restful]\ncaFile=" << server.caCertificateFile() << "\n";
    ::setenv("QUENLOR_APP_DIR", dir.path().toLocal8Bit().constData(), 1);

    Zq::RDaveVOView::RAudioComponent audio;
    Zq::RDaveVOView::RVideoComponent video;
    Zq::RDaveVOView::RDeviceSettingComponent settings;
    int noOutput = 0;
    audio.signal_noOutPutDeviceAudio.connect([&noOutput] { ++noOutput; });
    std::unique_ptr<RReflectBase> windowObject(
        RReflectFactory::getInstance().getObject("RMainWindow"));
    auto *window = dynamic_cast<RIMainWindowView *>(windowObject.get());
    ASSERT_NE(window, nullptr);

    Zq::RDaveVOPresenter::selectRtcFacade(Zq::RDaveVOPresenter::RRtcFacadeKind::Library);
    auto *engine = new ZQPaasEngineImpl();
    Param views;
    views.mainWindowView = window;
    views.audioView = &audio;
    views.videoView = &video;
    views.deviceSettingView = &settings;
    engine->setViews(views);
    Answers answers;
    engine->setCallBack(&answers);
    zqpaas::Configuration config;
    config.appId = "app";
    config.domains = server.baseUrl();
    config.token = "probe-token";
    config.userId = 5001;
    config.userName = "me";
    config.logDir = dir.filePath("logs").toStdString();
    ASSERT_TRUE(engine->initialize(config));
    zqpaas::RoomConfiguration room;
    room.userName = "me";
    engine->joinRoom("8001", room);
    QUENLOR_WAIT_UNTIL(answers.answered > 0);
    ASSERT_EQ(answers.joined, 1);
    QUENLOR_WAIT_UNTIL(Zq::RDaveVOPresenter::RDaveVOContext::instance().isInMeeting());

    ASSERT_NE(settings.getDeviceDetectionWindowId(), WId(0));
    DeviceDetection *wizard = settings.detection();
    ASSERT_NE(wizard, nullptr);
    wizard->move(60, 60);
    wizard->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard, ::testsupport::kWaitLimitMs));

    // The microphone page: the machine's microphone, its bar with the tone.
    wizard->showPage(3);
    RMicDetection *mic = wizard->micPage();
    EXPECT_EQ(mic->devices(), QStringList{PrivateSoundServer::kMicrophoneDescription});
    ASSERT_TRUE(mic->deviceViewShown());
    const size_t capturesBefore =
        streamsOf(sound.captureStreams(), PrivateSoundServer::kMicrophone);
    sound.playTone(1000, 12000);
    QTest::mouseClick(mic->testButton(), Qt::LeftButton);
    QUENLOR_WAIT_UNTIL(wizard->inputTesting());
    QUENLOR_WAIT_UNTIL(mic->levelShown() > 150); // 12000 of the bar's 18000
    testsupport::screenshots::expectShot(wizard, wizard->grab().toImage(),
                                         QStringLiteral("detection-microphone"));
    sound.playSilence();
    QUENLOR_WAIT_UNTIL(mic->levelShown() == 0);
    QTest::mouseClick(mic->testButton(), Qt::LeftButton);
    QUENLOR_WAIT_UNTIL(!wizard->inputTesting());
    EXPECT_FALSE(emvarin::micTestRunning());
    EXPECT_EQ(streamsOf(sound.captureStreams(), PrivateSoundServer::kMicrophone), capturesBefore);

    // The speaker page: the shipped sound reaches the speaker.
    wizard->showPage(2);
    RSpeakerDetection *speaker = wizard->speakerPage();
    EXPECT_EQ(speaker->devices(), QStringList{PrivateSoundServer::kSpeakerDescription});
    auto heard = sound.recordSink(PrivateSoundServer::kSpeaker);
    QTest::mouseClick(speaker->testButton(), Qt::LeftButton);
    QUENLOR_WAIT_UNTIL(wizard->outputTesting());
    ASSERT_TRUE(emvarin::speakerTestRunning());
    ASSERT_TRUE(heard->waitFor([](const std::vector<int16_t> &s) {
        return testsupport::peakOf(testsupport::lastSamples(s, 4800)) > 2000;
    }));
    QUENLOR_WAIT_UNTIL(speaker->levelShown() > 20);
    testsupport::screenshots::expectShot(wizard, wizard->grab().toImage(),
                                         QStringLiteral("detection-speaker"));

    // Closing the window ends the test it shows.
    wizard->close();
    QUENLOR_WAIT_UNTIL(!emvarin::speakerTestRunning());
    EXPECT_FALSE(wizard->outputTesting());

    // The settings dialog's audio page: the same two tests, its own bars.
    engine->showSettingPage(40, 40, 900, 620, true);
    QUENLOR_WAIT_UNTIL(settings.dialog() && settings.dialog()->isVisible());
    Acquen *dialog = settings.dialog();
    dialog->slot_onCurrentPageChanged(Acquen::ePageAudio);
    SystemSettingAudioSetting *page = dialog->getAudioSettingWidget();
    ASSERT_NE(page, nullptr);
    auto *micButton =
        page->findChild<QAbstractButton *>(QStringLiteral("toolButton_detmicrophone"));
    auto *micBar = page->findChild<QProgressBar *>(QStringLiteral("progressBar_microphone"));
    auto *speakerButton =
        page->findChild<QAbstractButton *>(QStringLiteral("toolButton_detspeaker"));
    auto *speakerBar = page->findChild<QProgressBar *>(QStringLiteral("progressBar_detspeaker"));
    ASSERT_TRUE(micButton && micBar && speakerButton && speakerBar);
    QUENLOR_WAIT_UNTIL(page->isVisible());
    sound.playTone(1000, 12000);
    QTest::mouseClick(micButton, Qt::LeftButton);
    QUENLOR_WAIT_UNTIL(emvarin::micTestRunning());
    QUENLOR_WAIT_UNTIL(micBar->value() > 150);
    testsupport::screenshots::expectShot(dialog, dialog->grab().toImage(),
                                         QStringLiteral("settings-audio-microphone"));
    // Its speaker test stops the microphone's first, then plays the sound.
    heard->clear();
    QTest::mouseClick(speakerButton, Qt::LeftButton);
    QUENLOR_WAIT_UNTIL(emvarin::speakerTestRunning() && !emvarin::micTestRunning());
    ASSERT_TRUE(heard->waitFor([](const std::vector<int16_t> &s) {
        return testsupport::peakOf(testsupport::lastSamples(s, 4800)) > 2000;
    }));
    QUENLOR_WAIT_UNTIL(speakerBar->value() > 20);
    testsupport::screenshots::expectShot(dialog, dialog->grab().toImage(),
                                         QStringLiteral("settings-audio-speaker"));
    QTest::mouseClick(speakerButton, Qt::LeftButton);
    QUENLOR_WAIT_UNTIL(!emvarin::speakerTestRunning());
    EXPECT_EQ(speakerBar->value(), 0);
    engine->showSettingPage(40, 40, 900, 620, false);

    // The last speaker goes: the meeting says there is no output device.
    ASSERT_TRUE(sound.removeDevice(PrivateSoundServer::kSpeaker));
    QUENLOR_WAIT_UNTIL(noOutput > 0);
    QUENLOR_WAIT_UNTIL(!speaker->deviceViewShown());
    EXPECT_FALSE(speaker->testButton()->isEnabled());

    engine->leaveRoom();
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers.left > 0; }, ::testsupport::kWaitLimitMs));
    engine->releaseVideo();
    engine->destroy();
    ::unsetenv("QUENLOR_APP_DIR");
}

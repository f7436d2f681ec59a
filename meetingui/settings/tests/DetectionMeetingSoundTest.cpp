// The meeting's sound on the loopback call, over a sound server of the
// test's own, on a real X display (Xvfb):
// - the detection wizard's speaker and microphone pages list the machine's
//   devices, the microphone test's bar moves with the tone the microphone
//   hears and falls in silence, the speaker test plays the shipped sound on
//   the speaker with its bar moving, closing the window stops both, the
//   settings dialog's audio page does the same with its own bars, and the
//   last speaker going gives the meeting's "no output device" notice;
// - the tool bar's microphone button fills with the own voice and empties
//   in silence and when muted.
// Captures go to $QUENLOR_SCREENSHOT_DIR when it is set.
#include "meetingui/mainwindow/RMainControlBarWidget.h"
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "meetingui/settings/Acquen.h"
#include "meetingui/settings/RAudioComponent.h"
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "meetingui/settings/RVideoComponent.h"
#include "meetingui/settings/SystemSettingAudioSetting.h"
#include "platform/mediasdk/EmvarinAudioControl.h"
#include "platform/mediasdk/EmvarinLoopback.h"
#include "programkit/devicetest/DeviceDetection.h"
#include "programkit/devicetest/RMicDetection.h"
#include "programkit/devicetest/RSpeakerDetection.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "qtcore/views/RIMainWindowView.h"
#include "testsupport/GtestWait.h"
#include "testsupport/LoopbackMeeting.h"
#include "testsupport/PrivateSoundServer.h"
#include "testsupport/ScreenshotChecks.h"
#include "testsupport/SoundSignals.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using testsupport::PrivateSoundServer;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::ZQPaasEngineImpl;

namespace {

// Streams of this test's device tests: those of the meeting's own voice are
// there before and after.
size_t streamsOf(const std::vector<testsupport::SoundStream> &streams, const std::string &device)
{
    size_t n = 0;
    for (const auto &s : streams)
        n += s.device == device ? 1 : 0;
    return n;
}

// The meeting program's views and set-up (the presenters ZQPaasEngineImpl
// makes) joined to a meeting on the loopback call, over the test's own sound
// server, with the tool bar's microphone button as the main window places
// it.
class DetectionMeetingSound : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sound.started()) << sound.error();
        emvarin::resetAudioDevices();
        ASSERT_TRUE(meeting.dir.isValid());
        // Nobody else: the only voice is the meeting's own.
        meeting.stage(R"({"*": {"entry": "admit", "peers": []}})");
        audio.signal_noOutPutDeviceAudio.connect([this] { ++noOutput; });
        windowObject.reset(RReflectFactory::getInstance().getObject("RMainWindow"));
        window = dynamic_cast<RIMainWindowView *>(windowObject.get());
        ASSERT_NE(window, nullptr);
        mute = audio.getHomePageButton(&bar);
        bar.addLeftWidget(mute);

        Param views;
        views.mainWindowView = window;
        views.audioView = &audio;
        views.videoView = &video;
        views.deviceSettingView = &settings;
        engine = meeting.open(views);
        ASSERT_TRUE(engine->initialize(meeting.configuration()));
        meeting.joinRoom();
        QUENLOR_WAIT_UNTIL(meeting.answers.answered > 0);
        ASSERT_EQ(meeting.answers.joined, 1);
        QUENLOR_WAIT_UNTIL(Zq::RDaveVOPresenter::RDaveVOContext::instance().isInMeeting());
    }
    void TearDown() override
    {
        if (engine) {
            engine->leaveRoom();
            EXPECT_TRUE(QTest::qWaitFor([&] { return meeting.answers.left > 0; },
                                        ::testsupport::kWaitLimitMs));
        }
        // Before the views go.
        meeting.close();
    }
    int muteStyle() const { return mute->property("CurStyle").toInt(); }

    PrivateSoundServer sound;
    testsupport::LoopbackMeeting meeting;
    Zq::RDaveVOView::RMainControlBarWidget bar;
    Zq::RDaveVOView::RAudioComponent audio;
    Zq::RDaveVOView::RVideoComponent video;
    Zq::RDaveVOView::RDeviceSettingComponent settings;
    int noOutput = 0;
    std::unique_ptr<RReflectBase> windowObject;
    RIMainWindowView *window = nullptr;
    QWidget *mute = nullptr;
    ZQPaasEngineImpl *engine = nullptr;
};

} // namespace

TEST_F(DetectionMeetingSound, TheSpeakerAndMicrophonePagesTestTheMachinesDevices)
{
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
}

// The microphone button's picture follows the own voice: the tone the
// microphone hears fills it, silence empties it, and muted it shows no
// level however loud the microphone is.
TEST_F(DetectionMeetingSound, TheMicrophoneButtonFollowsTheOwnVoice)
{
    bar.resize(600, 64);
    bar.move(60, 60);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar, ::testsupport::kWaitLimitMs));
    QUENLOR_WAIT_UNTIL(muteStyle() == 1); // muted at the join

    // The voice's green in the button's picture, as it is drawn now.
    const auto green = [this] {
        const QImage image = mute->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c(image.pixel(x, y));
                n += c.green() > 150 && c.red() < 100 && c.blue() < 130 ? 1 : 0;
            }
        return n;
    };

    // Unmuted with the button, speaking loud: the top steps, the microphone
    // filled.
    sound.playTone(1000, 12000);
    QTest::mouseClick(mute, Qt::LeftButton);
    QUENLOR_WAIT_UNTIL(emvarin::voiceState().captureOpen);
    QUENLOR_WAIT_UNTIL(muteStyle() >= 11 && green() > 20);
    testsupport::screenshots::expectShot(&bar, bar.grab().toImage(),
                                         QStringLiteral("microphone-button-loud"));

    // Silence: open, without a level, nothing filled.
    sound.playSilence();
    QUENLOR_WAIT_UNTIL(muteStyle() == 0 && green() == 0);
    testsupport::screenshots::expectShot(&bar, bar.grab().toImage(),
                                         QStringLiteral("microphone-button-silent"));

    // Muted while the tone goes on: the voice stops and no level is shown.
    sound.playTone(1000, 12000);
    QUENLOR_WAIT_UNTIL(muteStyle() >= 11);
    QTest::mouseClick(mute, Qt::LeftButton);
    QUENLOR_WAIT_UNTIL(!emvarin::voiceState().captureOpen);
    QUENLOR_WAIT_UNTIL(muteStyle() == 1 && green() == 0);
    const int64_t sent = emvarin::voiceState().sent;
    QCoreApplication::processEvents();
    EXPECT_EQ(muteStyle(), 1);
    EXPECT_EQ(green(), 0);
    EXPECT_EQ(emvarin::voiceState().sent, sent);
}

// A volume changed on the desktop's mixer moves the settings' sliders, and
// a volume is no device change: the voice's streams stay open.
TEST_F(DetectionMeetingSound, TheSettingsVolumeSlidersFollowTheDesktopsMixer)
{
    engine->showSettingPage(40, 40, 900, 620, true);
    QUENLOR_WAIT_UNTIL(settings.dialog() && settings.dialog()->isVisible());
    Acquen *dialog = settings.dialog();
    dialog->slot_onCurrentPageChanged(Acquen::ePageAudio);
    SystemSettingAudioSetting *page = dialog->getAudioSettingWidget();
    ASSERT_NE(page, nullptr);
    auto *speaker = page->findChild<QSlider *>(QStringLiteral("horizontalSlider_volume"));
    auto *mic = page->findChild<QSlider *>(QStringLiteral("horizontalSlider_volumeMic"));
    ASSERT_TRUE(speaker && mic);
    QUENLOR_WAIT_UNTIL(emvarin::voiceState().outputOpen);
    QUENLOR_WAIT_UNTIL(streamsOf(sound.playbackStreams(), PrivateSoundServer::kSpeaker) == 1u);
    const auto indexOnSpeaker = [&] {
        for (const auto &st : sound.playbackStreams())
            if (st.device == PrivateSoundServer::kSpeaker)
                return st.index;
        return -1;
    };
    const int stream = indexOnSpeaker();

    ASSERT_TRUE(sound.pactl({"set-sink-volume", PrivateSoundServer::kSpeaker, "40%"}));
    QUENLOR_WAIT_UNTIL(speaker->value() == 102);
    ASSERT_TRUE(sound.pactl({"set-source-volume", PrivateSoundServer::kMicrophone, "20%"}));
    QUENLOR_WAIT_UNTIL(mic->value() == 51);
    // The speakers' stream is the one they had.
    EXPECT_EQ(indexOnSpeaker(), stream);
    engine->showSettingPage(40, 40, 900, 620, false);

    // The detection window's speaker page follows as well.
    ASSERT_NE(settings.getDeviceDetectionWindowId(), WId(0));
    RSpeakerDetection *wizardSpeaker = settings.detection()->speakerPage();
    ASSERT_NE(wizardSpeaker, nullptr);
    ASSERT_TRUE(sound.pactl({"set-sink-volume", PrivateSoundServer::kSpeaker, "60%"}));
    QUENLOR_WAIT_UNTIL(wizardSpeaker->volume() == 153);
}

// A start or join the host asks for while the settings' speaker test plays
// stops the test first: the meeting takes the speaker.
TEST_F(DetectionMeetingSound, AJoinStopsTheSettingsSpeakerTest)
{
    engine->showSettingPage(40, 40, 900, 620, true);
    QUENLOR_WAIT_UNTIL(settings.dialog() && settings.dialog()->isVisible());
    Acquen *dialog = settings.dialog();
    dialog->slot_onCurrentPageChanged(Acquen::ePageAudio);
    SystemSettingAudioSetting *page = dialog->getAudioSettingWidget();
    ASSERT_NE(page, nullptr);
    auto *speakerButton =
        page->findChild<QAbstractButton *>(QStringLiteral("toolButton_detspeaker"));
    ASSERT_NE(speakerButton, nullptr);
    QUENLOR_WAIT_UNTIL(page->isVisible());
    QTest::mouseClick(speakerButton, Qt::LeftButton);
    QUENLOR_WAIT_UNTIL(emvarin::speakerTestRunning());
    // The host's join of the meeting the user is in: refused as such, the
    // test stopped all the same.
    meeting.joinRoom();
    QUENLOR_WAIT_UNTIL(!emvarin::speakerTestRunning());
    bool testing = true;
    settings.signal_isAudioOutputTest(testing);
    EXPECT_FALSE(testing);
    engine->showSettingPage(40, 40, 900, 620, false);
}

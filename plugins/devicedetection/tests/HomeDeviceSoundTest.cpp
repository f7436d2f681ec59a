// The device-detection window as the home window gets it from the built
// plug-in, over a sound server of the test's own, on a real X display
// (Xvfb): its speaker and microphone pages list the machine's devices and
// follow devices that come and go, the microphone test's bar moves with the
// tone the microphone hears, the speaker test plays the shipped sound on the
// speaker with its bar moving, a meeting that starts and the window that
// closes end the tests, and a machine without devices gets the pages' "none
// found" state. Captures go to $QUENLOR_SCREENSHOT_DIR when it is set.
#include "plugins/home/tests/FakeBus.h"
#include "plugins/meetingpage/tests/PictureProgramFolder.h"
#include "testsupport/GtestWait.h"
#include "testsupport/PrivateSoundServer.h"
#include "testsupport/ScreenshotChecks.h"
#include "testsupport/SoundSignals.h"

#include "platform/mediasdk/EmvarinAudioControl.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostPlugin.h"
#include "platform/plugincore/VarnostPluginInterface.h"
#include "testsupport/BuiltPlugin.h"

#include <QComboBox>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::PrivateSoundServer;

namespace {

// One audio page of the plug-in's wizard, found by its objects' names (the
// plug-in has its own copy of the wizard's classes).
struct Page
{
    QWidget *page = nullptr;
    QComboBox *devices = nullptr;
    QPushButton *test = nullptr;
    QProgressBar *level = nullptr;
    QStackedWidget *views = nullptr;

    static Page find(QWidget *wizard, const char *name, const char *bar)
    {
        Page p;
        p.page = wizard->findChild<QWidget *>(QLatin1String(name));
        if (!p.page)
            return p;
        p.devices = p.page->findChild<QComboBox *>(QStringLiteral("deviceCombo"));
        p.test = p.page->findChild<QPushButton *>(QStringLiteral("testButton"));
        p.level = p.page->findChild<QProgressBar *>(QLatin1String(bar));
        p.views = p.page->findChild<QStackedWidget *>(QStringLiteral("deviceStack"));
        return p;
    }
    bool complete() const { return page && devices && test && level && views; }
    QStringList names() const
    {
        QStringList out;
        for (int i = 0; i < devices->count(); ++i)
            out << devices->itemText(i);
        return out;
    }
    bool noneFound() const
    {
        return views->currentWidget() &&
               views->currentWidget()->objectName() == QLatin1String("emptyView");
    }
};

class HomeDeviceSound : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sound.started()) << sound.error();
        emvarin::resetAudioDevices();
        QString error;
        ASSERT_TRUE(folder.make(error)) << error.toStdString();
        RDaveVOClient::destoryVideoClient();
        ASSERT_TRUE(built.load());
        root = built.instance<VarnostPluginInterface>();
        ASSERT_NE(root, nullptr);
        VarnostPlugin *page = root->createPlugin(&config);
        ASSERT_NE(page, nullptr);
        wizard = page->subPlugin()->createWidget();
        ASSERT_NE(wizard, nullptr);
        pages = wizard->findChild<QListWidget *>(QStringLiteral("pageList"));
        ASSERT_NE(pages, nullptr);
        speaker = Page::find(wizard, "RSpeakerDetection", "levelBar");
        mic = Page::find(wizard, "RMicDetection", "volumeBar");
        ASSERT_TRUE(speaker.complete());
        ASSERT_TRUE(mic.complete());
        wizard->move(80, 80);
        wizard->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard, ::testsupport::kWaitLimitMs));
    }
    void TearDown() override
    {
        if (root)
            root->destoryPlugin();
        RDaveVOClient::destoryVideoClient();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        emvarin::resetAudioDevices();
    }
    void show(int row) { pages->setCurrentRow(row); }

    PrivateSoundServer sound;
    PictureProgramFolder folder;
    FakeBus bus;
    FakeConfig config{&bus};
    // In the folder above, which make() fills before the load.
    testsupport::BuiltPlugin built{QStringLiteral("libElquint.so"), folder.path()};
    VarnostPluginInterface *root = nullptr;
    QWidget *wizard = nullptr;
    QListWidget *pages = nullptr;
    Page speaker, mic;
};

} // namespace

TEST_F(HomeDeviceSound, TheMicrophonePageListsAndHearsTheMachinesMicrophone)
{
    show(3);
    QUENLOR_WAIT_EQ(mic.names(), QStringList{PrivateSoundServer::kMicrophoneDescription});
    EXPECT_FALSE(mic.noneFound());
    // A microphone plugged in reaches the list.
    ASSERT_TRUE(sound.addSource("usb_mic", "USB Microphone"));
    QUENLOR_WAIT_EQ(mic.names().size(), 2);
    EXPECT_EQ(mic.names().at(1), QStringLiteral("USB Microphone"));
    // (The sound server may make the newcomer the default, which the page
    // then shows.) The user picks the test's microphone.
    mic.devices->setCurrentIndex(0);
    EXPECT_EQ(emvarin::currentAudioDevice(emvarin::kAudioRecord),
              PrivateSoundServer::kMicrophoneDescription);

    sound.playTone(1000, 12000);
    QTest::mouseClick(mic.test, Qt::LeftButton);
    QUENLOR_WAIT_UNTIL(emvarin::micTestRunning());
    QUENLOR_WAIT_UNTIL(mic.level->value() > 150); // 12000 of the bar's 18000
    testsupport::screenshots::expectShot(wizard, wizard->grab().toImage(),
                                         QStringLiteral("home-detection-microphone"));
    sound.playSilence();
    QUENLOR_WAIT_UNTIL(mic.level->value() == 0);

    // A meeting starting takes the microphone over: the test ends.
    sound.playTone(1000, 12000);
    QUENLOR_WAIT_UNTIL(mic.level->value() > 150);
    bus.push("action:conference:enter", "{}", "app", 1);
    QUENLOR_WAIT_UNTIL(!emvarin::micTestRunning());
    EXPECT_EQ(mic.level->value(), 0);
    EXPECT_TRUE(sound.captureStreams().empty());
}

TEST_F(HomeDeviceSound, TheSpeakerPagePlaysTheShippedSoundUntilTheWindowCloses)
{
    show(2);
    QUENLOR_WAIT_EQ(speaker.names(), QStringList{PrivateSoundServer::kSpeakerDescription});
    auto heard = sound.recordSink(PrivateSoundServer::kSpeaker);
    QTest::mouseClick(speaker.test, Qt::LeftButton);
    QUENLOR_WAIT_UNTIL(emvarin::speakerTestRunning());
    // The chime's first note, E6, as loud as the file has it.
    ASSERT_TRUE(heard->waitFor([](const std::vector<int16_t> &s) {
        return testsupport::peakOf(testsupport::lastSamples(s, 4800)) > 10000;
    }));
    QUENLOR_WAIT_UNTIL(speaker.level->value() > 100);
    testsupport::screenshots::expectShot(wizard, wizard->grab().toImage(),
                                         QStringLiteral("home-detection-speaker"));
    EXPECT_EQ(sound.playbackStreams().size(), 1u);

    wizard->close();
    QUENLOR_WAIT_UNTIL(!emvarin::speakerTestRunning());
    EXPECT_TRUE(sound.playbackStreams().empty());
}

TEST_F(HomeDeviceSound, WithoutDevicesThePagesSayNoneWasFound)
{
    show(3);
    QUENLOR_WAIT_UNTIL(!mic.names().isEmpty());
    ASSERT_TRUE(sound.removeDevice(PrivateSoundServer::kMicrophone));
    ASSERT_TRUE(sound.removeDevice(PrivateSoundServer::kSpeaker));
    QUENLOR_WAIT_UNTIL(mic.noneFound() && speaker.noneFound());
    EXPECT_FALSE(mic.test->isEnabled());
    EXPECT_FALSE(speaker.test->isEnabled());
    testsupport::screenshots::expectShot(wizard, wizard->grab().toImage(),
                                         QStringLiteral("home-detection-no-microphone"));
    // A click on nothing starts nothing.
    QTest::mouseClick(mic.test, Qt::LeftButton);
    EXPECT_FALSE(emvarin::micTestRunning());
}

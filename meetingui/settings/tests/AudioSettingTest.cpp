// The settings' audio page: device lists merged in place without a choice
// being reported, volumes reported once per step, at most one test at a
// time, an emptied speaker list stopping its test, and levels on the bars.
#include "meetingui/settings/SystemSettingAudioSetting.h"
#include "platform/guikit/RCombobox.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds the page ready for use and logs both device-test signals as text in one vector, so a test
// can compare the order of events across the speaker and the microphone, which two separate spies
// would not show.
struct Page
{
    SystemSettingAudioSetting page;
    std::vector<std::string> calls;

    // The listeners are connected last, so nothing the page sends while it is being set up lands
    // in calls. Both lambdas hold this, so a Page has to stay where it was built.
    Page()
    {
        page.applyDisplayRatio(1.0f);
        page.initAudioSetting();
        page.resetDetectButtonStyle();
        QObject::connect(&page, &SystemSettingAudioSetting::signal_testAudioOutputDevice,
                         [this](QString d, QString, bool start) {
                             calls.push_back("speaker " + d.toStdString() +
                                             (start ? " on" : " off"));
                         });
        // The int comes by reference, so a listener could answer through it; this one leaves it as
        // the page passed it.
        QObject::connect(&page, &SystemSettingAudioSetting::signal_testAudioInputDevice,
                         [this](QString d, int &, bool start) {
                             calls.push_back("mic " + d.toStdString() + (start ? " on" : " off"));
                         });
    }
    // Entries come back in index order, so comparing the result checks the order of the box and
    // not just what it holds. The name must be that of a box on the page, since the pointer is
    // used unchecked.
    QStringList items(const char *box)
    {
        QStringList out;
        auto *c = page.part<QComboBox>(box);
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
};

} // namespace

TEST(AudioSettingTest, MergesListsInPlaceWithoutReportingAChoice)
{
    Page p;
    QSignalSpy chosen(&p.page, &SystemSettingAudioSetting::signal_audioCaptureDeviceSelected);
    p.page.setAudioInputDevices({"B", "D"});
    p.page.setCurrentAudioInputDevice("B");
    // D is gone and is removed, B keeps its place at index 0, and the new A and C are appended,
    // which gives B, A, C rather than the order asked for.
    p.page.setAudioInputDevices({"A", "B", "C"});
    EXPECT_EQ(p.items("comboBox_microphone"), (QStringList{"B", "A", "C"}));
    EXPECT_EQ(p.page.part<QComboBox>("comboBox_microphone")->currentText(), QStringLiteral("B"));
    // The same list again must neither add duplicates nor reorder the box.
    p.page.setAudioInputDevices({"A", "B", "C"});
    EXPECT_EQ(p.items("comboBox_microphone"), (QStringList{"B", "A", "C"}));
    // The current one unplugged: still nothing reported.
    p.page.setAudioInputDevices({"A", "C"});
    // The spy has counted since before the first list, so this covers the filling, the choice made
    // from code and both removals.
    EXPECT_EQ(chosen.count(), 0);
    // An empty list disables the box and its test.
    p.page.setAudioInputDevices({});
    EXPECT_FALSE(p.page.part<QComboBox>("comboBox_microphone")->isEnabled());
    EXPECT_FALSE(p.page.part<QToolButton>("toolButton_detmicrophone")->isEnabled());
    EXPECT_EQ(p.page.part<QToolButton>("toolButton_detmicrophone")->property("CurStyle").toInt(),
              2);
    // A user's pick is reported once.
    p.page.setAudioInputDevices({"A", "C"});
    // The refilled box holds A and C, so index 1 is C. The count of 1 also shows that emptying and
    // refilling the box reported nothing.
    p.page.part<QComboBox>("comboBox_microphone")->setCurrentIndex(1);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), QStringLiteral("C"));
    // The microphone's level row is its input.
    EXPECT_EQ(p.page.part<QLabel>("label_2")->text(), QStringLiteral("输入"));
}

TEST(AudioSettingTest, VolumesAreReportedOncePerStep)
{
    Page p;
    QSignalSpy speaker(&p.page, &SystemSettingAudioSetting::signal_setAudioOutputDeviceLevel);
    // A volume set from code moves the slider silently. 200 * 100 / 255 is 78.4, shown as 78.
    p.page.setOutputVolume(200);
    EXPECT_EQ(speaker.count(), 0);
    EXPECT_EQ(p.page.part<QLabel>("labelSpeakerVolume")->text(), QStringLiteral("78"));
    auto *slider = p.page.part<QSlider>("horizontalSlider_volume");
    // A drag moves the slider and its value: one report per step.
    slider->setSliderDown(true);
    slider->setSliderPosition(201);
    slider->setSliderPosition(202);
    slider->setSliderDown(false);
    // While the slider is held, each new position makes Qt send both sliderMoved and valueChanged.
    // Reporting on both would give 4 here instead of 2.
    EXPECT_EQ(speaker.count(), 2);
    // A key press changes the value without a drag, so sliderMoved is not sent and the report has
    // to come from the value change. One step up from 202 is 203.
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(speaker.count(), 3);
    EXPECT_EQ(speaker.last().at(0).toInt(), 203);
    struct Row
    {
        int value, percent;
    } rows[] = {{255, 100}, {128, 50}, {0, 0}};
    // 128 * 100 / 255 is 50.2, so the middle row checks that the fraction is dropped; the other
    // two are the ends of the range.
    for (const Row &r : rows)
        EXPECT_EQ(SystemSettingAudioSetting::percentOf(r.value), r.percent) << r.value;
    p.page.showInputLevel(9000);
    // With 18000 as the full level, 9000 * 255 / 18000 is 127.5, cut to 127.
    EXPECT_EQ(p.page.part<QProgressBar>("progressBar_microphone")->value(), 127);
    // On the same scale 40000 would give 566, so the bar has to be held at its maximum of 255.
    p.page.showInputLevel(40000);
    EXPECT_EQ(p.page.part<QProgressBar>("progressBar_microphone")->value(), 255);
}

TEST(AudioSettingTest, OneTestAtATimeAndAnEmptiedSpeakerListStopsItsTest)
{
    Page p;
    p.page.setAudioOutputDevices({"Speakers"});
    p.page.setCurrentAudioOutputDevice("Speakers");
    p.page.setAudioInputDevices({"Mic"});
    p.page.setCurrentAudioInputDevice("Mic");
    auto *speaker = p.page.part<QToolButton>("toolButton_detspeaker");
    auto *mic = p.page.part<QToolButton>("toolButton_detmicrophone");
    speaker->click();
    // The other test is told to stop before this one starts, even though no microphone test was
    // running.
    EXPECT_EQ(p.calls, (std::vector<std::string>{"mic Mic off", "speaker Speakers on"}));
    EXPECT_EQ(speaker->text(), QStringLiteral("Stop"));
    EXPECT_EQ(speaker->property("CurStyle").toInt(), 1);
    p.calls.clear();
    mic->click();
    EXPECT_EQ(p.calls, (std::vector<std::string>{"speaker Speakers off", "mic Mic on"}));
    p.calls.clear();
    // A second click on the running test only stops it; the speaker hears nothing.
    mic->click();
    EXPECT_EQ(p.calls, (std::vector<std::string>{"mic Mic off"}));

    // The last speaker unplugged during its test: the test is stopped.
    speaker->click();
    p.calls.clear();
    p.page.setAudioOutputDevices({});
    // The stop still names the device that was just removed, so the name must outlast the emptying
    // of the box.
    EXPECT_EQ(p.calls, (std::vector<std::string>{"speaker Speakers off"}));
    EXPECT_FALSE(p.page.outputTestRunning());
    EXPECT_EQ(speaker->text(), QStringLiteral("Detection"));

    // Hiding the page stops a running microphone test.
    p.page.show();
    mic->click();
    p.calls.clear();
    // Created after show(), so it counts only what hiding sends: one signal carrying false.
    QSignalSpy volume(&p.page, &SystemSettingAudioSetting::signal_getSPKVolume);
    p.page.hide();
    EXPECT_EQ(p.calls, (std::vector<std::string>{"mic Mic off"}));
    ASSERT_EQ(volume.count(), 1);
    EXPECT_FALSE(volume.at(0).at(0).toBool());
}

// The speaker test names a sound the engine can play: the program's test
// sound, copied into the configuration folder.
TEST(AudioSettingTest, TheSpeakerTestNamesAPlayableSoundInTheConfigFolder)
{
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    // A null array means the variable was not set, while an empty one means it was set to nothing.
    // The restore below relies on that difference.
    const QByteArray before = qgetenv("QUENLOR_APP_DIR");
    // Set before the page is built and clicked, so the sound is looked for and written under the
    // temporary folder.
    qputenv("QUENLOR_APP_DIR", program.path().toUtf8());
    Page p;
    p.page.setAudioOutputDevices({"Speakers"});
    p.page.setCurrentAudioOutputDevice("Speakers");
    QString named;
    QObject::connect(&p.page, &SystemSettingAudioSetting::signal_testAudioOutputDevice,
                     [&](QString, QString path, bool) { named = path; });
    p.page.part<QToolButton>("toolButton_detspeaker")->click();
    // Restored before the checks, since a failing ASSERT returns at once and would leave the
    // variable changed for later tests.
    if (before.isNull())
        qunsetenv("QUENLOR_APP_DIR");
    else
        qputenv("QUENLOR_APP_DIR", before);

    EXPECT_TRUE(named.startsWith(program.path() + QStringLiteral("/config/")))
        << named.toStdString();
    QFile sound(named);
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly)) << named.toStdString();
    const QByteArray head = sound.read(44);
    ASSERT_EQ(head.size(), 44);
    EXPECT_EQ(head.left(4), QByteArray("RIFF"));
    // Bytes 4 to 7 hold the file's length, which varies, so the check skips from RIFF to byte 8.
    EXPECT_EQ(head.mid(8, 8), QByteArray("WAVEfmt "));
    // Some sound after the header.
    EXPECT_GT(sound.size(), 44 + 1000);
}

TEST(AudioSettingTest, NoiseSuppressionChoice)
{
    Page p;
    QSignalSpy ns(&p.page, &SystemSettingAudioSetting::signal_audioNsState);
    p.page.setAudioNsState(2);
    EXPECT_EQ(ns.count(), 0);
    EXPECT_EQ(p.page.part<QComboBox>("comboBox_denoise")->currentIndex(), 2);
    // Going from 2 to 0 is a real change of index; choosing the current index again would make the
    // box send nothing.
    p.page.part<QComboBox>("comboBox_denoise")->setCurrentIndex(0);
    ASSERT_EQ(ns.count(), 1);
    EXPECT_EQ(ns.at(0).at(0).toInt(), 0);
}

// The device-detection wizard inside the meeting, driven by the
// device-setting component over the presenter's answers.
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "programkit/devicetest/DeviceDetection.h"
#include "programkit/devicetest/RCameraDetection.h"
#include "programkit/devicetest/RMicDetection.h"
#include "programkit/devicetest/RSpeakerDetection.h"
#include "testsupport/GtestWait.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using Zq::RDaveVOView::RDeviceSettingComponent;

namespace {

// The presenter's answers and what it was asked to do.
struct Presenter
{
    std::vector<std::string> calls;
    std::string camera = "cam-1";

    void connect(RDeviceSettingComponent &c)
    {
        c.signal_getPlayDevList.connect([](std::list<rudvane::RAudioInfo> &l) {
            l = {{"Speakers", ""}, {"Headset", ""}};
        });
        c.signal_getRecordDevList.connect([](std::list<rudvane::RAudioInfo> &l) {
            l = {{"Desk mic", ""}, {"Headset mic", ""}};
        });
        c.signal_getRecordDevice.connect([](std::string &id) { id = "Desk mic"; });
        c.signal_getPlayoutDevice.connect([](std::string &id) { id = "Speakers"; });
        c.signal_getVideoDevList.connect([](std::list<rudvane::RVideoInfo> &l) {
            l = {{"cam-1", "Front"}, {"cam-2", "Desk"}};
        });
        c.signal_getCurrentVideoDevice.connect([this](std::string &id) { id = camera; });
        c.signal_getTestAudioInputDevice.connect([](unsigned int &v) { v = 9000; });
        c.signal_audioCaptureDeviceSelected.connect(
            [this](const std::string &d) { calls.push_back("mic " + d); });
        c.signal_testAudioInputDevice.connect([this](const std::string &, int &interval, bool s) {
            interval = 1800;
            calls.push_back(std::string("micTest ") + (s ? "on" : "off"));
        });
        c.signal_testAudioOutputDevice.connect(
            [this](const std::string &device, const std::string &path, bool start) {
                if (start) {
                    speaker = device;
                    sound = path;
                }
            });
        c.signal_changeCurrentCarmers.connect(
            [this](const std::string &d, bool) { calls.push_back("camera " + d); });
    }
    std::string speaker;
    std::string sound;
};

int countOf(const std::vector<std::string> &calls, const std::string &call)
{
    return int(std::count(calls.begin(), calls.end(), call));
}

} // namespace

// The detection wizard is made by the first request for its window, with
// the meeting's devices and the presenter's current ones; the user's
// choices and tests on it reach the presenter as the audio page's do; it
// goes with the component.
TEST(DeviceSettingComponent, TheDetectionWizardShowsTheMeetingsDevicesAndReportsTheUsersTests)
{
    QPointer<DeviceDetection> wizard;
    {
        RDeviceSettingComponent component;
        Presenter presenter;
        presenter.connect(component);
        RDeviceSettingComponent::DetectionFacts facts;
        facts.account = [] { return QStringLiteral("ada@example.org"); };
        facts.serverInUse = [] { return QStringLiteral("https://127.0.0.1:8443"); };
        component.setDetectionFacts(facts);
        EXPECT_EQ(component.detection(), nullptr);
        const WId id = component.getDeviceDetectionWindowId();
        wizard = component.detection();
        ASSERT_NE(wizard, nullptr);
        EXPECT_NE(id, 0u);
        EXPECT_EQ(component.getDeviceDetectionWindowId(), id) << "one wizard";
        EXPECT_EQ(wizard->speakerPage()->devices(), (QStringList{"Speakers", "Headset"}));
        EXPECT_EQ(wizard->micPage()->devices(), (QStringList{"Desk mic", "Headset mic"}));
        EXPECT_EQ(wizard->micPage()->currentDevice(), "Desk mic");
        EXPECT_EQ(wizard->cameraPage()->cameraDevices(), (QStringList{"Front", "Desk"}));
        EXPECT_EQ(wizard->cameraPage()->currentCameraDevice(), "Front");
        EXPECT_TRUE(presenter.calls.empty()) << "filling the wizard chose nothing";

        // The user picks the headset microphone and tests it: the level
        // the presenter answers reaches the wizard's bar while it is shown.
        auto *micBox = wizard->micPage()->findChild<QComboBox *>();
        ASSERT_NE(micBox, nullptr);
        micBox->setCurrentIndex(1);
        EXPECT_EQ(countOf(presenter.calls, "mic Headset mic"), 1);
        wizard->showPage(3);
        wizard->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard, ::testsupport::kWaitLimitMs));
        QTest::mouseClick(wizard->micPage()->testButton(), Qt::LeftButton);
        EXPECT_EQ(countOf(presenter.calls, "micTest on"), 1);
        EXPECT_EQ(wizard->micPage()->levelShown(), 1800 * 255 / 18000);
        EXPECT_TRUE(component.inputLevelTimer().isActive());
        ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->micPage()->levelShown() == 127; }, 30000))
            << wizard->micPage()->levelShown();
        component.setMicTestState(false);
        EXPECT_EQ(wizard->micPage()->levelShown(), 0);

        // The speaker test plays the audio page's test sound.
        wizard->showPage(2);
        QTest::mouseClick(wizard->speakerPage()->testButton(), Qt::LeftButton);
        EXPECT_EQ(presenter.speaker, "Speakers");
        EXPECT_TRUE(QString::fromStdString(presenter.sound).endsWith("/text.wav"))
            << presenter.sound;
        EXPECT_TRUE(component.outputLevelTimer().isActive());

        // A camera chosen on the wizard becomes the meeting's; one the
        // meeting switches to is shown on the wizard.
        auto *cameraBox = wizard->cameraPage()->findChild<QComboBox *>();
        ASSERT_NE(cameraBox, nullptr);
        cameraBox->setCurrentIndex(1);
        Q_EMIT cameraBox->activated(1); // as a click on the entry does
        EXPECT_EQ(countOf(presenter.calls, "camera cam-2"), 1);
        component.setCurrentCamera("cam-1");
        EXPECT_EQ(wizard->cameraPage()->currentCameraDevice(), "Front");
        EXPECT_EQ(countOf(presenter.calls, "camera cam-1"), 0) << "the meeting's own switch";
    }
    EXPECT_TRUE(wizard.isNull()) << "the wizard outlived its component";
}

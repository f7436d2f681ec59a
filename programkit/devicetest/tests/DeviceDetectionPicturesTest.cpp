// The device-detection window by its picture and for texts that do not fit,
// in English and Chinese at both screen ratios: its title strip with the
// close, the page list and the system page, as the home window's More menu
// opens it.
#include "plugins/meetingpage/tests/PictureProgramFolder.h"
#include "programkit/devicetest/DeviceDetection.h"
#include "testsupport/GtestWait.h"
#include "testsupport/Pictures.h"

#include <QTest>

#include <gtest/gtest.h>

namespace pictures = testsupport::pictures;

namespace {

TEST(DeviceDetectionPictures, TheSystemPage)
{
    if (pictures::runInChildren())
        return;
    PictureProgramFolder folder;
    QString error;
    ASSERT_TRUE(folder.make(error)) << error.toStdString();
    DeviceDetection wizard(nullptr);
    wizard.initWidget();
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard, ::testsupport::kWaitLimitMs));
    pictures::expectPicture(&wizard, QStringLiteral("system"));
    pictures::expectNoCutTexts(&wizard);
}

// The speaker and microphone pages, with devices and while their tests run
// (the buttons' second caption), and without devices: every text fits in
// either language.
TEST(DeviceDetectionPictures, TheSpeakerAndMicrophonePagesTextsFit)
{
    if (pictures::runInChildren())
        return;
    PictureProgramFolder folder;
    QString error;
    ASSERT_TRUE(folder.make(error)) << error.toStdString();
    DeviceDetection wizard(nullptr);
    wizard.initWidget();
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard, ::testsupport::kWaitLimitMs));
    for (const int page : {2, 3}) {
        SCOPED_TRACE(page);
        wizard.setAudioOutputDevices(QStringList{});
        wizard.setAudioInputDevices(QStringList{});
        wizard.showPage(page);
        pictures::settle();
        pictures::expectNoCutTexts(&wizard);
        wizard.setAudioOutputDevices(QStringList{QStringLiteral("Built-in Audio Analog Stereo")});
        wizard.setAudioInputDevices(QStringList{QStringLiteral("Built-in Audio Analog Stereo")});
        pictures::settle();
        pictures::expectNoCutTexts(&wizard);
        if (page == 2)
            wizard.setOutputTestState(true);
        else
            wizard.setInputTestState(true);
        pictures::settle();
        pictures::expectNoCutTexts(&wizard);
        wizard.setOutputTestState(false);
        wizard.setInputTestState(false);
    }
}

} // namespace

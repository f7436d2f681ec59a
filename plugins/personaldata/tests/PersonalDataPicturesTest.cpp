// The personal-data window as the home window gets it from its page object,
// with the user's details the main program answers, pictured from the
// screen's own pixels (the window is frameless with rounded corners) and
// checked for texts that do not fit, in both languages and at both screen
// ratios.
#include "plugins/home/tests/FakeBus.h"
#include "plugins/meetingpage/tests/PictureProgramFolder.h"
#include "plugins/personaldata/RPersonalSettingWidget.h"
#include "testsupport/GtestWait.h"

#include "messages/RPersonalInfo_t.h"
#include "testsupport/Pictures.h"

#include <QTest>

#include <gtest/gtest.h>

namespace pictures = testsupport::pictures;

namespace {

TEST(PersonalDataPictures, TheUsersDetails)
{
    if (pictures::runInChildren())
        return;
    PictureProgramFolder folder;
    QString error;
    ASSERT_TRUE(folder.make(error)) << error.toStdString();
    FakeBus bus;
    FakeConfig config(&bus);
    slothjson::RPersonalInfo_t alice;
    alice.account = "alice";
    alice.nickname = "Alice Lindqvist";
    alice.phone = "13800000001";
    alice.email = "alice.lindqvist@pictures.test";
    bus.replies["rrazuvoda:rapp:action:personalinfo"] = [alice](const slothjson::RMessage_t &) {
        std::string text;
        slothjson::dump_to_string(alice, text);
        return text;
    };
    RPersonalSettingWidget page(&config);
    QWidget *panel = page.createWidget();
    ASSERT_NE(panel, nullptr);
    panel->move(100, 100);
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel, ::testsupport::kWaitLimitMs));
    pictures::expectImage(pictures::grabScreenRegion(panel), QStringLiteral("personal-data"));
    // The nickname is the user's own: elided to its room by design.
    pictures::expectNoCutTexts(panel, {QStringLiteral("label_Name")});
}

} // namespace

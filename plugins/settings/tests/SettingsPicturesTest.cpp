// The settings page as a user opens it from the home window: in a program
// folder of its own with the built catalogues, checked by its picture and
// for texts that do not fit, in both languages and at both screen ratios.
#include "platform/guikit/tests/TitleButtonChecks.h"
#include "plugins/home/tests/FakeBus.h"
#include "plugins/meetingpage/tests/PictureProgramFolder.h"
#include "plugins/settings/RPanelModifyWidget.h"
#include "plugins/settings/RPersonalSet.h"
#include "testsupport/GtestWait.h"

#include "messages/RPersonalInfo_t.h"
#include "platform/corelib/RApp.h"
#include "testsupport/Pictures.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace pictures = testsupport::pictures;

namespace {

TEST(SettingsPictures, ThePersonalSettingsPage)
{
    if (pictures::runInChildren())
        return;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ::setenv(Zq::RApp::appDirEnvName(), dir.path().toUtf8().constData(), 1);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("translations")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("config")));
    const QDir bin(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")));
    for (const char *name : {"personalset.zh_CN.qm", "personalset.en_CN.qm"})
        ASSERT_TRUE(
            QFile::copy(bin.filePath(QStringLiteral("translations/") + QLatin1String(name)),
                        dir.filePath(QStringLiteral("translations/") + QLatin1String(name))))
            << name;
    {
        QSettings ini(dir.filePath("config/davevo.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Language/currentLanguage"), pictures::languageSetting());
        ini.setValue(QStringLiteral("generalsetting/closeToTray"), QStringLiteral("true"));
    }

    FakeBus bus;
    FakeConfig config(&bus);
    slothjson::RPersonalInfo_t alice;
    alice.nickname = "Alice";
    alice.phone = "13800000001";
    alice.email = "alice@local.invalid";
    bus.replies["rrazuvoda:rapp:action:personalinfo"] = [alice](const slothjson::RMessage_t &) {
        std::string text;
        slothjson::dump_to_string(alice, text);
        return text;
    };
    Acquen::RPersonalSet page(&config);
    page.move(100, 100);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, ::testsupport::kWaitLimitMs));
    pictures::settle();

    // The language box names each language in itself, in either language
    // of the page, so a user who reads only one finds it.
    auto *languages = page.findChild<QComboBox *>(QStringLiteral("comboBox_selectLanguage"));
    ASSERT_NE(languages, nullptr);
    ASSERT_EQ(languages->count(), 2);
    const bool chinese = pictures::language() == QLatin1String("zh");
    EXPECT_EQ(languages->itemText(0), QString::fromUtf8("中文"));
    EXPECT_EQ(languages->itemText(1), QStringLiteral("English"));
    EXPECT_EQ(languages->currentIndex(), chinese ? 0 : 1);

    // A frameless pop-up: pictured from the screen's own pixels, where a
    // part it leaves unpainted shows black (no compositing manager here).
    pictures::expectImage(pictures::grabScreenRegion(&page), QStringLiteral("settings"));
    pictures::expectNoCutTexts(&page);

    // The language list as a click opens it: the page's white list with its
    // arrow, not the style's own grey box.
    QTest::mouseClick(languages, Qt::LeftButton);
    QWidget *list = languages->view();
    QUENLOR_WAIT_UNTIL(list->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window(), ::testsupport::kWaitLimitMs));
    pictures::settle();
    pictures::expectImage(pictures::grabScreenRegion(&page), QStringLiteral("language-list"));
    languages->hidePopup();

    // Scrolled down: under the language box the page says when a choice
    // shows (from the next start on), in the page's language.
    auto *scroll = page.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    ASSERT_NE(scroll, nullptr);
    auto *note = page.findChild<QLabel *>(QStringLiteral("label_languageNextStart"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), chinese ? QString::fromUtf8("所选语言在下次启动程序后生效")
                                    : QStringLiteral("The language you choose applies from the "
                                                     "next start of the program"));
    scroll->ensureWidgetVisible(note);
    pictures::settle();
    pictures::expectImage(pictures::grabScreenRegion(&page), QStringLiteral("settings-lower"));
    pictures::expectNoCutTexts(&page);
    ::unsetenv(Zq::RApp::appDirEnvName());
}

// The panel that changes the name or the password, as the page's edit
// buttons open it: a frameless tool window, pictured from the screen's own
// pixels so that black corners would show.
TEST(SettingsPictures, TheModifyPanelsNameAndPasswordPages)
{
    if (pictures::runInChildren())
        return;
    // The panel reads its texts from a catalogue of its own: the program
    // folder's, as the program has it.
    PictureProgramFolder folder;
    QString error;
    ASSERT_TRUE(folder.make(error)) << error.toStdString();
    FakeBus bus;
    FakeConfig config(&bus);
    slothjson::RPersonalInfo_t alice;
    alice.nickname = "Alice";
    alice.phone = "13800000001";
    alice.email = "alice@local.invalid";
    bus.replies["rrazuvoda:rapp:action:personalinfo"] = [alice](const slothjson::RMessage_t &) {
        std::string text;
        slothjson::dump_to_string(alice, text);
        return text;
    };
    Acquen::RPersonalSet page(&config);
    const struct
    {
        const char *button;
        const char *picture;
    } cases[] = {{"Btn_EditExcName", "modify-name"},
                 {"Btn_ExcChangeMeetingPwd", "modify-password"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.picture);
        page.move(100, 100);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, ::testsupport::kWaitLimitMs));
        auto *button = page.findChild<QPushButton *>(QLatin1String(c.button));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        QWidget *panel = page.modifyWidget();
        ASSERT_NE(panel, nullptr);
        QUENLOR_WAIT_UNTIL(panel->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel, ::testsupport::kWaitLimitMs));
        pictures::expectImage(pictures::grabScreenRegion(panel), QLatin1String(c.picture));
        expectTitleButtonsInPlace(panel->findChild<QWidget *>(QStringLiteral("rtitleBar")),
                                  {"btnSetting", "btnMin", "btnClose"},
                                  pictures::ratio() == QLatin1String("1.5x") ? 1.5F : 1.0F);
        pictures::expectNoCutTexts(panel);
        panel->hide();
    }
}

} // namespace

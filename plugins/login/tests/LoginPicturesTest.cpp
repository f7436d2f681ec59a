// The login window as a user first meets it, and after a refused login,
// checked by its picture and for texts that do not fit.
#include "platform/guikit/tests/TitleButtonChecks.h"
#include "plugins/home/tests/FakeBus.h"
#include "plugins/login/RLoginWindow.h"
#include "testsupport/GtestWait.h"

#include "platform/corelib/RApp.h"
#include "testsupport/Pictures.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace pictures = testsupport::pictures;

namespace {

// One run covers both states in a single window: first the untouched form, then the same form
// after a refusal, so the second picture depends on the steps before it.
TEST(LoginPictures, TheLoginWindowEmptyAndRefused)
{
    // On true the body is skipped, so the folder setup and environment change below happen only in
    // a run where this returned false.
    if (pictures::runInChildren())
        return;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ::setenv(Zq::RApp::appDirEnvName(), dir.path().toUtf8().constData(), 1);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("config")));
    // QFile::copy returns false for a missing source, so a wrong or unset variable stops the test
    // here, before any window exists.
    const QDir bin(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")));
    ASSERT_TRUE(QFile::copy(bin.filePath(QStringLiteral("../tests/config/loginerrors.json")),
                            dir.filePath(QStringLiteral("config/loginerrors.json"))));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("translations")));
    for (const char *name : {"login.zh_CN.qm", "login.en_CN.qm"})
        ASSERT_TRUE(
            QFile::copy(bin.filePath(QStringLiteral("translations/") + QLatin1String(name)),
                        dir.filePath(QStringLiteral("translations/") + QLatin1String(name))))
            << name;
    {
        // The inner scope matters: QSettings writes pending changes at the latest in its
        // destructor, so the language is in the file before the window is built.
        QSettings ini(dir.filePath("config/davevo.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Language/currentLanguage"), pictures::languageSetting());
    }

    FakeBus bus;
    FakeConfig config(&bus);
    RLoginWindow window(&config, "rloginModule");
    window.showLogin();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    // Half as large again on a wider screen; the texts in the configured
    // language.
    const double ratio = pictures::ratio() == QLatin1String("1.5x") ? 1.5 : 1.0;
    // At ratio 1.5 this expects 570 by 690, at 1.0 the plain 380 by 460.
    EXPECT_EQ(window.size(), QSize(int(380 * ratio), int(460 * ratio)));
    EXPECT_EQ(window.loginButton()->text(), pictures::language() == QLatin1String("zh")
                                                ? QString::fromUtf8("登录")
                                                : QStringLiteral("Log in"));
    pictures::expectPicture(&window, QStringLiteral("login"));
    expectTitleButtonsInPlace(&window, {"closeButton"}, float(ratio));
    pictures::expectNoCutTexts(&window);

    window.domainEdit()->setText(QStringLiteral("127.0.0.1:18443"));
    window.accountEdit()->setText(QStringLiteral("alice"));
    window.passwordEdit()->setText(QStringLiteral("wrong"));
    window.loginButton()->click();
    // The answer arrives on the topic the login was sent on. No event loop runs between this push
    // and the next check, so the label must already be visible when push returns.
    bus.push("rrazuvoda:rapp:login:loginlogin",
             R"({"code":"30004","des":"wrong account or password"})");
    ASSERT_TRUE(window.errorLabel()->isVisible());
    pictures::expectPicture(&window, QStringLiteral("login-refused"));
    pictures::expectNoCutTexts(&window);
    ::unsetenv(Zq::RApp::appDirEnvName());
}

} // namespace

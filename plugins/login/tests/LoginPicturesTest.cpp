// The login window as a user first meets it, and after a refused login,
// checked by its picture and for texts that do not fit.
#include "plugins/home/tests/FakeBus.h"
#include "plugins/login/RLoginWindow.h"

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

TEST(LoginPictures, TheLoginWindowEmptyAndRefused)
{
    if (pictures::runInChildren())
        return;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ::setenv(Zq::RApp::appDirEnvName(), dir.path().toUtf8().constData(), 1);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("config")));
    const QDir bin(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")));
    ASSERT_TRUE(QFile::copy(bin.filePath(QStringLiteral("../tests/config/loginerrors.json")),
                            dir.filePath(QStringLiteral("config/loginerrors.json"))));
    {
        QSettings ini(dir.filePath("config/davevo.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Language/currentLanguage"), pictures::languageSetting());
    }

    FakeBus bus;
    FakeConfig config(&bus);
    RLoginWindow window(&config, "rloginModule");
    window.showLogin();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    pictures::expectPicture(&window, QStringLiteral("login"));
    pictures::expectNoCutTexts(&window);

    window.domainEdit()->setText(QStringLiteral("127.0.0.1:18443"));
    window.accountEdit()->setText(QStringLiteral("alice"));
    window.passwordEdit()->setText(QStringLiteral("wrong"));
    window.loginButton()->click();
    bus.push("rrazuvoda:rapp:login:loginlogin",
             R"({"code":"30004","des":"wrong account or password"})");
    ASSERT_TRUE(window.errorLabel()->isVisible());
    pictures::expectPicture(&window, QStringLiteral("login-refused"));
    pictures::expectNoCutTexts(&window);
    ::unsetenv(Zq::RApp::appDirEnvName());
}

} // namespace

#include "testsupport/TestMain.h"

#include "platform/corelib/RLog.h"
#include "testsupport/QtTrust.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>

namespace testsupport {

namespace {

void pointAt(const char *variable, const QTemporaryDir &dir, const char *sub)
{
    const QString path = dir.path() + QLatin1Char('/') + QLatin1String(sub);
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), 0700);
    qputenv(variable, QFile::encodeName(path));
}

} // namespace

int runTests(int argc, char **argv, const TestMainOptions &options)
{
    ::testing::InitGoogleTest(&argc, argv);

    QTemporaryDir folders;
    if (options.privateUserFolders) {
        pointAt("XDG_CONFIG_HOME", folders, "config");
        pointAt("XDG_DATA_HOME", folders, "data");
        pointAt("XDG_RUNTIME_DIR", folders, "runtime");
    }
    if (options.traceLog) {
        Zq::RLog::init((folders.path() + QStringLiteral("/log")).toStdString());
        Zq::RLog::CreateTraceCache(0, 1, "");
        Zq::RLog::setTraceLevel(0);
    }

    std::unique_ptr<QCoreApplication> app;
    switch (options.app) {
    case TestApp::None:
        break;
    case TestApp::Core:
        app = std::make_unique<QCoreApplication>(argc, argv);
        break;
    case TestApp::Gui:
        app = std::make_unique<QGuiApplication>(argc, argv);
        break;
    case TestApp::Widgets:
        app = std::make_unique<QApplication>(argc, argv);
        break;
    }
    if (options.trustTestCa)
        QSslConfiguration::setDefaultConfiguration(testCaConfiguration());

    const int rc = RUN_ALL_TESTS();
    app.reset();
    if (options.traceLog)
        Zq::RLog::quit();
    return rc;
}

} // namespace testsupport

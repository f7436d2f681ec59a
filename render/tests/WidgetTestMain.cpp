#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

QString g_appDir;

// Qt's offscreen platform plugin keeps its screen objects past the
// application's end once an OpenGL widget has asked it for a context; that
// is the plugin's, not ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS(); // discovery runs without a display
    QTemporaryDir dir;
    g_appDir = dir.path();
    setenv(Zq::RApp::appDirEnvName(), dir.path().toLocal8Bit().constData(), 1);
    Zq::RLog::init((dir.path() + "/log").toStdString());
    Zq::RLog::CreateTraceCache(0, 1, std::string());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

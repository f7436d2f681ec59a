#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"

#include <QApplication>
#include <QSurfaceFormat>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

QString g_appDir;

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
    // Mesa's software rasteriser, a few threads, a compatibility context (the
    // painter uses client-side vertex arrays and GLSL 1.10), no scaling.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    setenv("QT_AUTO_SCREEN_SCALE_FACTOR", "0", 1);
    QSurfaceFormat format;
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

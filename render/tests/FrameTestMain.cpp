#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

QString g_appDir;

// Defined in PlaceholderTest.cpp: writes the skin files before anything asks
// for the placeholders.
void writePlaceholderFiles(const QString &appDir);

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    g_appDir = dir.path();
    setenv(Zq::RApp::appDirEnvName(), dir.path().toLocal8Bit().constData(), 1);
    Zq::RLog::init((dir.path() + "/log").toStdString());
    Zq::RLog::CreateTraceCache(0, 1, std::string());
    writePlaceholderFiles(dir.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

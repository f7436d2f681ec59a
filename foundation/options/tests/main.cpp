#include "platform/corelib/RLog.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The parsers write trace lines; keep them in a private folder, at info level, so tests can
// read what was logged.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir logs;
    Zq::RLog::init(logs.path().toStdString());
    Zq::RLog::CreateTraceCache(0, 1, logs.path().toStdString());
    Zq::RLog::setTraceLevel(2);
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    Zq::RLog::quit();
    return rc;
}

#include "platform/corelib/RLog.h"
#include "testsupport/QtTrust.h"

#include <QCoreApplication>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The REST calls wait in a Qt event loop on the calling thread, so the tests
// run with an application object; the test CA is the only trusted root and
// peer verification stays on. The trace log goes to a temporary folder so
// that tests can check what was written to it.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QSslConfiguration::setDefaultConfiguration(testsupport::testCaConfiguration());
    QTemporaryDir logDir;
    Zq::RLog::init(logDir.path().toStdString());
    Zq::RLog::CreateTraceCache(0, 1, "");
    Zq::RLog::setTraceLevel(0);
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    Zq::RLog::quit();
    return rc;
}

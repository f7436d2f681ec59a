#include "foundation/rest/ZQRestfulRequest.h"
#include "platform/corelib/RLog.h"
#include "testsupport/QtTrust.h"

#include <QCoreApplication>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The code under test verifies peers against the process's default TLS configuration; make
// the test CA the only authority it trusts. Verification itself stays on.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QSslConfiguration::setDefaultConfiguration(testsupport::testCaConfiguration());
    qRegisterMetaType<QList<QSslError>>();
    qRegisterMetaType<ZQ::ZQRestfulRequest *>();
    qRegisterMetaType<QNetworkReply::NetworkError>();
    // Trace lines go to a private folder at info level, so tests can read what was logged.
    QTemporaryDir logs;
    Zq::RLog::init(logs.path().toStdString());
    Zq::RLog::CreateTraceCache(0, 1, logs.path().toStdString());
    Zq::RLog::setTraceLevel(2);
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    Zq::RLog::quit();
    return rc;
}

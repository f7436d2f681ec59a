#include "foundation/rest/ZQRestfulRequest.h"
#include "testsupport/TestMain.h"

// The code under test verifies peers against the process's default TLS configuration; the
// test CA is made the only authority it trusts. Verification itself stays on. Trace lines go
// to a private folder at info level, so tests can read what was logged.
int main(int argc, char **argv)
{
    qRegisterMetaType<QList<QSslError>>();
    qRegisterMetaType<ZQ::ZQRestfulRequest *>();
    qRegisterMetaType<QNetworkReply::NetworkError>();
    testsupport::TestMainOptions options;
    options.trustTestCa = true;
    options.traceLevel = 2;
    return testsupport::runTests(argc, argv, options);
}

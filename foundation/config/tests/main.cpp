#include "testsupport/TestMain.h"

#include <QCoreApplication>

// Every configuration file lives below the per-user data folder, which the test main points
// at a private temporary folder, so the tests never touch the real one.
int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.beforeApp = [](const QString &) {
        QCoreApplication::setOrganizationName(QStringLiteral("QuenlorTest"));
        QCoreApplication::setApplicationName(QStringLiteral("config"));
    };
    return testsupport::runTests(argc, argv, options);
}

#include "testsupport/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QString g_configHome;

// The CPU monitor reads its settings from the user's settings area (a private temporary
// folder here): write a known file there before anything reads it.
int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.beforeApp = [](const QString &) {
        g_configHome = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
        QCoreApplication::setOrganizationName(QStringLiteral("QuenlorTest"));
        QCoreApplication::setApplicationName(QStringLiteral("monitor"));
        const QString dir = g_configHome + "/QuenlorTest/monitor/config";
        QDir().mkpath(dir);
        QFile file(dir + "/SystemMonitorConfig.ini");
        file.open(QIODevice::WriteOnly);
        file.write("CaptureTimeInterval=250\nWarningObserveTime=7\n"
                   "[System]\nSystemMaxLimit=80\nSystemMinLimit=10\nSystemMaxLimitPercent=150\n"
                   "SystemMinLimitPercent=-3\n"
                   "[Process]\nProcessMaxLimit=60\nProcessMinLimit=abc\nProcessMaxLimitPercent=40\n"
                   "ProcessMinLimitPercent=20\n");
        file.close();
    };
    return testsupport::runTests(argc, argv, options);
}

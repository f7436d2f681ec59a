#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

QString g_configHome;

// The CPU monitor reads its settings from the user's settings area: point it at a temporary
// folder holding a known file.
int main(int argc, char **argv)
{
    QTemporaryDir config;
    g_configHome = config.path();
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("QuenlorTest"));
    QCoreApplication::setApplicationName(QStringLiteral("monitor"));
    const QString dir = config.path() + "/QuenlorTest/monitor/config";
    QDir().mkpath(dir);
    QFile file(dir + "/SystemMonitorConfig.ini");
    file.open(QIODevice::WriteOnly);
    file.write("CaptureTimeInterval=250\nWarningObserveTime=7\n"
               "[System]\nSystemMaxLimit=80\nSystemMinLimit=10\nSystemMaxLimitPercent=150\n"
               "SystemMinLimitPercent=-3\n"
               "[Process]\nProcessMaxLimit=60\nProcessMinLimit=abc\nProcessMaxLimitPercent=40\n"
               "ProcessMinLimitPercent=20\n");
    file.close();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

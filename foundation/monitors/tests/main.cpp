#include "testsupport/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QString g_configHome;

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

} // namespace

// The CPU monitor reads its settings from the user's settings area (a private temporary
// folder here): write known files there before anything reads them. Each holds a damaged
// serialised value (a list that claims some two thousand million entries), which Qt's own
// reader would throw std::bad_alloc on; one key is only in the organisation-wide file, which
// Qt reads for what the monitor's file lacks.
int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.beforeApp = [](const QString &) {
        g_configHome = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
        QCoreApplication::setOrganizationName(QStringLiteral("QuenlorTest"));
        QCoreApplication::setApplicationName(QStringLiteral("monitor"));
        const QString dir = g_configHome + "/QuenlorTest/monitor/config";
        QDir().mkpath(dir);
        write(dir + "/SystemMonitorConfig.ini",
              "CaptureTimeInterval=250\nWarningObserveTime=7\n"
              "[System]\nSystemMaxLimit=80\nSystemMinLimit=10\nSystemMaxLimitPercent=150\n"
              "SystemMinLimitPercent=-3\nHistory=@Variant(\\0\\0\\0\\tx7f)\n"
              "[Process]\nProcessMaxLimit=60\nProcessMinLimit=abc\nProcessMinLimitPercent=20\n");
        write(dir + ".ini", "[Process]\nHistory=@Variant(\\0\\0\\0\\tx7f)\n"
                            "ProcessMaxLimitPercent=40\n");
    };
    return testsupport::runTests(argc, argv, options);
}

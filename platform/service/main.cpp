// The local service as a program: serves the seed data until SIGINT or
// SIGTERM.
#include "platform/corelib/RApp.h"
#include "platform/service/RLocalService.h"

#include "platform/corelib/RLog.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    // Only a write is safe here; the event loop does the rest.
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("QuenlorService"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A local stand-in for the conference service, for tests and demonstrations."));
    parser.addHelpOption();
    const QString appDir = QString::fromStdString(Zq::RApp::appDir());
    const QString defaultDataDir =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).absolutePath();
    QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QStringLiteral("Folder that keeps the service's CA and its log (default %1).")
            .arg(defaultDataDir),
        QStringLiteral("folder"), defaultDataDir);
    QCommandLineOption port(QStringLiteral("port"),
                            QStringLiteral("REST port on 127.0.0.1; 0 picks a free one."),
                            QStringLiteral("port"), QStringLiteral("0"));
    QCommandLineOption pushPort(QStringLiteral("push-port"),
                                QStringLiteral("Push websocket port; 0 picks a free one."),
                                QStringLiteral("port"), QStringLiteral("0"));
    QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("The seed file."),
                            QStringLiteral("file"),
                            appDir + QStringLiteral("/config/service-seed.json"));
    parser.addOptions({dataDir, port, pushPort, seed});
    parser.process(app);

    bool portOk = false;
    bool pushOk = false;
    const uint portValue = parser.value(port).toUInt(&portOk);
    const uint pushValue = parser.value(pushPort).toUInt(&pushOk);
    if (!portOk || portValue > 65535 || !pushOk || pushValue > 65535) {
        std::fprintf(stderr, "QuenlorService: a port is a number from 0 to 65535\n");
        return 2;
    }

    const QString data = parser.value(dataDir);
    QDir().mkpath(data);
    Zq::RLog::init(QDir(data).absoluteFilePath(QStringLiteral("log")).toStdString());
    Zq::RLog::CreateTraceCache(0, 1, "");
    Zq::RLog::setTraceLevel(2);

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) {
        std::fprintf(stderr, "QuenlorService: cannot watch for signals\n");
        return 1;
    }
    QSocketNotifier notifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] {
        char c = 0;
        [[maybe_unused]] const ssize_t n = ::read(g_signalPipe[0], &c, 1);
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);

    RLocalService service;
    RLocalService::Options options;
    options.dataDir = data;
    options.seedPath = parser.value(seed);
    options.port = static_cast<quint16>(portValue);
    options.pushPort = static_cast<quint16>(pushValue);
    QString error;
    if (!service.start(options, error)) {
        std::fprintf(stderr, "QuenlorService: %s\n", error.toLocal8Bit().constData());
        Zq::RLog::quit();
        return 1;
    }
    const RSeedUser &account = service.seed().users.front();
    std::printf("address: %s\n", service.address().toUtf8().constData());
    std::printf("push: %s\n", service.pushAddress().toUtf8().constData());
    std::printf("ca: %s\n", service.caFile().toUtf8().constData());
    // The password stays in the seed file: it is never printed or logged.
    std::printf("account: %s (password in %s)\n", account.account.toUtf8().constData(),
                QDir(options.seedPath).absolutePath().toUtf8().constData());
    std::fflush(stdout);

    const int rc = app.exec();
    service.stop();
    std::printf("stopped\n");
    std::fflush(stdout);
    Zq::RLog::quit();
    return rc;
}

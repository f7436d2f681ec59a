// The local service as a program: serves the seed data until SIGINT or
// SIGTERM.
#include "platform/corelib/RApp.h"
#include "platform/service/RLocalService.h"
#include "platform/service/RStandInProgram.h"

#include "platform/corelib/RLog.h"

#include <QDir>
#include <QFileInfo>

int main(int argc, char **argv)
{
    RStandInProgram program(
        argc, argv, "QuenlorService",
        QStringLiteral(
            "A local stand-in for the conference service, for tests and demonstrations."));
    const QString appDir = QString::fromStdString(Zq::RApp::appDir());
    const QString defaultDataDir = program.defaultDataDir();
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
    QCommandLineOption offerVersion(
        QStringLiteral("offer-version"),
        QStringLiteral("The client version the version check offers (default: the seed's "
                       "\"versionNum\", else this build's own, which offers no update)."),
        QStringLiteral("version"));
    // Ends the program here on --help or an unknown option, before a folder, a log or a server
    // exists.
    program.process({dataDir, port, pushPort, seed, offerVersion});

    RLocalService::Options options;
    // Each port is written straight into the options. "70000" or "abc" ends the program with 2,
    // while the failures further down return 1.
    if (!program.port(port, &options.port) || !program.port(pushPort, &options.pushPort))
        return program.fail(2, QStringLiteral("a port is a number from 0 to 65535"));

    const QString data = program.parser().value(dataDir);
    // The log goes inside this folder, so the folder is made first.
    QDir().mkpath(data);
    Zq::RLog::init(QDir(data).absoluteFilePath(QStringLiteral("log")).toStdString());
    Zq::RLog::CreateTraceCache(0, 1, "");
    Zq::RLog::setTraceLevel(2);

    // Comes before the ready lines are printed: a client that has read them may send SIGTERM at
    // once, and the handler's byte then waits in the socket pair until the event loop runs.
    // watchSignals has already printed the reason when it fails.
    if (!program.watchSignals())
        return 1;

    RLocalService service;
    options.dataDir = data;
    options.seedPath = program.parser().value(seed);
    options.offeredVersion = program.parser().value(offerVersion);
    // The update publisher's key pair lies beside the seed.
    options.publisherKeyDir = QFileInfo(options.seedPath).absolutePath();
    QString error;
    if (!service.start(options, error)) {
        // Only the message is wanted here; the log still has to be closed before the return.
        program.fail(1, error);
        Zq::RLog::quit();
        return 1;
    }
    // front() needs at least one user, which the seed reader ensures by refusing a file without
    // any.
    const RSeedUser &account = service.seed().users.front();
    // The password stays in the seed file: it is never printed or logged.
    program.ready({{"address", service.address()},
                   {"push", service.pushAddress()},
                   {"ca", service.caFile()},
                   {"publisher", service.publisherKeyFile()},
                   {"account", account.account + QStringLiteral(" (password in ") +
                                   QDir(options.seedPath).absolutePath() + QLatin1Char(')')}});

    // The service is stopped after the loop has ended and before "stopped" is printed, so that
    // word tells a client that stop has returned. The log is closed last and so can still take
    // what stop writes.
    const int rc = program.run([&service] { service.stop(); });
    Zq::RLog::quit();
    return rc;
}

// The machine's call server as a program: serves until SIGINT or SIGTERM.
#include "platform/callserver/server/RCallServer.h"
#include "platform/callserver/server/RCallServerMedia.h"
#include "platform/callserver/server/RScenePeers.h"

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
    // The local service's name: its default data folder is the service's.
    QCoreApplication::setApplicationName(QStringLiteral("QuenlorService"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The call server of this machine's meetings, for tests and demonstrations."));
    parser.addHelpOption();
    const QString defaultDataDir =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).absolutePath();
    QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QStringLiteral("The local service's data folder (default %1).").arg(defaultDataDir),
        QStringLiteral("folder"), defaultDataDir);
    QCommandLineOption port(QStringLiteral("port"),
                            QStringLiteral("Port on 127.0.0.1; 0 picks a free one."),
                            QStringLiteral("port"), QStringLiteral("0"));
    QCommandLineOption scene(
        QStringLiteral("scene"),
        QStringLiteral("A scene file (as the meeting programs' loopback reads): its simulated "
                       "peers join every meeting served here."),
        QStringLiteral("file"));
    QCommandLineOption peerVoices(
        QStringLiteral("peer-voices"),
        QStringLiteral("The scene's peers whose microphone is on speak (a voice of our own)."));
    QCommandLineOption audioImpairment(
        QStringLiteral("audio-impairment"),
        QStringLiteral("For tests: the share of the sound's packets lost in percent and the most "
                       "each is delayed in ms."),
        QStringLiteral("loss,jitter"));
    QCommandLineOption mediaBudget(
        QStringLiteral("media-backlog-budget"),
        QStringLiteral("What all receivers' connections may hold of pictures unwritten "
                       "together, in MB (default %1).")
            .arg(RCallServerMedia::kMaxTotalBacklog / (1024 * 1024)),
        QStringLiteral("MB"));
    parser.addOptions({dataDir, port, scene, peerVoices, audioImpairment, mediaBudget});
    parser.process(app);

    bool portOk = false;
    const uint portValue = parser.value(port).toUInt(&portOk);
    if (!portOk || portValue > 65535) {
        std::fprintf(stderr, "QuenlorCallServer: a port is a number from 0 to 65535\n");
        return 2;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) {
        std::fprintf(stderr, "QuenlorCallServer: cannot watch for signals\n");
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

    int lossPercent = 0, jitterMs = 0;
    if (parser.isSet(audioImpairment)) {
        const QStringList parts = parser.value(audioImpairment).split(QLatin1Char(','));
        bool lossOk = false, jitterOk = false;
        lossPercent = parts.value(0).toInt(&lossOk);
        jitterMs = parts.value(1).toInt(&jitterOk);
        if (parts.size() != 2 || !lossOk || !jitterOk || lossPercent < 0 || lossPercent > 100 ||
            jitterMs < 0 || jitterMs > 1000) {
            std::fprintf(stderr, "QuenlorCallServer: --audio-impairment is a loss of 0 to 100 "
                                 "and a jitter of 0 to 1000 ms, as 5,40\n");
            return 2;
        }
    }

    qint64 mediaBudgetBytes = RCallServerMedia::kMaxTotalBacklog;
    if (parser.isSet(mediaBudget)) {
        bool ok = false;
        const int mb = parser.value(mediaBudget).toInt(&ok);
        if (!ok || mb < 1 || mb > 65536) {
            std::fprintf(stderr, "QuenlorCallServer: --media-backlog-budget is 1 to 65536 MB\n");
            return 2;
        }
        mediaBudgetBytes = qint64(mb) * 1024 * 1024;
    }

    RCallServer server;
    server.setAudioImpairment(lossPercent, jitterMs);
    server.setMediaBacklogBudget(mediaBudgetBytes);
    RCallServer::Options options;
    options.dataDir = parser.value(dataDir);
    options.port = static_cast<quint16>(portValue);
    QString error;
    if (!server.start(options, error)) {
        std::fprintf(stderr, "QuenlorCallServer: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    // A scene that does not read leaves the meetings without peers; the
    // server serves them all the same.
    IFOSTREL::LoopbackScene peers;
    if (parser.isSet(scene)) {
        std::string why;
        if (!IFOSTREL::LoopbackScene::fromFile(parser.value(scene).toStdString(), peers, &why))
            std::fprintf(stderr, "QuenlorCallServer: the scene %s is not used: %s\n",
                         parser.value(scene).toLocal8Bit().constData(), why.c_str());
    }
    // The scene's entry for its meetings: its peers come in at once, the
    // users as the scene says (the chair's switch of the waiting room holds
    // from then on).
    server.setEntryPolicy([peers](const QString &conf, qint64 suid) {
        const IFOSTREL::LoopbackScene::Meeting meeting = peers.meeting(conf.toStdString());
        RCallServer::Entry entry;
        for (const IFOSTREL::LoopbackScene::Peer &peer : meeting.peers)
            if (peer.suid == suid)
                return entry;
        if (meeting.entry == IFOSTREL::LoopbackScene::Entry::Refuse)
            entry.kind = RCallServer::Entry::Refuse;
        if (meeting.entry == IFOSTREL::LoopbackScene::Entry::WaitThenAdmit) {
            entry.kind = RCallServer::Entry::Wait;
            entry.waitMs = meeting.waitMs;
        }
        return entry;
    });
    RScenePeers scenePeers(&server, peers, parser.isSet(peerVoices));
    if (!peers.empty() && !scenePeers.start(options.dataDir, error)) {
        std::fprintf(stderr, "QuenlorCallServer: no scene peers: %s\n",
                     error.toLocal8Bit().constData());
    }
    std::printf("address: %s\n", server.address().toUtf8().constData());
    std::fflush(stdout);
    const int rc = app.exec();
    server.stop();
    std::printf("stopped\n");
    std::fflush(stdout);
    return rc;
}

// The machine's call server as a program: serves until SIGINT or SIGTERM.
#include "platform/callserver/server/RCallServer.h"
#include "platform/callserver/server/RCallServerMedia.h"
#include "platform/callserver/server/RScenePeers.h"

#include "platform/service/RCallTicket.h"
#include "platform/service/RServiceCaptions.h"
#include "platform/service/RStandInProgram.h"

#include <memory>

// Serves one call server on this thread until it is told to stop. The command line is parsed and
// checked first, so a bad value ends the program with status 2 before the server starts; a server
// that fails to start ends it with status 1. The scene is optional: it supplies the entry policy,
// the simulated peers and their captions, and trouble with it only warns. The objects are declared
// so that each outlives those that hold a pointer or reference to it: the server outlives the
// scene peers, and so does the caption poster.
int main(int argc, char **argv)
{
    // The connection threads are handed work for every picture each
    // receiver gets: Qt's own event dispatcher wakes a sleeping thread once
    // for all that is posted before it runs, where GLib's writes a wake-up
    // for each posted event.
    qputenv("QT_NO_GLIB", "1");
    // Qt consults the variable when it creates an event dispatcher, so it has to be in the
    // environment before this line.
    RStandInProgram program(
        argc, argv, "QuenlorCallServer",
        QStringLiteral(
            "The call server of this machine's meetings, for tests and demonstrations."));
    const QCommandLineParser &parser = program.parser();
    const QString defaultDataDir = program.defaultDataDir();
    QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QStringLiteral("The local service's data folder (default %1).").arg(defaultDataDir),
        QStringLiteral("folder"), defaultDataDir);
    // The port really taken under 0 is known only once the server listens; callers learn it from
    // the address given to ready() at the end.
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
    QCommandLineOption connectionThreads(
        QStringLiteral("connection-threads"),
        QStringLiteral("The threads the connections' encryption and writes run on, 1 to 64 "
                       "(default the smaller of 4 and half the cores)."),
        QStringLiteral("count"));
    program.process(
        {dataDir, port, scene, peerVoices, audioImpairment, mediaBudget, connectionThreads});

    RCallServer::Options options;
    if (!program.port(port, &options.port))
        return program.fail(2, QStringLiteral("a port is a number from 0 to 65535"));
    // Without the option the field keeps the default that Options gives it.
    if (parser.isSet(connectionThreads)) {
        bool ok = false;
        options.connectionThreads = parser.value(connectionThreads).toInt(&ok);
        if (!ok || options.connectionThreads < 1 || options.connectionThreads > 64)
            return program.fail(2, QStringLiteral("--connection-threads is 1 to 64"));
    }
    if (!program.watchSignals())
        return 1;

    int lossPercent = 0, jitterMs = 0;
    if (parser.isSet(audioImpairment)) {
        // "5,40" gives 5 percent and 40 ms. A lone "5" makes value(1) an empty string, whose toInt
        // fails, so no index check is needed; "5,40,7" converts well and is caught by the size
        // test alone.
        const QStringList parts = parser.value(audioImpairment).split(QLatin1Char(','));
        bool lossOk = false, jitterOk = false;
        lossPercent = parts.value(0).toInt(&lossOk);
        jitterMs = parts.value(1).toInt(&jitterOk);
        if (parts.size() != 2 || !lossOk || !jitterOk || lossPercent < 0 || lossPercent > 100 ||
            jitterMs < 0 || jitterMs > 1000) {
            return program.fail(2, QStringLiteral("--audio-impairment is a loss of 0 to 100 and a "
                                                  "jitter of 0 to 1000 ms, as 5,40"));
        }
    }

    qint64 mediaBudgetBytes = RCallServerMedia::kMaxTotalBacklog;
    if (parser.isSet(mediaBudget)) {
        bool ok = false;
        const int mb = parser.value(mediaBudget).toInt(&ok);
        if (!ok || mb < 1 || mb > 65536) {
            return program.fail(2, QStringLiteral("--media-backlog-budget is 1 to 65536 MB"));
        }
        // Widened before multiplying: from 2048 MB on, the byte count no longer fits a 32-bit int,
        // and the largest accepted value, 65536 MB, is 68719476736 bytes.
        mediaBudgetBytes = qint64(mb) * 1024 * 1024;
    }

    RCallServer server;
    // Both limits are given before start(), so they are in place when the first terminal connects.
    server.setAudioImpairment(lossPercent, jitterMs);
    server.setMediaBacklogBudget(mediaBudgetBytes);
    options.dataDir = parser.value(dataDir);
    QString error;
    if (!server.start(options, error))
        return program.fail(1, error);
    // A scene that does not read leaves the meetings without peers; the
    // server serves them all the same.
    IFOSTREL::LoopbackScene peers;
    if (parser.isSet(scene)) {
        std::string why;
        if (!IFOSTREL::LoopbackScene::fromFile(parser.value(scene).toStdString(), peers, &why))
            program.warn(QStringLiteral("the scene %1 is not used: %2")
                             .arg(parser.value(scene), QString::fromStdString(why)));
    }
    // The scene's entry for its meetings: its peers come in at once, the
    // users as the scene says (the chair's switch of the waiting room holds
    // from then on).
    server.setEntryPolicy([peers](const QString &conf, qint64 suid) {
        const IFOSTREL::LoopbackScene::Meeting meeting = peers.meeting(conf.toStdString());
        RCallServer::Entry entry;
        // Matched before the meeting's own rule is looked at: in a meeting set to refuse, a peer
        // listed with suid 9001 still gets the default entry, while a user with another suid is
        // refused.
        for (const IFOSTREL::LoopbackScene::Peer &peer : meeting.peers)
            if (peer.suid == suid)
                return entry;
        if (meeting.entry == IFOSTREL::LoopbackScene::Entry::Refuse)
            entry.kind = RCallServer::Entry::Refuse;
        // The wait is carried only for this kind; a meeting with neither rule returns the entry as
        // constructed.
        if (meeting.entry == IFOSTREL::LoopbackScene::Entry::WaitThenAdmit) {
            entry.kind = RCallServer::Entry::Wait;
            entry.waitMs = meeting.waitMs;
        }
        return entry;
    });
    // The speaking peers' words go to the service, which tells them to the
    // users who switched captions on, as its speech recognition would.
    std::unique_ptr<RServiceCaptions::Poster> captions;
    QByteArray captionKey;
    RScenePeers scenePeers(&server, peers, parser.isSet(peerVoices));
    // The sink is set only after the poster exists, so the pointer it uses is never null. Without
    // a key the peers are still started below, just without captions.
    if (!peers.empty() && RCallTicket::ensureKey(options.dataDir, captionKey, error)) {
        captions = std::make_unique<RServiceCaptions::Poster>(options.dataDir, captionKey);
        // Captured by reference because a unique_ptr cannot be copied into a std::function; this
        // relies on captions being declared before scenePeers and so destroyed after it.
        scenePeers.setCaptions([&captions](const QString &conf, const QString &speaker,
                                           const QString &speech, bool final) {
            captions->post({conf, speaker, speech, final});
        });
    }
    // Comes after server.start(), since the peers join as clients of a listening server, and after
    // setCaptions(), which must precede it.
    if (!peers.empty() && !scenePeers.start(options.dataDir, error))
        program.warn(QStringLiteral("no scene peers: %1").arg(error));
    // Announced last, so whoever waits for the address finds the entry policy and the scene's
    // peers already set up.
    program.ready({{"address", server.address()}});
    return program.run([&server] { server.stop(); });
}

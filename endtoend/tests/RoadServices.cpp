/*
 * Runs two programs as child processes, reads from their output when they are ready, and ends them
 * again. A readyRead handler appends each program's output to a byte array, which the waits search
 * while they run the event loop. start() sets the seed path that seedUsers() reads, so it has to
 * come first. Failures come back as text, leaving the caller to fail its test.
 */
#include "RoadServices.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace road {

QString binFolder()
{
    const QString named = qEnvironmentVariable("QUENLOR_ROAD_BIN");
    return named.isEmpty() ? QStringLiteral(QUENLOR_ROAD_DEFAULT_BIN) : named;
}

void keep(const QImage &screen, const char *step)
{
    const QString folder = qEnvironmentVariable("QUENLOR_ROAD_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        screen.save(QDir(folder).filePath(QLatin1String(step) + QStringLiteral(".png")));
}

std::unique_ptr<QProcess> startProgram(const QString &bin, const QString &name,
                                       const QStringList &args, const QProcessEnvironment &env,
                                       QByteArray *output)
{
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    QProcess *raw = p.get();
    // The handler writes through `output` for as long as the process object lives, so the array
    // must outlive it; Services declares its arrays before its processes for that order of
    // destruction.
    QObject::connect(raw, &QProcess::readyRead, [raw, output] { *output += raw->readAll(); });
    p->start(bin + QLatin1Char('/') + name, args);
    return p;
}

void stopProgram(QProcess *p)
{
    if (!p || p->state() == QProcess::NotRunning)
        return;
    p->terminate();
    // At worst this takes about a minute: 30 s after terminate() and 30 s after kill(). The last
    // wait returns at once if the program has already ended.
    if (!p->waitForFinished(30000))
        p->kill();
    p->waitForFinished(30000);
}

// A line "<key><value>" the service has written whole (its line feed seen).
QString Services::lineOfService(const char *key) const
{
    // Output comes in chunks: while it ends in "ca: /tm", split() already yields that piece, but
    // "ca: /tm\n" is not found, so the result stays empty until the line is complete.
    for (const QByteArray &l : serviceOut.split('\n'))
        if (l.startsWith(key) && serviceOut.contains(l + '\n'))
            return QString::fromUtf8(l.mid(int(qstrlen(key))));
    return QString();
}

QString Services::start(const QString &bin, const QString &dataDir, const QProcessEnvironment &env)
{
    seed = bin + QStringLiteral("/config/service-seed.json");
    scene = bin + QStringLiteral("/config/run-scene.json");
    service = startProgram(bin, QStringLiteral("QuenlorService"),
                           {QStringLiteral("--data-dir"), dataDir, QStringLiteral("--port"),
                            QStringLiteral("0"), QStringLiteral("--seed"), seed},
                           env, &serviceOut);
    const bool said = QTest::qWaitFor(
        [&] {
            address = lineOfService("address: ");
            push = lineOfService("push: ");
            ca = lineOfService("ca: ");
            publisher = lineOfService("publisher: ");
            // An early exit also ends the wait, hence the second state check below. `publisher` is
            // not waited for.
            return service->state() == QProcess::NotRunning ||
                   (!address.isEmpty() && !push.isEmpty() && !ca.isEmpty());
        },
        kStepLimitMs);
    if (!said || service->state() == QProcess::NotRunning)
        return QStringLiteral("the local service did not say its addresses");

    // The service's join answers name the call server once it says its
    // address in the shared data folder.
    callServer = startProgram(bin, QStringLiteral("QuenlorCallServer"),
                              {QStringLiteral("--data-dir"), dataDir, QStringLiteral("--port"),
                               QStringLiteral("0"), QStringLiteral("--scene"), scene},
                              env, &callServerOut);
    const bool listens = QTest::qWaitFor(
        [&] {
            return callServer->state() == QProcess::NotRunning ||
                   callServerOut.contains("address: 127.0.0.1:");
        },
        kStepLimitMs);
    if (!listens || callServer->state() == QProcess::NotRunning)
        return QStringLiteral("the call server did not say its address");
    return QString();
}

bool Services::running() const
{
    return service && service->state() != QProcess::NotRunning && callServer &&
           callServer->state() != QProcess::NotRunning;
}

void Services::stop()
{
    // Null pointers are accepted, so this also works after a start() that failed halfway.
    stopProgram(callServer.get());
    stopProgram(service.get());
}

QJsonArray Services::seedUsers() const
{
    QFile file(seed);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Unparsable JSON or a missing "users" key gives an empty array, just like an unreadable file.
    return QJsonDocument::fromJson(file.readAll()).object()[QStringLiteral("users")].toArray();
}

QByteArray Services::said(int serviceChars, int callServerChars) const
{
    return "--- QuenlorService:\n" + serviceOut.right(serviceChars) + "\n--- QuenlorCallServer:\n" +
           callServerOut.right(callServerChars);
}

} // namespace road

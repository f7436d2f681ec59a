#pragma once

// For the benchmarks that join the machine's call server on 127.0.0.1: the
// local service and the server started side by side, and the ticket the
// service would hand a user for a meeting there, signed with the key the
// service keeps in its data folder (made there if missing).
#include "platform/service/RCallTicket.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"

#include <QByteArray>
#include <QDateTime>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

namespace benchtickets {

inline std::string callTicket(const QString &dataDir, uint64_t confId, qint64 suid)
{
    QByteArray key;
    QString error;
    RCallTicket::ensureKey(dataDir, key, error);
    RCallTicket::Claims claims;
    claims.confId = QString::number(confId);
    claims.suid = suid;
    claims.expires = QDateTime::currentSecsSinceEpoch() + RCallTicket::kLifetimeSeconds;
    return RCallTicket::issue(key, claims).toStdString();
}

// Starts the local service on dataDir and the call server beside it on a
// free port (with serverArguments after its own); the server's port, 0 when
// either did not start. The caller sets the server's channels first.
inline uint16_t startServers(RLocalService &service, QProcess &server, const QString &dataDir,
                             const QStringList &serverArguments = {})
{
    RLocalService::Options options;
    options.dataDir = dataDir;
    options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
    QString error;
    if (!service.start(options, error))
        return 0;
    Zq::Tls::setExtraCaFile(service.caFile().toStdString());
    server.start(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) +
                     QStringLiteral("/QuenlorCallServer"),
                 QStringList{QStringLiteral("--data-dir"), dataDir, QStringLiteral("--port"),
                             QStringLiteral("0")} +
                     serverArguments);
    if (!server.waitForStarted(10000))
        return 0;
    // Its first line names its address.
    QByteArray out;
    while (!out.contains('\n') && server.waitForReadyRead(20000))
        out += server.readAllStandardOutput();
    return out.trimmed().split(':').last().toUShort();
}

} // namespace benchtickets

#pragma once

// The ticket the local service would hand a user for a meeting of the call
// server: the benchmarks that join the server on 127.0.0.1 sign their own,
// with the key the service keeps in its data folder (made there if missing).
#include "platform/service/RCallTicket.h"

#include <QDateTime>
#include <QString>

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

} // namespace benchtickets

#pragma once

#include "quenlorservicelib_export.h"

#include <QByteArray>
#include <QString>

// The credential a join answer hands the machine's call server: who joins
// which meeting under which name, whether as its chair, until when, signed with a key the
// service and the call server share through the service's data folder
// ("call-key", readable by the owner only, made at the first start of
// either). The call server admits a terminal only with a ticket it can
// verify for the meeting the terminal names.
class QUENLORSERVICELIB_EXPORT RCallTicket
{
public:
    struct Claims
    {
        QString confId;
        qint64 suid = 0;
        bool chair = false;
        qint64 expires = 0; // seconds since the epoch
        // The user's name as the service knows it: the name the call
        // server shows the others, whatever the terminal calls itself.
        QString name;
    };

    // How long an issued ticket is good for.
    static constexpr qint64 kLifetimeSeconds = 12 * 3600;

    // Reads the shared key from the data folder, making it first when there
    // is none. False with a reason when the folder or the file cannot be
    // made or read.
    static bool ensureKey(const QString &dataDir, QByteArray &key, QString &error);
    // The file where a running call server leaves its address
    // ("127.0.0.1:<port>") for the service's join answers.
    static QString addressFile(const QString &dataDir);

    static QString issue(const QByteArray &key, const Claims &claims);
    // False for a ticket that is malformed, badly signed or expired at now.
    static bool verify(const QByteArray &key, const QString &ticket, qint64 now, Claims &out);
};

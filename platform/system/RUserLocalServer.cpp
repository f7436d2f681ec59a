/*
 * Builds the socket's path and filters a server's incoming connections by user id. acceptOwnUser
 * drains the pending queue, checks each peer, then leaves the socket to signals and a timer that
 * end in its deletion.
 */
#include "platform/system/RUserLocalServer.h"

#include "platform/corelib/RLog.h"
#include "platform/system/RUserRuntimeDir.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace Zq {

QString RUserLocalServer::socketPath(const QString &key)
{
    const QString dir = RUserRuntimeDir::path();
    const QString name = RUserRuntimeDir::safeName(key) + QStringLiteral(".sock");
    return dir.isEmpty() ? name : dir + QLatin1Char('/') + name;
}

bool RUserLocalServer::peerIsSameUser(QLocalSocket *socket)
{
    struct ucred cred;
    socklen_t len = sizeof cred;
    const int fd = int(socket->socketDescriptor());
    // The kernel records these credentials when the connection is made; the peer does not send
    // them. A closed socket has descriptor -1 and counts as a stranger.
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == ::getuid();
}

void RUserLocalServer::acceptOwnUser(QLocalServer *server, int readWaitMs,
                                     const std::string &refusal,
                                     const std::function<void(QLocalSocket *)> &read)
{
    while (server && server->hasPendingConnections()) {
        QLocalSocket *socket = server->nextPendingConnection();
        if (!socket)
            return;
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsSameUser(socket)) {
            rtraceLog(2, "{0}", refusal);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Can fire several times for one socket, so read may see a message in pieces.
        QObject::connect(socket, &QLocalSocket::readyRead, server,
                         [read, socket] { read(socket); });
        // With the socket as context, the timer is dropped if the socket is deleted first.
        QTimer::singleShot(readWaitMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        // Data that came before the connect above raises no new signal, so it is read here.
        if (socket->bytesAvailable() > 0)
            read(socket);
    }
}

} // namespace Zq

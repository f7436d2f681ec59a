/*
 * Creates Qt websocket and server brokers and tracks them by raw pointer until they are destroyed
 * one by one or with the factory. Release takes two steps: close() ends the callbacks, then
 * deleteLater() leaves the deletion to the object's own event loop. Accepted sockets are in
 * neither list and are recognised by isAccepted().
 */
#include "programkit/qtbrokers/websocket/RWebSocketFactoryQt.h"

#include "programkit/qtbrokers/websocket/RWebSocketQt.h"
#include "programkit/qtbrokers/websocket/RWebSocketServerQt.h"

#include <algorithm>

namespace Zq {

RWebSocketFactoryQt::RWebSocketFactoryQt() = default;

RWebSocketFactoryQt::~RWebSocketFactoryQt()
{
    RMutexLocker lock(m_lock);
    for (RWebSocketQt *socket : m_sockets) {
        socket->close();
        if (socket->takeRelease())
            socket->deleteLater();
    }
    m_sockets.clear();
    // Servers still held go too: nothing else could release them.
    for (RWebSocketServerQt *server : m_servers) {
        server->close();
        server->deleteLater();
    }
    m_servers.clear();
}

RWebSocketBroker *RWebSocketFactoryQt::createWebSocket(const std::string &origin, int version, int)
{
    RMutexLocker lock(m_lock);
    auto *socket =
        new RWebSocketQt(QString::fromStdString(origin), QWebSocketProtocol::Version(version));
    m_sockets.push_back(socket);
    return socket;
}

bool RWebSocketFactoryQt::destroyWebSocket(RWebSocketBroker *broker)
{
    // The cast reads the object, so the pointer must be null or still alive.
    auto *socket = dynamic_cast<RWebSocketQt *>(broker);
    if (!socket)
        return false;
    RMutexLocker lock(m_lock);
    const auto it = std::find(m_sockets.begin(), m_sockets.end(), socket);
    const bool own = it != m_sockets.end();
    if (own)
        m_sockets.erase(it);
    // A client socket held by another factory is left alone, though the result is still true.
    // takeRelease() keeps a second call, made before the deferred deletion has run, from
    // scheduling another one.
    if ((own || socket->isAccepted()) && socket->takeRelease()) {
        // From here on no callback runs, whatever is queued for the socket already.
        socket->close();
        socket->deleteLater();
    }
    return true;
}

RWebsocketServerBroker *RWebSocketFactoryQt::createWebSocketServer(const std::string &serverName,
                                                                   int secureMode)
{
    RMutexLocker lock(m_lock);
    auto *server = new RWebSocketServerQt(QString::fromStdString(serverName), secureMode);
    m_servers.push_back(server);
    return server;
}

bool RWebSocketFactoryQt::destroyWebSocketServer(RWebsocketServerBroker *broker)
{
    auto *server = dynamic_cast<RWebSocketServerQt *>(broker);
    if (!server)
        return false;
    RMutexLocker lock(m_lock);
    const auto it = std::find(m_servers.begin(), m_servers.end(), server);
    if (it != m_servers.end()) {
        // Servers have no release flag; leaving the list is what prevents a second deletion.
        m_servers.erase(it);
        server->close();
        server->deleteLater();
    }
    return true;
}

} // namespace Zq

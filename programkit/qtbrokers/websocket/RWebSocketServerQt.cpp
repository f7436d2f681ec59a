/*
 * Runs a QWebSocketServer on the local host for debugging and admits only connections that present
 * m_token. slot_newConnection() takes connections from Qt, checks them, queues the accepted ones
 * in m_pending and announces them; r_nextPendingConnection() then hands them out as RWebSocketQt
 * brokers that share ownership of the Qt server. r_listen() refuses to start unless the debug
 * setting is on. close() only ends the callbacks, while r_close() stops listening.
 */
#include "programkit/qtbrokers/websocket/RWebSocketServerQt.h"

#include "brokers/RWebSocketServerBrokerCallback.h"
#include "platform/corelib/RLog.h"
#include "programkit/qtbrokers/websocket/RWebSocketQt.h"

#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>

namespace Zq {

namespace {

std::atomic<int> g_debugServer{-1}; // -1: not decided, take the environment

QString newToken()
{
    // The 24 bytes start uninitialized and are all filled by the loop. They become 48 hex digits,
    // which need no escaping in a URL query.
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator *random = QRandomGenerator::system();
    for (char &b : bytes)
        b = char(random->bounded(256));
    return QString::fromLatin1(bytes.toHex());
}

// Compares without stopping at the first difference.
bool sameSecret(const QByteArray &a, const QByteArray &b)
{
    // An empty value matches nothing, not even another empty one, so a missing token is refused.
    if (a.size() != b.size() || a.isEmpty())
        return false;
    // Collects every differing bit: equal characters add 0, while 'a' against 'b' adds 3, and no
    // later byte can clear it.
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

bool RWebSocketServerQt::debugServerEnabled()
{
    int state = g_debugServer.load();
    if (state < 0) {
        // Only the exact value 1 turns the setting on; unset or "true" means off. The answer is
        // stored, so later changes to the environment have no effect.
        state = qgetenv("QUENLOR_DEBUG_SERVER") == "1" ? 1 : 0;
        g_debugServer.store(state);
    }
    return state == 1;
}

void RWebSocketServerQt::setDebugServerEnabled(bool enabled)
{
    // Takes precedence over the environment. It is read in r_listen(), so a server already
    // listening carries on after it is turned off.
    g_debugServer.store(enabled ? 1 : 0);
}

// A secureMode of 0 selects TLS and any other value plain connections. The Qt server is shared
// with the sockets handed out, and its deleter defers the deletion so that a socket queued for
// deletion earlier goes first.
RWebSocketServerQt::RWebSocketServerQt(const QString &serverName, int secureMode)
    : m_server(new QWebSocketServer(serverName, secureMode == 0 ? QWebSocketServer::SecureMode
                                                                : QWebSocketServer::NonSecureMode),
               [](QWebSocketServer *server) { server->deleteLater(); })
    , m_token(newToken())
{
    connect(m_server.get(), &QWebSocketServer::closed, this, &RWebSocketServerQt::slot_closed);
    connect(m_server.get(), &QWebSocketServer::newConnection, this,
            &RWebSocketServerQt::slot_newConnection);
    connect(m_server.get(), &QWebSocketServer::serverError, this,
            &RWebSocketServerQt::slot_serverError);
}

RWebSocketServerQt::~RWebSocketServerQt()
{
    ZQ_RUN_ON(m_owner);
    close();
    // Must come before the close at the end, which emits closed() and would otherwise call a slot
    // of an object being destroyed.
    m_server->disconnect(this);
    // Accepted sockets belong to whoever takes them: the ones never taken, and the refused
    // ones still closing, go now.
    for (QWebSocket *socket : qAsConst(m_pending))
        socket->deleteLater();
    m_pending.clear();
    // Refused sockets delete themselves once disconnected, which leaves null entries here.
    for (const QPointer<QWebSocket> &socket : qAsConst(m_refused))
        if (socket)
            socket->deleteLater();
    m_refused.clear();
    // Stops listening now; connections never taken go with the server, which is deleted when
    // the last socket handed out has gone too.
    m_server->close();
}

void RWebSocketServerQt::close()
{
    // Waits for a pass on another thread, but passes straight through when a callback of this
    // server calls it.
    RRecursiveMutexLocker pass(m_passLock);
    m_closed.store(true);
}

template <class Call> void RWebSocketServerQt::notify(const Call &call)
{
    ZQ_RUN_ON(m_owner);
    RRecursiveMutexLocker pass(m_passLock);
    // A copy, so that callbacks can add or remove entries while the pass runs.
    const QList<RWebSocketServerBrokerCallback *> callbacks = m_callbacks;
    for (RWebSocketServerBrokerCallback *callback : callbacks) {
        if (m_closed.load())
            return;
        if (callback)
            call(callback);
    }
}

void RWebSocketServerQt::addCallback(RWebSocketServerBrokerCallback *callback)
{
    ZQ_RUN_ON(m_owner);
    if (!m_callbacks.contains(callback))
        m_callbacks.append(callback);
}

void RWebSocketServerQt::removeCallback(RWebSocketServerBrokerCallback *callback)
{
    ZQ_RUN_ON(m_owner);
    m_callbacks.removeAll(callback);
}

void RWebSocketServerQt::r_close()
{
    // Connections already moved to m_pending stay there and can still be taken.
    m_server->close();
}

int RWebSocketServerQt::r_error()
{
    return int(m_server->error());
}

std::string RWebSocketServerQt::r_errorString()
{
    ZQ_RUN_ON(m_owner);
    // A refusal made by this class hides the Qt error until the next r_listen() clears it.
    return (m_refusal.isEmpty() ? m_server->errorString() : m_refusal).toStdString();
}

bool RWebSocketServerQt::r_hasPendingConnections()
{
    ZQ_RUN_ON(m_owner);
    return !m_pending.isEmpty();
}

bool RWebSocketServerQt::r_isListening()
{
    return m_server->isListening();
}

bool RWebSocketServerQt::r_listen(const std::string &address, unsigned short port, int)
{
    ZQ_RUN_ON(m_owner);
    m_refusal.clear();
    if (!debugServerEnabled()) {
        m_refusal = QStringLiteral("the debug server setting is off");
        rtraceLog(3, "RWebSocketServerQt::r_listen: refused, {0}", m_refusal.toStdString());
        return false;
    }
    if (address != "127.0.0.1")
        rtraceLog(2, "RWebSocketServerQt::r_listen: {0} asked, listening on 127.0.0.1 only",
                  address);
    return m_server->listen(QHostAddress::LocalHost, port);
}

int RWebSocketServerQt::r_maxPendingConnections()
{
    return m_server->maxPendingConnections();
}

bool RWebSocketServerQt::tokenAccepted(const QWebSocket *socket) const
{
    // The token may come in the query or in the Authorization header; a wrong one in the query
    // does not rule out a right one in the header.
    const QByteArray expected = m_token.toLatin1();
    const QString fromQuery =
        QUrlQuery(socket->requestUrl()).queryItemValue(QStringLiteral("token"));
    if (sameSecret(fromQuery.toLatin1(), expected))
        return true;
    const QByteArray header = socket->request().rawHeader("Authorization");
    // Skips the seven characters of "Bearer ", whose case must match exactly.
    return header.startsWith("Bearer ") && sameSecret(header.mid(7).trimmed(), expected);
}

RWebSocketBroker *RWebSocketServerQt::r_nextPendingConnection()
{
    ZQ_RUN_ON(m_owner);
    if (m_pending.isEmpty())
        return nullptr;
    // The caller takes over the new broker, which no factory lists; destroyWebSocket() of a
    // factory releases it. Sharing m_server keeps the Qt server alive even if this object goes
    // first.
    return new RWebSocketQt(m_pending.dequeue(), m_server);
}

int RWebSocketServerQt::r_secureMode()
{
    return int(m_server->secureMode());
}

std::string RWebSocketServerQt::r_serverAddress()
{
    return m_server->serverAddress().toString().toStdString();
}

std::string RWebSocketServerQt::r_serverName()
{
    return m_server->serverName().toStdString();
}

unsigned short RWebSocketServerQt::r_serverPort()
{
    return m_server->serverPort();
}

void RWebSocketServerQt::r_setMaxPendingConnections(int count)
{
    m_server->setMaxPendingConnections(count);
}

void RWebSocketServerQt::r_setServerName(const std::string &name)
{
    m_server->setServerName(QString::fromStdString(name));
}

bool RWebSocketServerQt::r_setSocketDescriptor(int)
{
    ZQ_RUN_ON(m_owner);
    // The call always fails, and r_errorString() gives this reason until the next r_listen().
    m_refusal = QStringLiteral("listening on a given descriptor is not offered");
    return false;
}

int RWebSocketServerQt::r_socketDescriptor()
{
    // Without a listening socket there is no descriptor, hence -1.
    return m_server->isListening() ? int(m_server->nativeDescriptor()) : -1;
}

std::list<int> RWebSocketServerQt::r_supportedVersions()
{
    std::list<int> versions;
    for (QWebSocketProtocol::Version v : m_server->supportedVersions())
        versions.push_back(int(v));
    return versions;
}

void RWebSocketServerQt::slot_closed()
{
    notify([](RWebSocketServerBrokerCallback *c) { c->r_closed(); });
}

void RWebSocketServerQt::slot_newConnection()
{
    ZQ_RUN_ON(m_owner);
    // Every waiting connection is checked as it arrives; only those with the token are
    // announced and handed out.
    int accepted = 0;
    // One signal may stand for several waiting connections, so the loop takes them until none is
    // left.
    while (QWebSocket *socket = m_server->nextPendingConnection()) {
        if (!tokenAccepted(socket)) {
            rtraceLog(3, "RWebSocketServerQt: refused a connection from {0} without the token",
                      socket->peerAddress().toString().toStdString());
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                          QStringLiteral("access token required"));
            // The close handshake is still under way, so the socket is deleted only once it has
            // disconnected.
            connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
            // Drops the entries of sockets deleted since, or the list would grow with each
            // refusal.
            m_refused.removeAll(QPointer<QWebSocket>());
            m_refused.append(socket);
            continue;
        }
        m_pending.enqueue(socket);
        ++accepted;
    }
    // Announced only after the whole queue is filled. Of three connections with one refused, two
    // are queued and two calls follow; a callback that takes both during the first call gets null
    // during the second.
    for (int i = 0; i < accepted; ++i)
        notify([](RWebSocketServerBrokerCallback *c) { c->r_newConnection(); });
}

void RWebSocketServerQt::slot_serverError(QWebSocketProtocol::CloseCode closeCode)
{
    notify([closeCode](RWebSocketServerBrokerCallback *c) { c->r_serverError(int(closeCode)); });
}

} // namespace Zq

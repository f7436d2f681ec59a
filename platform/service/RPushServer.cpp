/*
 * Accepts websocket clients over TLS on the loopback address and sends them the JSON pushed for
 * their user. A socket is tied to a user either by the token in its URL or by a later login
 * message, and being in the socket map is what counts as logged in. One user may have several
 * sockets, and each gets the push. The map belongs to the server's thread; pushes from elsewhere
 * are queued to it, while the port and the heartbeat switch are atomics.
 */
#include "platform/service/RPushServer.h"

#include "platform/corelib/RLog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>

RPushServer::RPushServer(TokenCheck check, QObject *parent)
    : QObject(parent)
    , m_check(std::move(check))
{
    m_thread.attach();
}

// Takes the list of sockets first, then cuts their signals to this object, so that abort() does
// not run the disconnection handler on an object being destroyed. The sockets themselves are
// deleted as children.
RPushServer::~RPushServer()
{
    ZQ_RUN_ON(m_thread);
    // Aborting emits the disconnection at once, whose handler edits the map.
    // Sockets still waiting for their login are children too.
    const QList<QWebSocket *> sockets =
        findChildren<QWebSocket *>(QString(), Qt::FindDirectChildrenOnly);
    m_sockets.clear();
    for (QWebSocket *socket : sockets) {
        socket->disconnect(this);
        socket->abort();
    }
    if (m_server)
        m_server->close();
}

// The private key must be an elliptic curve key in PEM form. Port 0 lets the system choose, which
// is why the port is read back from the server afterwards.
bool RPushServer::listen(const std::string &certificatePem, const std::string &privateKeyPem,
                         quint16 port, QString &error)
{
    ZQ_RUN_ON(m_thread);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(QByteArray::fromStdString(certificatePem)));
    tls.setPrivateKey(QSslKey(QByteArray::fromStdString(privateKeyPem), QSsl::Ec));
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone); // clients bring no certificate
    m_server =
        new QWebSocketServer(QStringLiteral("QuenlorService"), QWebSocketServer::SecureMode, this);
    m_server->setSslConfiguration(tls);
    if (!m_server->listen(QHostAddress::LocalHost, port)) {
        error = QStringLiteral("push endpoint: %1").arg(m_server->errorString());
        return false;
    }
    m_port = m_server->serverPort();
    connect(m_server, &QWebSocketServer::newConnection, this, &RPushServer::onNewConnection);
    return true;
}

// Stays 0 until listen() has succeeded.
quint16 RPushServer::port() const
{
    return m_port;
}

QString RPushServer::address() const
{
    return QStringLiteral("wss://127.0.0.1:%1/").arg(m_port);
}

void RPushServer::onNewConnection()
{
    ZQ_RUN_ON(m_thread);
    // One signal may stand for several waiting connections, so the queue is drained.
    while (QWebSocket *socket = m_server->nextPendingConnection()) {
        // The server would otherwise be the parent; the destructor looks for sockets among this
        // object's direct children.
        socket->setParent(this);
        const QString token =
            QUrlQuery(socket->requestUrl()).queryItemValue(QStringLiteral("token"));
        // Both handlers are connected before the token is looked at, so a socket that is refused
        // or has yet to log in is also served and cleaned up.
        connect(socket, &QWebSocket::textMessageReceived, socket,
                [this, socket](const QString &text) { onText(socket, text); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            ZQ_RUN_ON(m_thread);
            // Searches by socket, since the handler does not know the user; a socket that was
            // never admitted matches nothing and is just deleted.
            for (auto it = m_sockets.begin(); it != m_sockets.end();) {
                if (it.value() == socket)
                    it = m_sockets.erase(it);
                else
                    ++it;
            }
            socket->deleteLater();
        });
        if (token.isEmpty()) {
            // The terminal client names itself with a login message instead.
            continue;
        }
        const std::int64_t suid = m_check(token);
        if (suid == 0) {
            refuse(socket);
            continue;
        }
        admit(socket, suid);
        QJsonObject hello{{"type", "connected"}, {"content", QJsonObject{{"suid", double(suid)}}}};
        socket->sendTextMessage(
            QString::fromUtf8(QJsonDocument(hello).toJson(QJsonDocument::Compact)));
    }
}

// Starts the closing only; the disconnection handler then removes and deletes the socket. Codes
// from 4000 to 4999 are left to applications by the websocket protocol.
void RPushServer::refuse(QWebSocket *socket)
{
    rtraceLog(4, "RPushServer::onNewConnection::refused a socket without a valid token");
    socket->close(QWebSocketProtocol::CloseCode(4001), QStringLiteral("unknown token"));
}

void RPushServer::admit(QWebSocket *socket, std::int64_t suid)
{
    ZQ_RUN_ON(m_thread);
    // A repeated login of the same user adds no second entry, which would make deliver() send each
    // push twice on that socket.
    if (m_sockets.key(socket, 0) == suid)
        return;
    m_sockets.insert(suid, socket);
    rtraceLog(2, "RPushServer::onNewConnection::user:{0}", suid);
}

// Text that is not a JSON object parses to an empty one, matches no branch and is ignored.
void RPushServer::onText(QWebSocket *socket, const QString &text)
{
    ZQ_RUN_ON(m_thread);
    const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
    // The browser-style client's heartbeat.
    if (o.value(QStringLiteral("type")).toString() == QLatin1String("heartbeat")) {
        socket->sendTextMessage(QStringLiteral(R"({"type":"heartbeat"})"));
        return;
    }
    // The terminal client's messages: login, heartbeat ("terstate"), logout.
    const QString op = o.value(QStringLiteral("op")).toString();
    // 0 can stand for "not logged in" because the token check uses it for an unknown token, so no
    // socket is admitted under it.
    const bool known = m_sockets.key(socket, 0) != 0;
    if (op == QLatin1String("login")) {
        const QString token = o.value(QStringLiteral("token")).toString();
        const std::int64_t suid = token.isEmpty() ? 0 : m_check(token);
        // The userid must be a JSON string equal to the token's user: for user 42, "42" passes,
        // while the number 42 reads as empty text and is refused.
        if (suid == 0 || QString::number(suid) != o.value(QStringLiteral("userid")).toString()) {
            refuse(socket);
            return;
        }
        admit(socket, suid);
    } else if (op == QLatin1String("terstate")) {
        if (known && m_answerHeartbeats)
            socket->sendTextMessage(QStringLiteral(R"({"type":"terstate"})"));
    } else if (op == QLatin1String("logout")) {
        if (known)
            socket->close(QWebSocketProtocol::CloseCodeNormal, QStringLiteral("logout"));
    }
}

void RPushServer::setAnswerHeartbeats(bool answer)
{
    m_answerHeartbeats = answer;
}

// The lambda holds its own copy of the JSON, so the caller's may go. Even on the server's thread
// the sending waits for the event loop, and queued pushes keep their order.
void RPushServer::push(std::int64_t suid, const QByteArray &json)
{
    QMetaObject::invokeMethod(
        this, [this, suid, json] { deliver(suid, json); }, Qt::QueuedConnection);
}

void RPushServer::deliver(std::int64_t suid, const QByteArray &json)
{
    ZQ_RUN_ON(m_thread);
    const QString text = QString::fromUtf8(json);
    // Equal keys lie side by side in the map, so the walk starts at the user's first socket and
    // stops at the next key; a user without sockets gets nothing sent.
    for (auto it = m_sockets.find(suid); it != m_sockets.end() && it.key() == suid; ++it)
        it.value()->sendTextMessage(text);
}

int RPushServer::connectionsOf(std::int64_t suid) const
{
    ZQ_RUN_ON(m_thread);
    return m_sockets.count(suid);
}

#pragma once

#include "brokers/RWebsocketServerBroker.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadChecker.h"
#include "quenlorbrokers_export.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QWebSocketProtocol>

#include <atomic>
#include <memory>

class QWebSocket;
class QWebSocketServer;

namespace Zq {

class RWebSocketServerBrokerCallback;

// The websocket server broker over one QWebSocketServer it owns. It serves the local debug
// connection of the business libraries, so it is locked down: it listens only while the
// debug server setting is on, only on 127.0.0.1 whatever address it is given, and it hands
// out only connections that present its per-run access token (the query item "token" of the
// request URL, or "Authorization: Bearer <token>"); others are closed at once. Events reach
// the callbacks on the server's thread; once close() has returned, on any thread, none does.
class QUENLORBROKERS_EXPORT RWebSocketServerQt : public QObject, public RWebsocketServerBroker
{
    Q_OBJECT
public:
    // secureMode: 0 TLS (the server then needs a certificate: see setSslConfiguration), 1 plain.
    RWebSocketServerQt(const QString &serverName, int secureMode);
    ~RWebSocketServerQt() override;

    // The debug server setting: off unless the environment sets QUENLOR_DEBUG_SERVER=1 or the
    // program turns it on.
    static bool debugServerEnabled();
    static void setDebugServerEnabled(bool enabled);

    // The token a client must present; a new random one for each server.
    QString accessToken() const { return m_token; }
    QWebSocketServer *server() const { return m_server.get(); }

    void addCallback(RWebSocketServerBrokerCallback *callback) override;
    void removeCallback(RWebSocketServerBrokerCallback *callback) override;
    void r_close() override;
    int r_error() override;
    std::string r_errorString() override;
    bool r_hasPendingConnections() override;
    bool r_isListening() override;
    // Listens on 127.0.0.1 and the port (0: any free one); false while the setting is off.
    bool r_listen(const std::string &address, unsigned short port, int reserved) override;
    int r_maxPendingConnections() override;
    RWebSocketBroker *r_nextPendingConnection() override;
    int r_secureMode() override;
    std::string r_serverAddress() override;
    std::string r_serverName() override;
    unsigned short r_serverPort() override;
    void r_setMaxPendingConnections(int count) override;
    void r_setServerName(const std::string &name) override;
    // Refused: a descriptor could be bound to any address.
    bool r_setSocketDescriptor(int descriptor) override;
    int r_socketDescriptor() override;
    std::list<int> r_supportedVersions() override;

    void close() ZQ_EXCLUDES(m_passLock);

public slots:
    void slot_closed();
    void slot_newConnection();
    void slot_serverError(QWebSocketProtocol::CloseCode closeCode);

private:
    bool tokenAccepted(const QWebSocket *socket) const;
    template <class Call> void notify(const Call &call) ZQ_EXCLUDES(m_passLock);

    // Shared with the sockets handed out; deleted (later) when the last of them goes.
    const std::shared_ptr<QWebSocketServer> m_server;
    const QString m_token;
    RThreadChecker m_owner;
    QList<RWebSocketServerBrokerCallback *> m_callbacks ZQ_GUARDED_BY(m_owner);
    // Accepted connections that presented the token, oldest first.
    QQueue<QWebSocket *> m_pending ZQ_GUARDED_BY(m_owner);
    // Refused connections, until their closing handshake ends (the server does not own them).
    QList<QPointer<QWebSocket>> m_refused ZQ_GUARDED_BY(m_owner);
    QString m_refusal ZQ_GUARDED_BY(m_owner);
    RRecursiveMutex m_passLock;
    std::atomic<bool> m_closed{false};
};

} // namespace Zq

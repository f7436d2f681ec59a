#pragma once

#include "quenlorservicelib_export.h"

#include "platform/corelib/RThreadChecker.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

class QWebSocket;
class QWebSocketServer;

// The service's push channel: a websocket endpoint over TLS on 127.0.0.1.
// A client opens "wss://127.0.0.1:<port>/?token=<login token>", or opens
// the address without a token and sends a login message
// {"op":"login","userid":...,"token":...}; a token the service does not know,
// or one of another user, is refused (the socket is closed with code 4001).
// A logged-in client's heartbeat {"op":"terstate",...} is answered
// {"type":"terstate"}; {"op":"logout"} closes its socket.
// Pushes are JSON texts {"type": ..., "content": {...}} sent to every open
// socket of a user. Lives on the thread that creates it; push() may be
// called from any thread.
class QUENLORSERVICELIB_EXPORT RPushServer : public QObject
{
    Q_OBJECT
public:
    // Maps a token to its user, 0 when the token is unknown (called on the
    // server's thread).
    using TokenCheck = std::function<std::int64_t(const QString &token)>;

    RPushServer(TokenCheck check, QObject *parent = nullptr);
    ~RPushServer() override;

    bool listen(const std::string &certificatePem, const std::string &privateKeyPem, quint16 port,
                QString &error);
    quint16 port() const;
    QString address() const;

    // Queued onto the server's thread.
    void push(std::int64_t suid, const QByteArray &json);
    // Sockets open for a user (server thread only).
    int connectionsOf(std::int64_t suid) const;
    // Off: heartbeats go unanswered, as from a server that hangs.
    void setAnswerHeartbeats(bool answer);

private:
    void onNewConnection();
    void deliver(std::int64_t suid, const QByteArray &json);
    void onText(QWebSocket *socket, const QString &text);
    void refuse(QWebSocket *socket);
    void admit(QWebSocket *socket, std::int64_t suid);

    Zq::RThreadChecker m_thread;
    TokenCheck m_check;
    QWebSocketServer *m_server ZQ_GUARDED_BY(m_thread) = nullptr;
    QMultiMap<std::int64_t, QWebSocket *> m_sockets ZQ_GUARDED_BY(m_thread);
    std::atomic<bool> m_answerHeartbeats{true};
    std::atomic<quint16> m_port{0}; // read by the REST threads for the login answer
};

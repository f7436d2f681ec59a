#pragma once

#include "sandrip_export.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QSslConfiguration>
#include <QString>

#include <memory>

class QSslSocket;
class QTimer;
class RHttpReplyParser;

// One TLS connection to the service, kept open between calls of the thread
// that made it (each thread has its own, see forThread): later calls skip
// the connection set-up and the TLS handshake.
//
// A request goes out in one write with the socket's Nagle delay off, so a
// kept-open connection does not wait for the peer's delayed acknowledgement
// between the head and the body.
//
// Works on any thread, also one Qt did not start (a plain std::thread): the
// thread gets its event dispatcher before its first socket is made.
//
// Waiting runs a local event loop that leaves user input queued, bounded by
// the caller's deadline however the reply arrives (slowly, in floods or not
// at all): every turn of the loop takes what has arrived and checks the
// deadline again. The socket's signals and the deadline's timer are wired
// once per socket, not once per call; between calls they find no wait and
// do nothing.
class SANDRIP_EXPORT RHttpsConnection
{
public:
    enum class Result {
        Replied,         // the parser has the whole reply
        TransportFailed, // connection, TLS or peer failure; see errorText
        TimedOut,        // the deadline passed first
        Rejected,        // the parser refused the reply (malformed, too large)
    };

    RHttpsConnection(const QString &host, quint16 port, const QSslConfiguration &base);
    ~RHttpsConnection();
    RHttpsConnection(const RHttpsConnection &) = delete;
    RHttpsConnection &operator=(const RHttpsConnection &) = delete;

    // The calling thread's connection to host:port under this base TLS
    // configuration (the process default: its trusted authorities), made or
    // remade as needed; the peer is always verified, with TLS 1.2 or later.
    // A changed base never reuses a connection made under the old one. Owned
    // by the thread: valid until the thread's next call for the same host and
    // port, or its end.
    static RHttpsConnection *forThread(const QString &host, quint16 port,
                                       const QSslConfiguration &base);
    // Closes the calling thread's kept connections (tests; after a change of
    // trust).
    static void closeThreadConnections();

    // Sends the request and feeds the reply to the parser until it is done,
    // fails, the connection ends or the deadline passes. A kept connection
    // that the server closed while idle is reopened once, provided nothing of
    // the reply had arrived.
    Result exchange(const QByteArray &request, RHttpReplyParser &parser,
                    const QDeadlineTimer &deadline);
    // After a reply: keep the connection for the next call, or close it.
    void finish(bool keep);

    QString errorText() const { return m_errorText; }
    // Whether the last exchange went over a connection kept from before.
    bool reused() const { return m_reused; }
    // Connections opened by this object so far (tests count them).
    int opened() const { return m_opened; }

private:
    struct Wait;

    Result attempt(const QByteArray &request, RHttpReplyParser &parser,
                   const QDeadlineTimer &deadline);
    bool open(const QDeadlineTimer &deadline);
    // Whether the kept connection heard anything since its last reply
    // (bytes, its end, an error): such a connection is not used again.
    bool heardWhileIdle();
    void close();
    // Connects the new socket's signals to the handlers below.
    void wire();
    void send();
    // Takes what has arrived into the wait's parser.
    void take();
    void closedByPeer();
    void end(Result result, const QString &why);

    QString m_host;
    quint16 m_port;
    // The base as given: an unchanged default shares its data with it, so
    // comparing the two is cheap even with the system's many authorities.
    QSslConfiguration m_base;
    QSslConfiguration m_tls;
    std::unique_ptr<QSslSocket> m_socket;
    // The deadline of the wait in progress; made with the first wait.
    std::unique_ptr<QTimer> m_timer;
    // The exchange being waited for, or none between calls.
    Wait *m_wait = nullptr;
    QString m_errorText;
    bool m_reused = false;
    bool m_busy = false; // inside exchange(): not handed out again meanwhile
    int m_opened = 0;
};

/*
 * Wraps one QWebSocket as a broker. Its signals arrive in the slots, which pass them to notify(),
 * and that calls a copy of the callback list under m_passLock until m_closed is set. The
 * operations go straight to the QWebSocket, with strings and enums converted on the way. close()
 * only ends notification; the connection itself is ended by r_close(), r_abort() or the deletion
 * of the socket.
 */
#include "programkit/qtbrokers/websocket/RWebSocketQt.h"

#include "brokers/RWebSocketBrokerCallback.h"
#include "platform/corelib/RLog.h"
#include "platform/tls/RTlsPolicyQt.h"

#include <QUrl>
#include <QWebSocket>

namespace Zq {

RWebSocketQt::RWebSocketQt(const QString &origin, QWebSocketProtocol::Version version)
    : m_socket(new QWebSocket(origin, version))
    , m_accepted(false)
{
    // Peer and host name verified, TLS 1.2 or later; the scheme of the URL decides whether
    // TLS is used at all.
    m_socket->setSslConfiguration(Tls::qtConfiguration());
    // Connected before anyone can call r_open(), so the signals of the connection attempt are not
    // missed.
    connectSignals();
}

RWebSocketQt::RWebSocketQt(QWebSocket *accepted, std::shared_ptr<QObject> server)
    : m_socket(accepted)
    , m_accepted(true)
    , m_server(std::move(server))
{
    // An accepted socket is a child of its server; owned here, it is deleted exactly once,
    // with this broker, and before the server, whose TCP socket it runs on.
    m_socket->setParent(nullptr);
    // Events are not stored: one that arrives before addCallback() finds an empty list and is
    // lost, so register callbacks before returning to the event loop.
    connectSignals();
}

RWebSocketQt::~RWebSocketQt()
{
    close();
    // The socket lives on until the event loop deletes it and could still emit signals, which must
    // not reach this object any more.
    m_socket->disconnect(this);
    m_socket->deleteLater();
    // Deferred deletions run in order: the server (if this held it last) after the socket.
    m_server.reset();
}

void RWebSocketQt::connectSignals()
{
    connect(m_socket, &QWebSocket::connected, this, &RWebSocketQt::slot_connected);
    connect(m_socket, &QWebSocket::disconnected, this, &RWebSocketQt::slot_disconnected);
    connect(m_socket, &QWebSocket::readChannelFinished, this,
            &RWebSocketQt::slot_readChannelFinished);
    connect(m_socket, &QWebSocket::textFrameReceived, this, &RWebSocketQt::slot_textFrameReceived);
    connect(m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &RWebSocketQt::slot_error);
    connect(m_socket, &QWebSocket::textMessageReceived, this,
            &RWebSocketQt::slot_textMessageReceived);
    connect(m_socket, &QWebSocket::stateChanged, this, &RWebSocketQt::slot_stateChanged);
}

void RWebSocketQt::close()
{
    // Called from inside a callback, this does not block, as the thread already holds the lock;
    // the running pass then stops at its next look at m_closed.
    RRecursiveMutexLocker pass(m_passLock);
    m_closed.store(true);
}

template <class Call> void RWebSocketQt::notify(const Call &call)
{
    ZQ_RUN_ON(m_owner);
    RRecursiveMutexLocker pass(m_passLock);
    // Callbacks may add or remove entries during the pass, so it walks a copy. With A and B
    // registered, a B that A removes is still called once in this pass and must stay alive until
    // then.
    const QList<RWebSocketBrokerCallback *> callbacks = m_callbacks;
    for (RWebSocketBrokerCallback *callback : callbacks) {
        // Looked at before each call, because the previous callback may have released this socket.
        if (m_closed.load())
            return;
        if (callback)
            call(callback);
    }
}

void RWebSocketQt::addCallback(RWebSocketBrokerCallback *callback)
{
    ZQ_RUN_ON(m_owner);
    // A second registration changes nothing. Null is stored like any other pointer and skipped in
    // notify().
    if (!m_callbacks.contains(callback))
        m_callbacks.append(callback);
}

void RWebSocketQt::removeCallback(RWebSocketBrokerCallback *callback)
{
    ZQ_RUN_ON(m_owner);
    m_callbacks.removeAll(callback);
}

void RWebSocketQt::r_abort()
{
    // Drops the connection at once along with unsent data, while r_close() goes through the
    // closing handshake.
    m_socket->abort();
}

int RWebSocketQt::r_closeCode()
{
    return int(m_socket->closeCode());
}

std::string RWebSocketQt::r_closeReason()
{
    return m_socket->closeReason().toStdString();
}

int RWebSocketQt::r_error()
{
    return int(m_socket->error());
}

std::string RWebSocketQt::r_errorString()
{
    return m_socket->errorString().toStdString();
}

bool RWebSocketQt::r_flush()
{
    return m_socket->flush();
}

bool RWebSocketQt::r_isValid()
{
    return m_socket->isValid();
}

long long RWebSocketQt::r_sendTextMessage(const std::string &message)
{
    // The std::string is read as UTF-8; invalid bytes are replaced rather than reported.
    return m_socket->sendTextMessage(QString::fromStdString(message));
}

void RWebSocketQt::r_close(int closeCode, const std::string &reason)
{
    // The number is passed on without a range check; 1000, for example, is a normal closure.
    m_socket->close(QWebSocketProtocol::CloseCode(closeCode), QString::fromStdString(reason));
}

int RWebSocketQt::r_state()
{
    return int(m_socket->state());
}

unsigned short RWebSocketQt::r_localPort()
{
    return m_socket->localPort();
}

std::string RWebSocketQt::r_localAddress()
{
    return m_socket->localAddress().toString().toStdString();
}

std::string RWebSocketQt::r_peerAddress()
{
    return m_socket->peerAddress().toString().toStdString();
}

std::string RWebSocketQt::r_peerName()
{
    return m_socket->peerName().toStdString();
}

unsigned short RWebSocketQt::r_peerPort()
{
    return m_socket->peerPort();
}

void RWebSocketQt::r_open(const std::string &url)
{
    const QUrl parsed(QString::fromStdString(url), QUrl::TolerantMode);
    // The query may carry a token: log the address without it.
    rtraceLog(2, "RWebSocketQt::r_open:url:{0}",
              parsed.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toStdString());
    // Returns before the connection exists. The outcome comes later, through r_connected() or
    // r_error() of the callbacks.
    m_socket->open(parsed);
}

void RWebSocketQt::slot_connected()
{
    notify([](RWebSocketBrokerCallback *c) { c->r_connected(); });
}

void RWebSocketQt::slot_disconnected()
{
    notify([](RWebSocketBrokerCallback *c) { c->r_disconnected(); });
}

void RWebSocketQt::slot_readChannelFinished()
{
    notify([](RWebSocketBrokerCallback *c) { c->r_readChannelFinished(); });
}

void RWebSocketQt::slot_error(QAbstractSocket::SocketError error)
{
    notify([error](RWebSocketBrokerCallback *c) { c->r_error(int(error)); });
}

void RWebSocketQt::slot_textFrameReceived(const QString &frame, bool isLastFrame)
{
    // Converted once for the whole pass. Capturing it by reference works because notify() makes
    // its calls before it returns.
    const std::string text = frame.toStdString();
    notify([&text, isLastFrame](RWebSocketBrokerCallback *c) {
        c->r_textFrameReceived(text, isLastFrame);
    });
}

void RWebSocketQt::slot_textMessageReceived(const QString &message)
{
    // Comes in addition to the frames: a message split into three frames gives three
    // r_textFrameReceived() calls and one r_textMessageReceived(), so a callback that uses both
    // sees the text twice.
    const std::string text = message.toStdString();
    notify([&text](RWebSocketBrokerCallback *c) { c->r_textMessageReceived(text); });
}

void RWebSocketQt::slot_stateChanged(QAbstractSocket::SocketState state)
{
    // Uses the same numbers as r_state(), for example 3 for a connected socket.
    notify([state](RWebSocketBrokerCallback *c) { c->r_stateChanged(int(state)); });
}

} // namespace Zq

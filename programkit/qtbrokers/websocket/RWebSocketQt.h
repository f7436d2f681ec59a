#pragma once

#include "brokers/RWebSocketBroker.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadChecker.h"
#include "quenlorbrokers_export.h"

#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QWebSocketProtocol>

#include <atomic>
#include <memory>

class QWebSocket;

namespace Zq {

class RWebSocketBrokerCallback;

// The websocket client broker over one QWebSocket it owns: a socket it opens itself (TLS
// peers verified by the one TLS policy) or one a server accepted. Events reach the callbacks
// on the socket's thread, which runs an event loop; every operation is called on that thread.
// Once close() has returned (on any thread) no callback is called again.
class QUENLORBROKERS_EXPORT RWebSocketQt : public QObject, public RWebSocketBroker
{
    Q_OBJECT
public:
    // An unconnected socket for r_open.
    RWebSocketQt(const QString &origin, QWebSocketProtocol::Version version);
    // Takes an accepted socket out of its server's ownership and owns it. The server's
    // connection objects stay the server's, so `server` keeps it alive until this goes.
    RWebSocketQt(QWebSocket *accepted, std::shared_ptr<QObject> server);
    ~RWebSocketQt() override;

    void addCallback(RWebSocketBrokerCallback *callback) override;
    void removeCallback(RWebSocketBrokerCallback *callback) override;
    void r_abort() override;
    int r_closeCode() override;
    std::string r_closeReason() override;
    int r_error() override;
    std::string r_errorString() override;
    bool r_flush() override;
    bool r_isValid() override;
    long long r_sendTextMessage(const std::string &message) override;
    void r_close(int closeCode, const std::string &reason) override;
    int r_state() override;
    unsigned short r_localPort() override;
    std::string r_localAddress() override;
    std::string r_peerAddress() override;
    std::string r_peerName() override;
    unsigned short r_peerPort() override;
    void r_open(const std::string &url) override;

    // Ends notification; waits for a pass running on another thread to finish.
    void close() ZQ_EXCLUDES(m_passLock);
    bool isClosed() const { return m_closed.load(); }
    bool isAccepted() const { return m_accepted; }
    // True the first time only: the one caller that may schedule the deletion.
    bool takeRelease() { return !m_released.exchange(true); }
    QWebSocket *socket() const { return m_socket; }

public slots:
    void slot_connected();
    void slot_disconnected();
    void slot_readChannelFinished();
    void slot_error(QAbstractSocket::SocketError error);
    void slot_textFrameReceived(const QString &frame, bool isLastFrame);
    void slot_textMessageReceived(const QString &message);
    void slot_stateChanged(QAbstractSocket::SocketState state);

private:
    void connectSignals();
    template <class Call> void notify(const Call &call) ZQ_EXCLUDES(m_passLock);

    QWebSocket *const m_socket;
    const bool m_accepted;
    std::shared_ptr<QObject> m_server;
    RThreadChecker m_owner;
    QList<RWebSocketBrokerCallback *> m_callbacks ZQ_GUARDED_BY(m_owner);
    // Held for a whole notification pass, so close() from another thread waits for it; it
    // is recursive because a callback may release its own socket inside the pass.
    RRecursiveMutex m_passLock;
    std::atomic<bool> m_closed{false};
    std::atomic<bool> m_released{false};
};

} // namespace Zq

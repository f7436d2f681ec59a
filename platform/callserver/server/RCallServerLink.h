#pragma once

#include "callserverlib_export.h"

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadChecker.h"

#include <QByteArray>
#include <QObject>
#include <QSslConfiguration>

#include <atomic>
#include <vector>

class QSslSocket;
class QThread;

// One client's connection to the call server, on one of the server's
// connection threads: its TLS socket lives there, so that encrypting and
// writing what a meeting relays to many receivers is spread over several
// cores while the meeting's logic stays on the server's thread.
//
// The server's thread talks to it only through the calls below (each safe
// from any thread): what it writes, closes or changes is queued in order and
// done on the connection's thread; what the client sent is read there into
// an inbox the server takes from. The inbox holds at most the read limit:
// past it the connection thread stops reading and TCP holds the sender back.
//
// Made on the server's thread and moved to its connection thread; deleted
// there (deleteLater) once the server is done with it.
class CALLSERVERLIB_EXPORT RCallServerLink : public QObject
{
    Q_OBJECT
public:
    RCallServerLink(qintptr descriptor, const QSslConfiguration &tls, qint64 readLimit);
    ~RCallServerLink() override;

    // Takes the descriptor into the handshake, on the link's thread (where
    // it has been moved): queued.
    void start();
    // What is written and not yet out: queued, in the socket's buffers, or
    // encrypted and waiting for the kernel.
    qint64 backlog() const { return m_posted.load() + m_socketBacklog.load(); }
    void write(const QByteArray &framed);
    // Hands what was written so far to the kernel now.
    void flush();
    // Closes once what was written is out.
    void disconnectFromHost();
    // Ends the connection now, dropping what was not written.
    void abort();
    // What the client's socket and the inbox may each hold unread.
    void setReadLimit(qint64 bytes);
    // Takes up to `max` bytes of what the client sent.
    QByteArray read(qint64 max);
    qint64 bytesAvailable() const;
    // Drops what the client sent and has not been taken.
    void skipAll();
    // Asks for one drained() at the connection's next write to the kernel
    // (at once when it holds nothing): only a receiver with pictures waiting
    // for room needs to hear of it.
    void wantDrained();

Q_SIGNALS:
    // Emitted on the link's thread; the server takes them queued.
    void readable();
    void encrypted();
    // The connection ended; what the client sent before it is in the inbox.
    void disconnected();
    void failed();
    // Asked for by wantDrained.
    void drained();

private:
    enum class Op { Write, Flush, Close, Abort, ReadLimit, Pump, Notify };
    struct Command
    {
        Op op;
        QByteArray data;
        qint64 value = 0;
    };
    void post(Command command);
    // On the link's thread: the queued commands in order.
    void runCommands();
    void begin();
    // Reads what the socket holds into the inbox, up to the limit (all of it
    // when the connection ended).
    void pump(bool all);
    void noteBacklog();

    Zq::RThreadChecker m_thread;
    const qintptr m_descriptor;
    const QSslConfiguration m_tls;
    QSslSocket *m_socket ZQ_GUARDED_BY(m_thread) = nullptr;
    bool m_ended ZQ_GUARDED_BY(m_thread) = false;
    // The descriptor was taken (by the socket, or closed): a link deleted
    // before it began closes it itself.
    bool m_began ZQ_GUARDED_BY(m_thread) = false;

    mutable Zq::RMutex m_lock;
    std::vector<Command> m_commands ZQ_GUARDED_BY(m_lock);
    bool m_commandsQueued ZQ_GUARDED_BY(m_lock) = false;
    QByteArray m_inbox ZQ_GUARDED_BY(m_lock);
    qint64 m_readLimit ZQ_GUARDED_BY(m_lock);
    // The connection thread stopped reading at the limit: a read that makes
    // room wakes it.
    bool m_stalled ZQ_GUARDED_BY(m_lock) = false;
    // The server has been told of input it has not yet looked at.
    bool m_told ZQ_GUARDED_BY(m_lock) = false;

    // Written and not yet handed to the socket, and the socket's own backlog
    // as last seen on the link's thread.
    std::atomic<qint64> m_posted{0};
    std::atomic<qint64> m_socketBacklog{0};
    std::atomic<bool> m_drainWanted{false};
};

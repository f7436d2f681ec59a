#pragma once

#include "callserverlib_export.h"

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadChecker.h"

#include <QByteArray>
#include <QObject>
#include <QSslConfiguration>
#include <QThread>

#include <atomic>
#include <deque>
#include <vector>

class QSocketNotifier;
struct ssl_st;
struct ssl_ctx_st;

// One client's connection to the call server, on one of the server's
// connection threads: its TLS session and socket live there, so that
// encrypting and writing what a meeting relays to many receivers is spread
// over several cores while the meeting's logic stays on the server's thread.
//
// The TLS is OpenSSL's straight on the descriptor: a picture written to many
// receivers is the one buffer all of them share until each one's session
// encrypts it into its own record and hands that to the kernel (a Qt socket
// copied it four more times on the way: into the session's memory channel,
// out of it, into the plain socket's buffer, and cleared the channel's
// growth). Small writes queued together go out as one record.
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
    // What is written and not yet out: queued, or waiting for its session to
    // encrypt it and the kernel to take it.
    qint64 backlog() const { return m_posted.load() + m_socketBacklog.load(); }
    void write(const QByteArray &framed);
    // Sound: written ahead of every picture and record still waiting (after
    // the frame being handed over, which cannot be cut), and what of it
    // waits so.
    void writeUrgent(const QByteArray &framed);
    qint64 urgentBacklog() const { return m_urgentPosted.load() + m_urgentWaiting.load(); }
    // What sound may wait for a connection before more is dropped: about a
    // second of a few talkers' voices, behind the one picture being sent.
    static constexpr qint64 kMaxUrgentBacklog = 16 * 1024;
    // What the kernel holds unsent for the connection at most: the rest
    // waits here, where sound can go ahead of it (in the kernel it would
    // wait behind every picture already handed over).
    static constexpr int kKernelUnsent = 128 * 1024;
    // Hands what was written so far to the kernel now.
    void flush();
    // Closes once what was written is out.
    void disconnectFromHost();
    // Ends the connection now, dropping what was not written.
    void abort();
    // What the inbox may hold unread.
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

public:
    // What the session's channel writes to: the descriptor while it is open,
    // and whether more of a batch follows the record being sent.
    struct Channel
    {
        int fd = -1;
        bool more = false;
    };

private:
    enum class Op { Write, Urgent, Flush, Close, Abort, ReadLimit, Pump, Notify };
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
    // The descriptor is ready to read or to write: the handshake's next
    // step, or the reads and writes it waited for.
    void onReady();
    void handshake();
    // Reads what the session holds into the inbox, up to the limit (when
    // the connection ends, all of it up to a bound past the limit).
    void pump(bool all);
    // Hands what waits to the session, as far as the kernel takes it.
    void send();
    // The peer went or the session broke: what it sent is in the inbox
    // (unless takeRest is false: the server closed it and takes no more).
    void ended(bool takeRest = true);
    // Reads and drops what the client sent after its close, up to a bound.
    void drain();
    // Closes the descriptor and frees the session; no signal.
    void shut();
    void noteBacklog();
    void watchWrites(bool on);
    // The session's error for a call's result.
    int errorOf(int result);

    Zq::RThreadChecker m_thread;
    const qintptr m_descriptor;
    const QSslConfiguration m_tls;
    ssl_ctx_st *m_context ZQ_GUARDED_BY(m_thread) = nullptr;
    ssl_st *m_ssl ZQ_GUARDED_BY(m_thread) = nullptr;
    QSocketNotifier *m_readNotifier ZQ_GUARDED_BY(m_thread) = nullptr;
    QSocketNotifier *m_writeNotifier ZQ_GUARDED_BY(m_thread) = nullptr;
    // The descriptor while it is open (taken by begin()).
    Channel m_channel ZQ_GUARDED_BY(m_thread);
    bool m_encrypted ZQ_GUARDED_BY(m_thread) = false;
    // Closing once what waits is out.
    bool m_closing ZQ_GUARDED_BY(m_thread) = false;
    bool m_ended ZQ_GUARDED_BY(m_thread) = false;
    // The descriptor was taken (by the session, or closed): a link deleted
    // before it began closes it itself.
    bool m_began ZQ_GUARDED_BY(m_thread) = false;
    // What waits for the session, in order: the writes as given (a picture
    // is the buffer its receivers share), and the one being handed over with
    // what of it the session took. A session that could not take all of it
    // is given the same bytes again, as OpenSSL asks.
    std::deque<QByteArray> m_out ZQ_GUARDED_BY(m_thread);
    QByteArray m_current ZQ_GUARDED_BY(m_thread);
    // The sound waiting, ahead of m_out, and its bytes.
    std::deque<QByteArray> m_urgent ZQ_GUARDED_BY(m_thread);
    qint64 m_urgentBytes ZQ_GUARDED_BY(m_thread) = 0;
    int m_currentAt ZQ_GUARDED_BY(m_thread) = 0;
    qint64 m_outBytes ZQ_GUARDED_BY(m_thread) = 0;

    mutable Zq::RMutex m_lock;
    std::vector<Command> m_commands ZQ_GUARDED_BY(m_lock);
    bool m_commandsQueued ZQ_GUARDED_BY(m_lock) = false;
    QByteArray m_inbox ZQ_GUARDED_BY(m_lock);
    // Where the inbox's unread bytes begin: the server takes from the front
    // and the taken part is dropped once it is most of the inbox, not moved
    // at each read.
    int m_inboxAt ZQ_GUARDED_BY(m_lock) = 0;
    qint64 m_readLimit ZQ_GUARDED_BY(m_lock);
    // The connection thread stopped reading at the limit: a read that makes
    // room wakes it.
    bool m_stalled ZQ_GUARDED_BY(m_lock) = false;
    // The server has been told of input it has not yet looked at.
    bool m_told ZQ_GUARDED_BY(m_lock) = false;

    // Written and not yet handed to the connection's thread, and what waits
    // there for the session as last seen on that thread.
    std::atomic<qint64> m_posted{0};
    std::atomic<qint64> m_socketBacklog{0};
    std::atomic<qint64> m_urgentPosted{0};
    std::atomic<qint64> m_urgentWaiting{0};
    std::atomic<bool> m_drainWanted{false};
};

// A thread the server's links live on. OpenSSL keeps state of its own for
// each thread that used it (its random generators, its error queue), which
// it frees as the thread ends; but a QThread's waiters are woken before
// that, so a program ending right after wait() raced the thread's ending
// with OpenSSL's own cleanup at exit: the thread's state was leaked, or
// freed twice. Here the links and that state are gone before run() returns.
class CALLSERVERLIB_EXPORT RCallServerLinkThread : public QThread
{
    Q_OBJECT
protected:
    void run() override;
};

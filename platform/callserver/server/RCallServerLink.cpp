#include "platform/callserver/server/RCallServerLink.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QSslCertificate>
#include <QSslKey>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <utility>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Small writes queued together are joined up to one record's plain bytes
// (TLS's largest), so that a batch of records goes out in one record and one
// send instead of one of each per write.
constexpr int kRecordBytes = 16 * 1024;

// What a client sends once the server has closed it is of no use to anyone.
// What already waits in the kernel is read and dropped, so that the close is
// not a reset that loses the last records on their way out; but no more than
// this, so that a client that goes on sending neither holds the connection's
// thread nor fills the server's memory. The same bound is what a connection
// that ended takes past its read limit.
constexpr qint64 kDrainBytes = 1024 * 1024;

// The session's channel to the kernel: the descriptor itself, written with
// MSG_NOSIGNAL (a peer gone mid-write is an error to handle, not a SIGPIPE
// that ends the server) and read with recv. While a batch is handed over
// its records are sent with MSG_MORE, so that the kernel makes full
// segments of them instead of one (and one wake of the receiver) a record;
// the batch's end pushes the rest (RCallServerLink::send).
using Channel = RCallServerLink::Channel;

Channel &channelOf(BIO *bio)
{
    return *static_cast<Channel *>(BIO_get_data(bio));
}

int channelWrite(BIO *bio, const char *data, int size)
{
    BIO_clear_retry_flags(bio);
    const Channel &c = channelOf(bio);
    const ssize_t n = ::send(c.fd, data, size_t(size), MSG_NOSIGNAL | (c.more ? MSG_MORE : 0));
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        BIO_set_retry_write(bio);
    return static_cast<int>(n);
}

int channelRead(BIO *bio, char *data, int size)
{
    BIO_clear_retry_flags(bio);
    const ssize_t n = ::recv(channelOf(bio).fd, data, size_t(size), 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        BIO_set_retry_read(bio);
    return static_cast<int>(n);
}

long channelControl(BIO *, int command, long, void *)
{
    // A flush has nothing to do: every write went to the kernel. Whatever
    // else the session asks of its channel (kernel TLS among it) it has not.
    return command == BIO_CTRL_FLUSH ? 1 : 0;
}

const BIO_METHOD *channelMethod()
{
    static BIO_METHOD *const method = [] {
        BIO_METHOD *m = BIO_meth_new(
            BIO_get_new_index() | BIO_TYPE_SOURCE_SINK | BIO_TYPE_DESCRIPTOR, "call server socket");
        BIO_meth_set_write(m, channelWrite);
        BIO_meth_set_read(m, channelRead);
        BIO_meth_set_ctrl(m, channelControl);
        return m;
    }();
    return method;
}

// A channel on the descriptor, which stays the link's to close.
BIO *channelOn(Channel &channel)
{
    BIO *bio = BIO_new(channelMethod());
    if (bio) {
        BIO_set_data(bio, &channel);
        BIO_set_init(bio, 1);
    }
    return bio;
}

// The server's side of TLS as the configuration gives it: its certificate
// and key, TLS 1.2 or later, no client certificate asked (clients bring
// none).
SSL_CTX *contextOf(const QSslConfiguration &tls)
{
    SSL_CTX *context = SSL_CTX_new(TLS_server_method());
    if (!context)
        return nullptr;
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    // TLS 1.2 only with forward-secret AEAD ciphers; no renegotiation a
    // client could ask over and over.
    SSL_CTX_set_cipher_list(context, "ECDHE+AESGCM:ECDHE+CHACHA20");
    SSL_CTX_set_options(context, SSL_OP_NO_RENEGOTIATION);
    SSL_CTX_set_mode(context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    const QByteArray certificate = tls.localCertificate().toPem();
    const QByteArray key = tls.privateKey().toPem();
    if (!certificate.isEmpty() && !key.isEmpty()) {
        BIO *c = BIO_new_mem_buf(certificate.constData(), certificate.size());
        X509 *x509 = c ? PEM_read_bio_X509(c, nullptr, nullptr, nullptr) : nullptr;
        BIO_free(c);
        BIO *k = BIO_new_mem_buf(key.constData(), key.size());
        EVP_PKEY *pkey = k ? PEM_read_bio_PrivateKey(k, nullptr, nullptr, nullptr) : nullptr;
        BIO_free(k);
        const bool ok = x509 && pkey && SSL_CTX_use_certificate(context, x509) == 1 &&
                        SSL_CTX_use_PrivateKey(context, pkey) == 1;
        X509_free(x509);
        EVP_PKEY_free(pkey);
        if (!ok) {
            SSL_CTX_free(context);
            return nullptr;
        }
    }
    return context;
}

} // namespace

RCallServerLink::RCallServerLink(qintptr descriptor, const QSslConfiguration &tls, qint64 readLimit)
    : m_descriptor(descriptor)
    , m_tls(tls)
    , m_readLimit(readLimit)
{}

RCallServerLink::~RCallServerLink()
{
    ZQ_RUN_ON(m_thread);
    if (!m_began)
        ::close(static_cast<int>(m_descriptor));
    shut();
}

void RCallServerLink::start()
{
    QMetaObject::invokeMethod(
        this, [this] { begin(); }, Qt::QueuedConnection);
}

void RCallServerLink::begin()
{
    ZQ_RUN_ON(m_thread);
    m_began = true;
    const int fd = static_cast<int>(m_descriptor);
    ERR_clear_error();
    m_context = contextOf(m_tls);
    m_ssl = m_context ? SSL_new(m_context) : nullptr;
    BIO *channel = m_ssl ? channelOn(m_channel) : nullptr;
    const int flags = ::fcntl(fd, F_GETFL);
    if (!channel || flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) {
        // The set-up's errors leave the thread's queue with it: the other
        // connections on this thread read their calls' results from it.
        ERR_clear_error();
        BIO_free(channel);
        ::close(fd);
        shut();
        m_ended = true;
        Q_EMIT failed();
        return;
    }
    m_channel.fd = fd;
    SSL_set_bio(m_ssl, channel, channel);
    SSL_set_accept_state(m_ssl);
    // What is relayed goes out at once: with Nagle's wait, a picture, a
    // sound packet or a record written while the previous one is not yet
    // acknowledged waits for the receiver's delayed acknowledgement (up to
    // 40 ms on Linux), which a meeting's sound and chat cannot afford.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Pictures wait here rather than in the kernel, so that sound goes
    // ahead of them for a receiver that reads slowly.
    const int unsent = kKernelUnsent;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &unsent, sizeof unsent);
    m_readNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    m_writeNotifier = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_readNotifier, &QSocketNotifier::activated, this, [this] { onReady(); });
    connect(m_writeNotifier, &QSocketNotifier::activated, this, [this] {
        ZQ_RUN_ON(m_thread);
        watchWrites(false);
        onReady();
    });
    handshake();
}

int RCallServerLink::errorOf(int result)
{
    ZQ_RUN_ON(m_thread);
    // The thread's error queue is left empty after every failure, as
    // SSL_get_error needs it before each call, instead of being emptied
    // before each of the many calls that succeed.
    const int error = SSL_get_error(m_ssl, result);
    ERR_clear_error();
    return error;
}

void RCallServerLink::watchWrites(bool on)
{
    ZQ_RUN_ON(m_thread);
    if (m_writeNotifier && m_writeNotifier->isEnabled() != on)
        m_writeNotifier->setEnabled(on);
}

void RCallServerLink::onReady()
{
    ZQ_RUN_ON(m_thread);
    if (!m_ssl || m_ended)
        return;
    if (!m_encrypted) {
        handshake();
        return;
    }
    pump(false);
    send();
}

void RCallServerLink::handshake()
{
    ZQ_RUN_ON(m_thread);
    const int r = SSL_do_handshake(m_ssl);
    if (r == 1) {
        ERR_clear_error();
        m_encrypted = true;
        Q_EMIT encrypted();
        // What was written during the handshake, and what the client sent
        // right behind it.
        pump(false);
        send();
        return;
    }
    switch (errorOf(r)) {
    case SSL_ERROR_WANT_READ:
        return;
    case SSL_ERROR_WANT_WRITE:
        watchWrites(true);
        return;
    default:
        // Not TLS, a handshake refused, or a peer gone before it ended.
        shut();
        m_ended = true;
        Q_EMIT failed();
        return;
    }
}

void RCallServerLink::post(Command command)
{
    bool queue = false;
    {
        Zq::RLockGuardT<Zq::RMutex> hold(m_lock);
        m_commands.push_back(std::move(command));
        queue = !m_commandsQueued;
        m_commandsQueued = true;
    }
    if (queue)
        QMetaObject::invokeMethod(
            this, [this] { runCommands(); }, Qt::QueuedConnection);
}

void RCallServerLink::write(const QByteArray &framed)
{
    m_posted += framed.size();
    post({Op::Write, framed, 0});
}

void RCallServerLink::writeUrgent(const QByteArray &framed)
{
    m_posted += framed.size();
    m_urgentPosted += framed.size();
    post({Op::Urgent, framed, 0});
}

void RCallServerLink::flush()
{
    post({Op::Flush, {}, 0});
}

void RCallServerLink::disconnectFromHost()
{
    post({Op::Close, {}, 0});
}

void RCallServerLink::abort()
{
    post({Op::Abort, {}, 0});
}

void RCallServerLink::wantDrained()
{
    m_drainWanted = true;
    post({Op::Notify, {}, 0});
}

void RCallServerLink::setReadLimit(qint64 bytes)
{
    post({Op::ReadLimit, {}, bytes});
}

void RCallServerLink::runCommands()
{
    ZQ_RUN_ON(m_thread);
    std::vector<Command> commands;
    {
        Zq::RLockGuardT<Zq::RMutex> hold(m_lock);
        commands.swap(m_commands);
        m_commandsQueued = false;
    }
    bool notify = false;
    for (Command &c : commands) {
        // Nothing more goes out of a connection gone or closing.
        const bool writes = c.op == Op::Write || c.op == Op::Urgent;
        if (!m_ssl || m_ended || (m_closing && writes)) {
            if (writes)
                m_posted -= c.data.size();
            if (c.op == Op::Urgent)
                m_urgentPosted -= c.data.size();
            continue;
        }
        switch (c.op) {
        case Op::Urgent:
            m_outBytes += c.data.size();
            m_socketBacklog = m_outBytes;
            m_urgentBytes += c.data.size();
            m_urgentWaiting = m_urgentBytes;
            m_posted -= c.data.size();
            m_urgentPosted -= c.data.size();
            m_urgent.push_back(std::move(c.data));
            break;
        case Op::Write:
            // Counted in what waits for the session before it leaves the
            // posted count: the server's thread, reading the two at any
            // moment, may see a write twice but never miss it.
            m_outBytes += c.data.size();
            m_socketBacklog = m_outBytes;
            m_posted -= c.data.size();
            m_out.push_back(std::move(c.data));
            break;
        case Op::Flush:
            // Every batch is handed over as it ends; a flush hands over now
            // what came before it (a refusal before the connection's abort).
            if (m_encrypted)
                send();
            break;
        case Op::Close:
            m_closing = true;
            break;
        case Op::Abort:
            shut();
            m_ended = true;
            break;
        case Op::ReadLimit: {
            Zq::RLockGuardT<Zq::RMutex> hold(m_lock);
            m_readLimit = c.value;
        }
            if (m_encrypted)
                pump(false);
            break;
        case Op::Pump:
            if (m_encrypted)
                pump(false);
            break;
        case Op::Notify:
            notify = true;
            break;
        }
    }
    if (m_ssl && m_encrypted)
        send();
    else if (m_ssl && m_closing)
        // Closed before its handshake ended: nothing can go out.
        ended();
    // A connection that holds nothing writes nothing more to the kernel:
    // what waits for room is told now instead.
    if (notify && backlog() == 0 && m_drainWanted.exchange(false))
        Q_EMIT drained();
}

void RCallServerLink::noteBacklog()
{
    ZQ_RUN_ON(m_thread);
    m_socketBacklog = m_outBytes;
}

void RCallServerLink::send()
{
    ZQ_RUN_ON(m_thread);
    if (!m_ssl || m_ended)
        return;
    bool wrote = false;
    m_channel.more = true;
    for (;;) {
        if (m_currentAt >= m_current.size()) {
            m_current.clear();
            m_currentAt = 0;
            if (!m_urgent.empty()) {
                // Sound first, joined up to a record.
                m_current = std::move(m_urgent.front());
                m_urgent.pop_front();
                while (!m_urgent.empty() &&
                       m_current.size() + m_urgent.front().size() <= kRecordBytes) {
                    m_current.append(m_urgent.front());
                    m_urgent.pop_front();
                }
                m_urgentBytes -= m_current.size();
                m_urgentWaiting = m_urgentBytes;
                continue;
            }
            if (m_out.empty())
                break;
            // A large write goes as it is (the buffer its receivers share);
            // small ones behind one another are joined up to a record.
            if (m_out.front().size() >= kRecordBytes || m_out.size() == 1 ||
                m_out.front().size() + m_out[1].size() > kRecordBytes) {
                m_current = std::move(m_out.front());
                m_out.pop_front();
            } else {
                m_current.reserve(kRecordBytes);
                while (!m_out.empty() && m_current.size() + m_out.front().size() <= kRecordBytes) {
                    m_current.append(m_out.front());
                    m_out.pop_front();
                }
            }
        }
        const int n =
            SSL_write(m_ssl, m_current.constData() + m_currentAt, m_current.size() - m_currentAt);
        if (n > 0) {
            m_currentAt += n;
            m_outBytes -= n;
            wrote = true;
            continue;
        }
        const int error = errorOf(n);
        if (error == SSL_ERROR_WANT_WRITE) {
            watchWrites(true);
            break;
        }
        if (error == SSL_ERROR_WANT_READ)
            break; // the read notifier calls again
        // The peer went, or the session broke.
        m_channel.more = false;
        noteBacklog();
        ended();
        return;
    }
    m_channel.more = false;
    // The batch's last segment goes now: setting TCP_NODELAY pushes what
    // MSG_MORE held back.
    const int on = 1;
    if (wrote)
        ::setsockopt(m_channel.fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    noteBacklog();
    if (wrote && m_drainWanted.exchange(false))
        Q_EMIT drained();
    if (m_closing && m_outBytes == 0 && !m_ended) {
        SSL_shutdown(m_ssl);
        ERR_clear_error();
        drain();
        ended(false);
    }
}

void RCallServerLink::drain()
{
    ZQ_RUN_ON(m_thread);
    char buffer[kRecordBytes];
    for (qint64 dropped = 0; dropped < kDrainBytes;) {
        const int n = SSL_read(m_ssl, buffer, sizeof buffer);
        if (n <= 0) {
            errorOf(n);
            return;
        }
        dropped += n;
    }
}

void RCallServerLink::ended(bool takeRest)
{
    ZQ_RUN_ON(m_thread);
    if (m_ended)
        return;
    // A client's last records (a leave just before its close) are taken
    // before the server hears of the close.
    if (m_encrypted && takeRest)
        pump(true);
    shut();
    m_ended = true;
    Q_EMIT disconnected();
}

void RCallServerLink::shut()
{
    ZQ_RUN_ON(m_thread);
    // Possibly inside one of their own signals: they go once it returns.
    for (QSocketNotifier *n : {m_readNotifier, m_writeNotifier})
        if (n) {
            n->setEnabled(false);
            n->deleteLater();
        }
    m_readNotifier = nullptr;
    m_writeNotifier = nullptr;
    if (m_ssl) {
        SSL_free(m_ssl);
        m_ssl = nullptr;
    }
    if (m_context) {
        SSL_CTX_free(m_context);
        m_context = nullptr;
    }
    if (m_channel.fd >= 0) {
        ::close(m_channel.fd);
        m_channel.fd = -1;
    }
    // Nothing more goes out: what waited leaves the backlog.
    m_out.clear();
    m_urgent.clear();
    m_urgentBytes = 0;
    m_urgentWaiting = 0;
    m_current.clear();
    m_currentAt = 0;
    m_outBytes = 0;
    m_socketBacklog = 0;
}

void RCallServerLink::pump(bool all)
{
    ZQ_RUN_ON(m_thread);
    if (!m_ssl || m_ended)
        return;
    bool tell = false;
    bool gone = false;
    char buffer[kRecordBytes];
    for (;;) {
        qint64 room = 0;
        {
            Zq::RLockGuardT<Zq::RMutex> hold(m_lock);
            const qint64 unread = m_inbox.size() - m_inboxAt;
            room = all ? std::min<qint64>(sizeof buffer, m_readLimit + kDrainBytes - unread)
                       : m_readLimit - unread;
            if (room <= 0 && all)
                break;
            if (room <= 0) {
                // Read again once the server takes some: until then the
                // kernel's buffer fills and TCP holds the sender back.
                m_stalled = true;
                if (m_readNotifier)
                    m_readNotifier->setEnabled(false);
                break;
            }
        }
        const int n =
            SSL_read(m_ssl, buffer, static_cast<int>(std::min<qint64>(room, sizeof buffer)));
        if (n <= 0) {
            const int error = errorOf(n);
            if (error == SSL_ERROR_WANT_WRITE)
                watchWrites(true);
            else if (error != SSL_ERROR_WANT_READ)
                gone = true;
            Zq::RLockGuardT<Zq::RMutex> hold(m_lock);
            m_stalled = false;
            if (m_readNotifier)
                m_readNotifier->setEnabled(true);
            break;
        }
        Zq::RLockGuardT<Zq::RMutex> hold(m_lock);
        // The part the server took goes once it is most of the inbox.
        if (m_inboxAt > 0 && m_inboxAt >= m_inbox.size() / 2) {
            m_inbox.remove(0, m_inboxAt);
            m_inboxAt = 0;
        }
        m_inbox.append(buffer, n);
        tell = tell || !m_told;
        m_told = m_told || tell;
    }
    if (tell)
        Q_EMIT readable();
    if (gone && !all)
        ended();
}

QByteArray RCallServerLink::read(qint64 max)
{
    bool wake = false;
    QByteArray out;
    {
        Zq::RLockGuardT<Zq::RMutex> hold(m_lock);
        m_told = false;
        const int unread = m_inbox.size() - m_inboxAt;
        const int n = static_cast<int>(std::min<qint64>(max, unread));
        if (n == unread && m_inboxAt == 0) {
            // All of it: the inbox's own buffer, no copy.
            out.swap(m_inbox);
        } else {
            out = m_inbox.mid(m_inboxAt, n);
            m_inboxAt += n;
            if (m_inboxAt == m_inbox.size()) {
                m_inbox.clear();
                m_inboxAt = 0;
            }
        }
        wake = m_stalled && m_inbox.size() - m_inboxAt < m_readLimit;
        if (wake)
            m_stalled = false;
    }
    if (wake)
        post({Op::Pump, {}, 0});
    return out;
}

qint64 RCallServerLink::bytesAvailable() const
{
    Zq::RLockGuardT<Zq::RMutex> hold(m_lock);
    return m_inbox.size() - m_inboxAt;
}

void RCallServerLink::skipAll()
{
    bool wake = false;
    {
        Zq::RLockGuardT<Zq::RMutex> hold(m_lock);
        m_told = false;
        m_inbox.clear();
        m_inboxAt = 0;
        wake = m_stalled;
        m_stalled = false;
    }
    if (wake)
        post({Op::Pump, {}, 0});
}

void RCallServerLinkThread::run()
{
    exec();
    // The links handed back to this thread before it was asked to quit, and
    // with them their sessions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OPENSSL_thread_stop();
}

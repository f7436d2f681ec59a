#include "platform/callserver/server/RCallServerLink.h"

#include <QSslSocket>

#include <algorithm>
#include <utility>

#include <unistd.h>

RCallServerLink::RCallServerLink(qintptr descriptor, const QSslConfiguration &tls, qint64 readLimit)
    : m_descriptor(descriptor)
    , m_tls(tls)
    , m_readLimit(readLimit)
{}

RCallServerLink::~RCallServerLink()
{
    ZQ_RUN_ON(m_thread);
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        delete m_socket;
    } else if (!m_began) {
        ::close(static_cast<int>(m_descriptor));
    }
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
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(m_descriptor)) {
        delete socket;
        ::close(static_cast<int>(m_descriptor));
        m_ended = true;
        Q_EMIT failed();
        return;
    }
    m_socket = socket;
    // What is relayed goes out at once: with Nagle's wait, a picture, a
    // sound packet or a record written while the previous one is not yet
    // acknowledged waits for the receiver's delayed acknowledgement (up to
    // 40 ms on Linux), which a meeting's sound and chat cannot afford.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setSslConfiguration(m_tls);
    {
        Zq::RLockGuardT<Zq::RMutex> hold(m_lock);
        socket->setReadBufferSize(m_readLimit);
    }
    connect(socket, &QSslSocket::readyRead, this, [this] { pump(false); });
    connect(socket, &QSslSocket::encrypted, this, &RCallServerLink::encrypted);
    connect(socket, &QSslSocket::bytesWritten, this, [this] { noteBacklog(); });
    connect(socket, &QSslSocket::encryptedBytesWritten, this, [this] {
        noteBacklog();
        if (m_drainWanted.exchange(false))
            Q_EMIT drained();
    });
    connect(socket, &QSslSocket::disconnected, this, [this] {
        ZQ_RUN_ON(m_thread);
        // A client's last records (a leave just before its close) are
        // taken before the server hears of the close.
        pump(true);
        m_ended = true;
        Q_EMIT disconnected();
    });
    connect(socket, qOverload<const QList<QSslError> &>(&QSslSocket::sslErrors), this,
            [this](const QList<QSslError> &) { Q_EMIT failed(); });
    socket->startServerEncryption();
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
        if (!m_socket) {
            if (c.op == Op::Write)
                m_posted -= c.data.size();
            continue;
        }
        switch (c.op) {
        case Op::Write:
            // Counted in the socket's backlog before it leaves the posted
            // count: the server's thread, reading the two at any moment,
            // may see a write twice but never miss it.
            m_socket->write(c.data);
            noteBacklog();
            m_posted -= c.data.size();
            break;
        case Op::Flush:
            m_socket->flush();
            break;
        case Op::Close:
            m_socket->disconnectFromHost();
            break;
        case Op::Abort:
            m_socket->disconnect(this);
            m_socket->abort();
            m_ended = true;
            break;
        case Op::ReadLimit:
            m_socket->setReadBufferSize(c.value);
            {
                Zq::RLockGuardT<Zq::RMutex> hold(m_lock);
                m_readLimit = c.value;
            }
            pump(false);
            break;
        case Op::Pump:
            pump(false);
            break;
        case Op::Notify:
            notify = true;
            break;
        }
    }
    if (m_socket)
        noteBacklog();
    // A connection that holds nothing writes nothing more to the kernel:
    // what waits for room is told now instead.
    if (notify && backlog() == 0 && m_drainWanted.exchange(false))
        Q_EMIT drained();
}

void RCallServerLink::noteBacklog()
{
    ZQ_RUN_ON(m_thread);
    if (m_socket)
        m_socketBacklog = m_socket->bytesToWrite() + m_socket->encryptedBytesToWrite();
}

void RCallServerLink::pump(bool all)
{
    ZQ_RUN_ON(m_thread);
    if (!m_socket || m_ended)
        return;
    bool tell = false;
    {
        Zq::RLockGuardT<Zq::RMutex> hold(m_lock);
        for (;;) {
            const qint64 available = m_socket->bytesAvailable();
            if (available <= 0) {
                m_stalled = false;
                break;
            }
            const qint64 room = all ? available : m_readLimit - m_inbox.size();
            if (room <= 0) {
                m_stalled = true;
                break;
            }
            const QByteArray got = m_socket->read(std::min(room, available));
            if (got.isEmpty())
                break;
            m_inbox.append(got);
            tell = tell || !m_told;
        }
        m_told = m_told || tell;
    }
    if (tell)
        Q_EMIT readable();
}

QByteArray RCallServerLink::read(qint64 max)
{
    bool wake = false;
    QByteArray out;
    {
        Zq::RLockGuardT<Zq::RMutex> hold(m_lock);
        m_told = false;
        out = m_inbox.left(static_cast<int>(std::min<qint64>(max, m_inbox.size())));
        m_inbox.remove(0, out.size());
        wake = m_stalled && m_inbox.size() < m_readLimit;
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
    return m_inbox.size();
}

void RCallServerLink::skipAll()
{
    bool wake = false;
    {
        Zq::RLockGuardT<Zq::RMutex> hold(m_lock);
        m_told = false;
        m_inbox.clear();
        wake = m_stalled;
        m_stalled = false;
    }
    if (wake)
        post({Op::Pump, {}, 0});
}

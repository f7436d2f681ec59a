#include "restclient/operations/RHttpsConnection.h"

#include "restclient/operations/RHttpReplyParser.h"

#include "platform/corelib/RMutex.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSslSocket>
#include <QThread>
#include <QThreadStorage>
#include <QTimer>

#include <algorithm>
#include <map>
#include <vector>

#include <poll.h>

namespace {

// The calling thread's kept connections, newest last. Owned by that thread
// alone (QThreadStorage gives each thread its own and deletes it when the
// thread ends), so nothing here is shared between threads.
struct ThreadConnections
{
    std::vector<std::unique_ptr<RHttpsConnection>> kept;
};
QThreadStorage<ThreadConnections *> g_threadConnections;

// A thread talks to one service; a few more cover tests and redirects.
const std::size_t kMaxKeptPerThread = 8;

// The threads waiting for a reply, so that the application's end can end
// their waits. Once the application object is gone Qt delivers no event to
// any thread's objects: a wait's socket and its deadline's timer fall silent,
// the wait would never end, and neither would the program, whose end joins
// the threads that ask the service (a user who quits while the service is
// slow to answer). Ending a thread's event loops takes no event: the
// thread's own exit mark, which every event loop it runs, nested or still to
// come, obeys. A thread waiting at the end is left with the mark, and its
// later waits end at once: they too would meet no application.
class WaitingThreads
{
public:
    // Called as each application object is made, on its thread: watching it
    // from a waiting thread instead could reach an application that its own
    // thread is destroying at that moment.
    void watch(QCoreApplication *app)
    {
        Zq::RMutexLocker lock(m_mutex);
        // Called in the application's destructor, on its thread, after the
        // application object is no longer found.
        QObject::connect(app, &QObject::destroyed, [this] { applicationEnded(); });
        m_watched = app;
    }
    // Before a wait: false when there is no application (the wait could
    // never end).
    bool enter(QThread *thread)
    {
        Zq::RMutexLocker lock(m_mutex);
        if (!m_watched)
            return false;
        ++m_waits[thread];
        return true;
    }
    void leave(QThread *thread)
    {
        Zq::RMutexLocker lock(m_mutex);
        auto it = m_waits.find(thread);
        if (it != m_waits.end() && --it->second == 0)
            m_waits.erase(it);
    }

private:
    void applicationEnded()
    {
        Zq::RMutexLocker lock(m_mutex);
        m_watched = nullptr;
        // A thread in the map is inside a wait: alive.
        for (const auto &entry : m_waits)
            entry.first->exit();
    }

    Zq::RMutex m_mutex;
    std::map<QThread *, int> m_waits ZQ_GUARDED_BY(m_mutex);
    QCoreApplication *m_watched ZQ_GUARDED_BY(m_mutex) = nullptr;
};

WaitingThreads &waitingThreads()
{
    // Never destroyed: an application may end during the static state's
    // destruction.
    static WaitingThreads *threads = new WaitingThreads;
    return *threads;
}

// Qt calls this in every application object's constructor, or at once when
// this library is loaded into a program whose application already exists.
void watchApplication()
{
    waitingThreads().watch(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchApplication)

// One exchange's wait: its loop, its parser and deadline, and how it ended.
struct RHttpsConnection::Wait
{
    Wait(const QByteArray &request, RHttpReplyParser &parser, const QDeadlineTimer &deadline)
        : request(request)
        , parser(parser)
        , deadline(deadline)
    {}
    const QByteArray &request;
    RHttpReplyParser &parser;
    const QDeadlineTimer &deadline;
    QEventLoop loop;
    bool over = false;
    bool spoiled = false; // closed after the loop, never inside a socket's signal
    Result result = Result::TimedOut;
};

RHttpsConnection::RHttpsConnection(const QString &host, quint16 port, const QSslConfiguration &base)
    : m_host(host)
    , m_port(port)
    , m_base(base)
    , m_tls(base)
{
    m_tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_tls.setProtocol(QSsl::SecureProtocols);
}

RHttpsConnection::~RHttpsConnection()
{
    close();
}

RHttpsConnection *RHttpsConnection::forThread(const QString &host, quint16 port,
                                              const QSslConfiguration &base)
{
    if (!g_threadConnections.hasLocalData())
        g_threadConnections.setLocalData(new ThreadConnections);
    std::vector<std::unique_ptr<RHttpsConnection>> &kept = g_threadConnections.localData()->kept;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        RHttpsConnection *c = it->get();
        // A call made from inside another call's wait (a timer, a queued
        // slot) gets a connection of its own.
        // The host is compared without regard to case (cheaply when it is the
        // same text).
        if (c->m_busy || c->m_port != port ||
            (c->m_host != host && c->m_host.compare(host, Qt::CaseInsensitive) != 0))
            continue;
        if (!(c->m_base == base)) {
            // Another trust or protocol rule: never reuse a connection made
            // under the old one.
            kept.erase(it);
            break;
        }
        std::unique_ptr<RHttpsConnection> mine = std::move(*it);
        kept.erase(it);
        kept.push_back(std::move(mine));
        return kept.back().get();
    }
    kept.emplace_back(new RHttpsConnection(host, port, base));
    for (auto it = kept.begin(); kept.size() > kMaxKeptPerThread && it != kept.end();) {
        if ((*it)->m_busy)
            ++it;
        else
            it = kept.erase(it);
    }
    return kept.back().get();
}

void RHttpsConnection::closeThreadConnections()
{
    if (!g_threadConnections.hasLocalData())
        return;
    auto &kept = g_threadConnections.localData()->kept;
    kept.erase(
        std::remove_if(kept.begin(), kept.end(),
                       [](const std::unique_ptr<RHttpsConnection> &c) { return !c->m_busy; }),
        kept.end());
}

void RHttpsConnection::close()
{
    if (m_socket) {
        m_socket->disconnect();
        m_socket->abort();
        m_socket.reset();
    }
}

void RHttpsConnection::finish(bool keep)
{
    if (!keep)
        close();
}

bool RHttpsConnection::open(const QDeadlineTimer &)
{
    close();
    // The socket registers its notifiers with this thread's event dispatcher
    // when it connects. A thread Qt did not start (std::thread, a core-library
    // worker) has none until its first event loop is made, and a socket made
    // before that never hears of its data: the call would time out. Making a
    // loop gives the thread its dispatcher, which it keeps.
    if (!QThread::currentThread()->eventDispatcher())
        QEventLoop dispatcher;
    m_socket.reset(new QSslSocket);
    wire();
    m_socket->setSslConfiguration(m_tls);
    m_socket->setPeerVerifyName(m_host);
    m_socket->connectToHostEncrypted(m_host, m_port);
    ++m_opened;
    return true;
}

RHttpsConnection::Result RHttpsConnection::exchange(const QByteArray &request,
                                                    RHttpReplyParser &parser,
                                                    const QDeadlineTimer &deadline)
{
    m_busy = true;
    Result result = attempt(request, parser, deadline);
    if (result == Result::TransportFailed && m_reused && parser.untouched() &&
        !deadline.hasExpired()) {
        // The server closed the kept connection while it was idle: the
        // request never reached it, so it goes again on a new one.
        close();
        parser.reset();
        result = attempt(request, parser, deadline);
    }
    if (result != Result::Replied)
        close();
    m_busy = false;
    return result;
}

RHttpsConnection::Result RHttpsConnection::attempt(const QByteArray &request,
                                                   RHttpReplyParser &parser,
                                                   const QDeadlineTimer &deadline)
{
    m_errorText.clear();
    m_reused =
        m_socket && m_socket->state() == QAbstractSocket::ConnectedState && m_socket->isEncrypted();
    // A kept connection must be quiet: bytes the server sent while it was
    // idle (an answer nobody asked for) would be read as this call's reply,
    // and a close it sent is better seen before the request goes out.
    if (m_reused && heardWhileIdle()) {
        close();
        m_reused = false;
    }
    // Wired before the socket is opened: whatever it tells from then on
    // reaches this wait.
    Wait wait(request, parser, deadline);
    m_wait = &wait;
    if (!m_reused)
        open(deadline);
    if (deadline.hasExpired()) {
        m_wait = nullptr;
        return Result::TimedOut;
    }
    if (!m_timer) {
        m_timer.reset(new QTimer);
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(),
                         [this] { end(Result::TimedOut, QString()); });
    }
    if (m_reused)
        send();
    m_timer->start(int(std::max<qint64>(0, deadline.remainingTime())));
    // User input stays queued while we wait: a click handled in here could
    // delete the objects of the caller that is blocked in this call. Without
    // an application nothing would end the wait: it ends as timed out.
    if (!wait.over && waitingThreads().enter(QThread::currentThread())) {
        wait.loop.exec(QEventLoop::ExcludeUserInputEvents);
        waitingThreads().leave(QThread::currentThread());
    }
    m_timer->stop();
    m_wait = nullptr;
    const Result result = wait.result;
    // Bytes beyond the reply, read or still waiting, mean the connection
    // cannot be trusted for another request.
    if (result == Result::Replied && m_socket && m_socket->bytesAvailable() > 0)
        wait.spoiled = true;
    if (wait.spoiled)
        close();
    if (result == Result::TransportFailed && m_errorText.isEmpty())
        m_errorText = QStringLiteral("connection failed");
    return result;
}

bool RHttpsConnection::heardWhileIdle()
{
    if (m_socket->bytesAvailable() > 0)
        return true;
    // Most often nothing came: the kernel says so in one poll, without
    // Qt's zero-time wait (which reports its time-out as a socket error).
    // Anything it has, data, the end of the stream or an error, is read by
    // that wait: a TLS record without data (a session ticket) leaves the
    // connection quiet.
    if (m_socket->encryptedBytesAvailable() == 0) {
        pollfd idle{};
        idle.fd = static_cast<int>(m_socket->socketDescriptor());
        idle.events = POLLIN;
        if (idle.fd >= 0 && ::poll(&idle, 1, 0) == 0)
            return m_socket->state() != QAbstractSocket::ConnectedState;
    }
    return m_socket->waitForReadyRead(0) || m_socket->state() != QAbstractSocket::ConnectedState;
}

void RHttpsConnection::wire()
{
    QSslSocket *socket = m_socket.get();
    QObject::connect(socket, &QSslSocket::encrypted, socket, [this] {
        if (!m_wait)
            return;
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        send();
    });
    QObject::connect(socket, &QIODevice::readyRead, socket, [this] { take(); });
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, [this] { closedByPeer(); });
    QObject::connect(socket, &QAbstractSocket::errorOccurred, socket,
                     [this](QAbstractSocket::SocketError error) {
                         if (!m_wait || m_wait->over)
                             return;
                         if (error == QAbstractSocket::RemoteHostClosedError) {
                             take();
                             if (m_wait->over)
                                 return;
                             m_wait->parser.endOfStream();
                             if (m_wait->parser.done()) {
                                 end(Result::Replied, QString());
                                 return;
                             }
                         }
                         end(Result::TransportFailed, m_socket->errorString());
                     });
    QObject::connect(socket, qOverload<const QList<QSslError> &>(&QSslSocket::sslErrors), socket,
                     [this](const QList<QSslError> &errors) {
                         if (!m_wait)
                             return;
                         QStringList texts;
                         for (const QSslError &e : errors)
                             texts << e.errorString();
                         m_errorText = texts.join(QStringLiteral("; "));
                     });
}

void RHttpsConnection::send()
{
    // A wait that is over, or whose deadline has passed (its timer may come
    // later in the same turn of the loop, after the handshake that led here),
    // sends nothing: the caller hears of a time-out, and the server is not
    // asked to act on a request nobody waits for.
    if (m_wait->over || m_wait->deadline.hasExpired()) {
        end(Result::TimedOut, QString());
        return;
    }
    m_socket->write(m_wait->request);
    // Out now, not at the next turn of the loop.
    m_socket->flush();
}

// Takes what has arrived, a bounded piece at a time, checking the deadline
// between pieces: a flood cannot keep this thread here.
void RHttpsConnection::take()
{
    if (!m_wait)
        return;
    Wait &wait = *m_wait;
    char chunk[64 * 1024];
    while (!wait.over && m_socket->bytesAvailable() > 0) {
        const qint64 n = m_socket->read(chunk, sizeof chunk);
        if (n <= 0)
            break;
        const std::size_t used = wait.parser.feed(chunk, std::size_t(n));
        if (wait.parser.state() == RHttpReplyParser::State::Failed) {
            end(Result::Rejected, QString::fromStdString(wait.parser.errorText()));
        } else if (wait.parser.done()) {
            if (used < std::size_t(n))
                wait.spoiled = true;
            end(Result::Replied, QString());
        } else if (wait.deadline.hasExpired()) {
            end(Result::TimedOut, QString());
        }
    }
}

// The peer ended the connection: a reply that runs to the end of the stream
// is complete now, any other is cut short.
void RHttpsConnection::closedByPeer()
{
    if (!m_wait)
        return;
    take();
    if (m_wait->over)
        return;
    m_wait->parser.endOfStream();
    if (m_wait->parser.done())
        end(Result::Replied, QString());
    else
        end(Result::TransportFailed, QStringLiteral("connection closed before the reply"));
}

void RHttpsConnection::end(Result result, const QString &why)
{
    if (!m_wait || m_wait->over)
        return;
    m_wait->over = true;
    m_wait->result = result;
    if (!why.isEmpty())
        m_errorText = why;
    m_wait->loop.quit();
}

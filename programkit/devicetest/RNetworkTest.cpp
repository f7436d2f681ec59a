/*
 * Tries a TCP connection to each given address in turn on a worker thread and keeps a running
 * tally for other threads to read. The constructor starts run(), which adds one result per address
 * to m_news under m_lock, and news() hands out a copy. stop() sets an atomic flag that run()
 * checks, then joins the thread; a probe cut short leaves finished false.
 */
#include "programkit/devicetest/RNetworkTest.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QUrl>

#include <mutex>

namespace {

// A probe that neither connects nor fails within this time counts as
// unreachable; it looks for a stop request this often.
const int kProbeTimeoutMs = 10000;
const int kSliceMs = 100;

QStringList nonEmpty(const QString &a, const QString &b)
{
    QStringList out;
    for (const QString &s : {a, b})
        if (!s.trimmed().isEmpty())
            out << s;
    return out;
}

} // namespace

RNetworkTest::RNetworkTest(const QString &server, const QString &proxy)
    : m_addresses(nonEmpty(server, proxy))
    , m_thread([this] { run(); })
{}

RNetworkTest::~RNetworkTest()
{
    stop();
}

RNetworkTest::News RNetworkTest::news() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_news;
}

void RNetworkTest::stop()
{
    m_stop.store(true);
    // A second call, such as the destructor's after an explicit stop(), finds nothing to join.
    if (m_thread.joinable())
        m_thread.join();
}

bool RNetworkTest::splitAddress(const QString &address, QString &host, quint16 &port)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return false;
    const QUrl url(text.contains(QStringLiteral("://")) ? text : QStringLiteral("https://") + text,
                   QUrl::StrictMode);
    host = url.host();
    const int p = url.port(443);
    if (!url.isValid() || host.isEmpty() || p <= 0 || p > 65535)
        return false;
    port = quint16(p);
    return true;
}

void RNetworkTest::run()
{
    // Made here so that the socket belongs to the thread that uses it.
    QTcpSocket socket;
    for (const QString &address : m_addresses) {
        if (m_stop.load())
            return;
        QString host;
        quint16 port = 0;
        bool reachable = false;
        if (splitAddress(address, host, port)) {
            socket.connectToHost(host, port);
            QElapsedTimer clock;
            clock.start();
            while (!m_stop.load() && clock.elapsed() < kProbeTimeoutMs) {
                if (socket.waitForConnected(kSliceMs)) {
                    reachable = true;
                    break;
                }
                if (socket.state() == QAbstractSocket::UnconnectedState)
                    break;
            }
            // Drops the connection at once, so the same socket can start on the next address.
            socket.abort();
        }
        // A probe interrupted by stop() must not be counted as unreachable.
        if (m_stop.load())
            return;
        Zq::RMutexLocker lock(m_lock);
        ++m_news.probed;
        m_news.anyUnreachable = m_news.anyUnreachable || !reachable;
    }
    // With no addresses the loop is skipped and the result is finished, with nothing probed and
    // nothing unreachable.
    Zq::RMutexLocker lock(m_lock);
    m_news.finished = true;
}

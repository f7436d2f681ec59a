/*
 * Probes up to two addresses in turn over one TCP socket, reports each as reachable or not, then
 * signals the end. start() fills the queue and probeNext() takes from it; the connected, error and
 * timeout handlers each drop the connection, report the result and call probeNext() again. Calling
 * start() during a run abandons the rest of it without results.
 */
#include "meetingui/devicetest/RNetworkTest.h"

#include <QStringList>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace {

// A probe that neither connects nor fails within this time counts as
// unreachable.
const int kProbeTimeoutMs = 10000;

} // namespace

RNetworkTest::RNetworkTest(QObject *parent)
    : QObject(parent)
{}

RNetworkTest::~RNetworkTest() = default;

bool RNetworkTest::splitAddress(const QString &address, QString &host, quint16 &port)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return false;
    // An address without a scheme is read as https, and 443 stands in for a missing port:
    // "example.org" gives port 443, "example.org:8443" gives 8443.
    const QUrl url = QUrl::fromUserInput(
        text.contains(QStringLiteral("://")) ? text : QStringLiteral("https://") + text);
    host = url.host();
    const int p = url.port(443);
    if (host.isEmpty() || p <= 0 || p > 65535)
        return false;
    port = quint16(p);
    return true;
}

void RNetworkTest::start(const QString &server, const QString &proxy)
{
    if (!m_socket) {
        m_socket = new QTcpSocket(this);
        m_timeout = new QTimer(this);
        m_timeout->setSingleShot(true);
        connect(m_socket, &QTcpSocket::connected, this, [this] {
            m_timeout->stop();
            m_socket->abort();
            Q_EMIT signal_result(m_current, true);
            probeNext();
        });
        connect(m_socket, &QTcpSocket::errorOccurred, this, [this] {
            // A stopped timer means no probe is waiting, so a late error cannot report an address
            // twice.
            if (!m_timeout->isActive())
                return;
            m_timeout->stop();
            m_socket->abort();
            Q_EMIT signal_result(m_current, false);
            probeNext();
        });
        connect(m_timeout, &QTimer::timeout, this, [this] {
            m_socket->abort();
            Q_EMIT signal_result(m_current, false);
            probeNext();
        });
    }
    m_timeout->stop();
    m_socket->abort();
    m_pending.clear();
    for (const QString &address : {server, proxy})
        if (!address.trimmed().isEmpty())
            m_pending.append(address);
    probeNext();
}

void RNetworkTest::probeNext()
{
    while (!m_pending.isEmpty()) {
        m_current = m_pending.takeFirst();
        QString host;
        quint16 port = 0;
        if (!splitAddress(m_current, host, port)) {
            Q_EMIT signal_result(m_current, false);
            continue;
        }
        // Started before connecting, because the error handler ignores errors while the timer is
        // not running.
        m_timeout->start(kProbeTimeoutMs);
        m_socket->connectToHost(host, port);
        return;
    }
    Q_EMIT signal_finished();
}

/*
 * Polls the local network interfaces from a timer and emits a signal when the answer differs from
 * the last one. The start slot creates the timer and polls at once; an atomic flag carries the
 * stop request to the next poll.
 */
#include "plugins/home/ZQNetworkMonitor.h"

#include <QDebug>
#include <QNetworkInterface>
#include <QThread>
#include <QTimer>

namespace ZQ {

ZQNetworkMonitor::ZQNetworkMonitor(QObject *parent)
    : QObject(parent)
{}

ZQNetworkMonitor::~ZQNetworkMonitor() = default;

bool ZQNetworkMonitor::isConnected()
{
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        const auto flags = iface.flags();
        // An interface must be both up and running, and loopback is passed over. No traffic is
        // sent.
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
            (flags & QNetworkInterface::IsLoopBack))
            continue;
        if (!iface.addressEntries().isEmpty())
            return true;
    }
    return false;
}

void ZQNetworkMonitor::slot_onThreadStart()
{
    // Set before poll() below, which would otherwise stop the timer again.
    m_running = true;
    if (!m_timer) {
        // Created here, not in the constructor, so that the timer belongs to the thread running
        // this slot; a restart reuses it.
        m_timer = new QTimer(this);
        m_timer->setInterval(1000);
        connect(m_timer, &QTimer::timeout, this, &ZQNetworkMonitor::poll);
    }
    m_timer->start();
    poll();
}

void ZQNetworkMonitor::slot_onThreadFinished()
{
    m_running = false;
    // Run by the thread's finished signal on the monitor's own thread: the
    // timer is stopped where it lives.
    if (m_timer && QThread::currentThread() == thread())
        m_timer->stop();
}

void ZQNetworkMonitor::poll()
{
    if (!m_running) {
        if (m_timer)
            m_timer->stop();
        return;
    }
    const bool connected = isConnected();
    if (connected != m_lastConnected) {
        qDebug() << "ZQNetworkMonitor::poll connected" << connected;
        m_lastConnected = connected;
        Q_EMIT signal_networkStatusChange(connected);
    }
}

} // namespace ZQ

#include "foundation/monitors/ZQNetworkMonitor.h"

#include <QDebug>
#include <QNetworkInterface>
#include <QThread>

namespace ZQ {

ZQNetworkMonitor::ZQNetworkMonitor(QObject *parent)
    : QObject(parent)
    , m_probe(&ZQNetworkMonitor::interfacesOnline)
{}

ZQNetworkMonitor::~ZQNetworkMonitor() = default;

void ZQNetworkMonitor::setProbe(Probe probe)
{
    Zq::RMutexLocker guard(m_probeLock);
    m_probe = probe ? std::move(probe) : Probe(&ZQNetworkMonitor::interfacesOnline);
}

bool ZQNetworkMonitor::interfacesOnline(unsigned &flags)
{
    flags = 0;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        const auto f = iface.flags();
        if (!f.testFlag(QNetworkInterface::IsUp) || !f.testFlag(QNetworkInterface::IsRunning) ||
            f.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        if (!iface.addressEntries().isEmpty()) {
            flags |= FlagLan;
            return true;
        }
    }
    return false;
}

void ZQNetworkMonitor::slot_onThreadFinished()
{
    m_bRunning = false;
}

void ZQNetworkMonitor::slot_onThreadStart()
{
    m_bRunning = true;
    m_loopThread.attach();
    ZQ_RUN_ON(m_loopThread);
    while (m_bRunning) {
        unsigned flags = 0;
        Probe probe;
        {
            Zq::RMutexLocker guard(m_probeLock);
            probe = m_probe;
        }
        const bool online = probe(flags);
        if (online != m_bOnline) {
            emit signal_networkStatusChange(online);
            m_bOnline = online;
        }
        if (online) {
            if (flags & FlagModem)
                qDebug() << "Online:modem\n";
            if (flags & FlagProxy)
                qDebug() << "Online:Proxy\n";
            if (flags & FlagModemBusy)
                qDebug() << "Online: modem Is occupied by other non-internet connection\n";
        } else {
            qDebug() << "Not online\n";
        }
        if (m_bRunning && m_pollMs > 0)
            QThread::msleep(static_cast<unsigned long>(m_pollMs));
    }
}

} // namespace ZQ

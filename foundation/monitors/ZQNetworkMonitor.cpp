#include "foundation/monitors/ZQNetworkMonitor.h"

#include <QDebug>
#include <QNetworkInterface>

#include <chrono>

namespace ZQ {

namespace {

struct MonitorDefaults
{
    Zq::RMutex lock;
    ZQNetworkMonitor::Probe probe ZQ_GUARDED_BY(lock);
    int pollMs ZQ_GUARDED_BY(lock) = 1000;
};

MonitorDefaults &monitorDefaults()
{
    static MonitorDefaults *const defaults = new MonitorDefaults;
    return *defaults;
}

} // namespace

ZQNetworkMonitor::ZQNetworkMonitor(QObject *parent)
    : QObject(parent)
    , m_probe(&ZQNetworkMonitor::interfacesOnline)
{
    MonitorDefaults &defaults = monitorDefaults();
    Zq::RMutexLocker guard(defaults.lock);
    if (defaults.probe)
        m_probe = defaults.probe;
    m_pollMs = defaults.pollMs;
}

void ZQNetworkMonitor::setDefaults(Probe probe, int pollMs)
{
    MonitorDefaults &defaults = monitorDefaults();
    Zq::RMutexLocker guard(defaults.lock);
    defaults.probe = std::move(probe);
    defaults.pollMs = pollMs > 0 ? pollMs : 1000;
}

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
    // Only a stop that finds the monitor never started is kept for the start
    // still on its way; a second stop after a run (the home page stops at quit
    // and again when the thread finishes) must not swallow a later start.
    int state = m_runState.load();
    while (state == Running || state == Idle) {
        const int next = state == Running ? Stopped : StoppedBeforeStart;
        if (m_runState.compare_exchange_weak(state, next)) {
            wakeLoop();
            return;
        }
    }
}

void ZQNetworkMonitor::wakeLoop()
{
    // Taking the lock orders this after a loop that checked the state but has not started
    // waiting yet: it waits only with the lock released, so the notice cannot fall between.
    Zq::RMutexLocker guard(m_wakeLock);
    m_wake.notify_all();
}

void ZQNetworkMonitor::slot_onThreadStart()
{
    int state = m_runState.load();
    for (;;) {
        if (state == Running)
            return; // already running on some thread
        if (state == StoppedBeforeStart) {
            // The stop meant for this start came first: use it up and stay stopped.
            if (m_runState.compare_exchange_weak(state, Stopped)) {
                qDebug() << "ZQNetworkMonitor: stopped before it started";
                return;
            }
            continue;
        }
        if (m_runState.compare_exchange_weak(state, Running))
            break;
    }
    m_loopThread.attach();
    ZQ_RUN_ON(m_loopThread);
    while (m_runState.load() == Running) {
        unsigned flags = 0;
        Probe probe;
        {
            Zq::RMutexLocker guard(m_probeLock);
            probe = m_probe;
        }
        const bool online = probe(flags);
        const bool changed = online != m_bOnline;
        if (changed) {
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
        } else if (changed) {
            // Once per change: a machine offline for hours would otherwise log every poll.
            qDebug() << "Not online\n";
        }
        const int pollMs = m_pollMs;
        if (pollMs > 0) {
            Zq::RUniqueLock lock(m_wakeLock);
            lock.wait_for(m_wake, std::chrono::milliseconds(pollMs),
                          [this] { return m_runState.load() != Running; });
        }
    }
}

} // namespace ZQ

/*
 * Keeps the monitor's sampling loop on a worker thread and controls it from outside. Starting the
 * thread queues the monitor's start slot there, and that slot occupies the thread until it is
 * stopped. Stopping therefore clears the monitor's flag directly, then ends the event loop and
 * joins the thread. Warnings come back through queued signals, while settings go straight to the
 * monitor.
 */
#include "foundation/monitors/SystemMonitorManager.h"

#include "foundation/monitors/WindowsSystemMonitor.h"

#include <QDebug>

namespace ZQ {

SystemMonitorManager::SystemMonitorManager(QObject *parent)
    : QObject(parent)
    , m_pMonitor(new WindowsSystemMonitor)
{
    qDebug() << "SystemMonitorManager thread ID is:" << QThread::currentThreadId();
    // Queued, so the slot runs from the worker's event loop once that is up.
    connect(&m_thread, &QThread::started, m_pMonitor, &SystemMonitor::slot_onThreadStart,
            Qt::QueuedConnection);
    // Direct, because the worker's event loop has ended when finished is emitted and a queued call
    // would not be delivered there.
    connect(&m_thread, &QThread::finished, m_pMonitor, &SystemMonitor::slot_onThreadFinished,
            Qt::DirectConnection);
    // Emitted on the worker and queued to the manager's thread, which needs a running event loop
    // to pass the warnings on.
    connect(m_pMonitor, &SystemMonitor::signal_systemCpuUpWarnning, this,
            &SystemMonitorManager::signal_systemCpuUpWarnning, Qt::QueuedConnection);
    connect(m_pMonitor, &SystemMonitor::signal_systemCpuDownWarnning, this,
            &SystemMonitorManager::signal_systemCpuDownWarnning, Qt::QueuedConnection);
    connect(m_pMonitor, &SystemMonitor::signal_processCpuUpWarnning, this,
            &SystemMonitorManager::signal_processCpuUpWarnning, Qt::QueuedConnection);
    connect(m_pMonitor, &SystemMonitor::signal_processCpuDownWarnning, this,
            &SystemMonitorManager::signal_processCpuDownWarnning, Qt::QueuedConnection);
}

SystemMonitorManager::~SystemMonitorManager()
{
    // Joins the worker first: its loop uses the monitor, and destroying a QThread that still runs
    // aborts the program.
    stopSystemMonitor();
    // The monitor lives in the (now ended) thread: delete it here rather than through an
    // event loop that no longer runs.
    delete m_pMonitor;
}

void SystemMonitorManager::startThread()
{
    // Starting a running thread queues no new start slot.
    if (!m_thread.isRunning())
        m_pMonitor->prepareStart();
    // Moved before the start, so the queued slot finds its receiver in the worker. On a restart
    // the monitor is already there and the call changes nothing.
    m_pMonitor->moveToThread(&m_thread);
    m_thread.start(QThread::HighestPriority);
}

void SystemMonitorManager::startSystemMonitor()
{
    if (m_thread.isRunning())
        return;
    startThread();
}

void SystemMonitorManager::stopSystemMonitor()
{
    if (!m_thread.isRunning())
        return;
    // Called on this thread, since the worker is busy in the loop. With the flag still set, the
    // loop would never return to the event loop that exit ends, and wait would block for good.
    m_pMonitor->slot_onThreadFinished();
    m_thread.exit(0);
    // Returns after the pass in progress, which can take a full measurement plus the interval.
    m_thread.wait();
}

void SystemMonitorManager::setTimeInterval(int ms, bool start)
{
    ZQ_RUN_ON(m_ownerThread);
    m_pMonitor->setTimeInterval(ms);
    m_bStart = start;
    // A start value of false does not stop a thread that is already running.
    if (start && !m_thread.isRunning())
        startThread();
}

void SystemMonitorManager::setSampleTime(int ms)
{
    // A measurement in progress keeps its length; the next one uses the new time.
    m_pMonitor->setSampleTime(ms);
}

int SystemMonitorManager::timeInterval() const
{
    return m_pMonitor->timeInterval();
}
int SystemMonitorManager::observeTime() const
{
    return m_pMonitor->observeTime();
}
int SystemMonitorManager::systemMaxLimit() const
{
    return m_pMonitor->systemMaxLimit();
}
int SystemMonitorManager::systemMinLimit() const
{
    return m_pMonitor->systemMinLimit();
}
int SystemMonitorManager::systemMaxLimitPercent() const
{
    return m_pMonitor->systemMaxLimitPercent();
}
int SystemMonitorManager::systemMinLimitPercent() const
{
    return m_pMonitor->systemMinLimitPercent();
}
int SystemMonitorManager::processMaxLimit() const
{
    return m_pMonitor->processMaxLimit();
}
int SystemMonitorManager::processMinLimit() const
{
    return m_pMonitor->processMinLimit();
}
int SystemMonitorManager::processMaxLimitPercent() const
{
    return m_pMonitor->processMaxLimitPercent();
}
int SystemMonitorManager::processMinLimitPercent() const
{
    return m_pMonitor->processMinLimitPercent();
}
qint64 SystemMonitorManager::processPId() const
{
    return m_pMonitor->processPId();
}
void SystemMonitorManager::setObserveTime(int seconds)
{
    m_pMonitor->setObserveTime(seconds);
}
void SystemMonitorManager::setProcessPId(qint64 id)
{
    m_pMonitor->setProcessPId(id);
}
void SystemMonitorManager::setSystemMaxLimit(int v)
{
    m_pMonitor->setSystemMaxLimit(v);
}
void SystemMonitorManager::setSystemMinLimit(int v)
{
    m_pMonitor->setSystemMinLimit(v);
}
void SystemMonitorManager::setProcessMaxLimit(int v)
{
    m_pMonitor->setProcessMaxLimit(v);
}
void SystemMonitorManager::setProcessMinLimit(int v)
{
    m_pMonitor->setProcessMinLimit(v);
}
void SystemMonitorManager::setSystemMaxLimitPercent(int p)
{
    m_pMonitor->setSystemMaxLimitPercent(p);
}
void SystemMonitorManager::setSystemMinLimitPercent(int p)
{
    m_pMonitor->setSystemMinLimitPercent(p);
}
void SystemMonitorManager::setProcessMaxLimitPercent(int p)
{
    m_pMonitor->setProcessMaxLimitPercent(p);
}
void SystemMonitorManager::setProcessMinLimitPercent(int p)
{
    m_pMonitor->setProcessMinLimitPercent(p);
}

} // namespace ZQ

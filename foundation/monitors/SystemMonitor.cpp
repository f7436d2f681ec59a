/*
 * Runs the sampling loop that turns CPU loads into warnings. The start slot stays in the loop
 * until the running flag is cleared, so a stop cannot be delivered through that thread's event
 * loop. Each pass takes one system and one process sample, sorts them into counters, and judges
 * the counters once the observation window is over. Settings may change meanwhile; the loop holds
 * none of their locks while it measures or emits.
 */
#include "foundation/monitors/SystemMonitor.h"

#include "foundation/monitors/SystemMonitorConfig.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <algorithm>

namespace ZQ {

namespace {

int clampPercent(int p)
{
    return std::clamp(p, 0, 100);
}

} // namespace

// The object takes no parent, because Qt refuses to move an object that has one to another thread.
// Each maximum is set before its minimum: both start at 0 and the setters keep them from crossing,
// so a minimum of 20 set first would be cut to 0.
SystemMonitor::SystemMonitor(QObject *parent)
    : QObject(nullptr)
{
    Q_UNUSED(parent)
    setProcessPId(QCoreApplication::applicationPid());
    setClock([] { return QDateTime::currentDateTime(); });
    SystemMonitorConfig *config = SystemMonitorConfig::instance();
    setTimeInterval(config->value(QString(), QStringLiteral("CaptureTimeInterval")));
    setObserveTime(config->value(QString(), QStringLiteral("WarningObserveTime")));
    const QString system = QStringLiteral("System");
    const QString process = QStringLiteral("Process");
    setSystemMaxLimit(config->value(system, QStringLiteral("SystemMaxLimit")));
    setSystemMinLimit(config->value(system, QStringLiteral("SystemMinLimit")));
    setSystemMaxLimitPercent(config->value(system, QStringLiteral("SystemMaxLimitPercent")));
    setSystemMinLimitPercent(config->value(system, QStringLiteral("SystemMinLimitPercent")));
    setProcessMaxLimit(config->value(process, QStringLiteral("ProcessMaxLimit")));
    setProcessMinLimit(config->value(process, QStringLiteral("ProcessMinLimit")));
    setProcessMaxLimitPercent(config->value(process, QStringLiteral("ProcessMaxLimitPercent")));
    setProcessMinLimitPercent(config->value(process, QStringLiteral("ProcessMinLimitPercent")));
}

SystemMonitor::~SystemMonitor() = default;

int SystemMonitor::getSysCpu()
{
    return 0;
}

int SystemMonitor::getProcessCpu(qint64 processId)
{
    Q_UNUSED(processId)
    return 0;
}

void SystemMonitor::setClock(std::function<QDateTime()> clock)
{
    // The loop calls the clock without testing it, so an empty function is turned away and the old
    // one stays.
    if (!clock)
        return;
    Zq::RMutexLocker guard(m_observeLock);
    // A running loop keeps the copy it took at its start; the new clock serves the next start.
    m_clock = std::move(clock);
}

int SystemMonitor::observeTime() const
{
    Zq::RMutexLocker guard(m_observeLock);
    return m_iObserveTime;
}

void SystemMonitor::setObserveTime(int seconds)
{
    Zq::RMutexLocker guard(m_observeLock);
    // A negative window would be evaluated before any sample was counted.
    m_iObserveTime = std::max(seconds, 0);
}

qint64 SystemMonitor::processPId() const
{
    Zq::RMutexLocker guard(m_processIdLock);
    return m_iProcessId;
}

void SystemMonitor::setProcessPId(qint64 id)
{
    Zq::RMutexLocker guard(m_processIdLock);
    m_iProcessId = id;
}

#define ZQ_LIMIT_GETTER(name, member)                                                              \
    int SystemMonitor::name() const                                                                \
    {                                                                                              \
        Zq::RMutexLocker guard(m_limitsLock);                                                      \
        return m_limits.member;                                                                    \
    }
ZQ_LIMIT_GETTER(systemMaxLimit, systemMax)
ZQ_LIMIT_GETTER(systemMinLimit, systemMin)
ZQ_LIMIT_GETTER(systemMaxLimitPercent, systemMaxPercent)
ZQ_LIMIT_GETTER(systemMinLimitPercent, systemMinPercent)
ZQ_LIMIT_GETTER(processMaxLimit, processMax)
ZQ_LIMIT_GETTER(processMinLimit, processMin)
ZQ_LIMIT_GETTER(processMaxLimitPercent, processMaxPercent)
ZQ_LIMIT_GETTER(processMinLimitPercent, processMinPercent)
#undef ZQ_LIMIT_GETTER

void SystemMonitor::setSystemMaxLimit(int v)
{
    Zq::RMutexLocker guard(m_limitsLock);
    // The maximum is raised to the minimum rather than refused. To move 20..80 up to 90..95, set
    // the maximum first; the other way round the minimum would stop at 80. Moving both down needs
    // the minimum first.
    m_limits.systemMax = std::max(v, m_limits.systemMin);
}

void SystemMonitor::setSystemMinLimit(int v)
{
    Zq::RMutexLocker guard(m_limitsLock);
    m_limits.systemMin = std::min(v, m_limits.systemMax);
}

void SystemMonitor::setProcessMaxLimit(int v)
{
    Zq::RMutexLocker guard(m_limitsLock);
    m_limits.processMax = std::max(v, m_limits.processMin);
}

void SystemMonitor::setProcessMinLimit(int v)
{
    Zq::RMutexLocker guard(m_limitsLock);
    m_limits.processMin = std::min(v, m_limits.processMax);
}

void SystemMonitor::setSystemMaxLimitPercent(int p)
{
    Zq::RMutexLocker guard(m_limitsLock);
    m_limits.systemMaxPercent = clampPercent(p);
}

void SystemMonitor::setSystemMinLimitPercent(int p)
{
    Zq::RMutexLocker guard(m_limitsLock);
    m_limits.systemMinPercent = clampPercent(p);
}

void SystemMonitor::setProcessMaxLimitPercent(int p)
{
    Zq::RMutexLocker guard(m_limitsLock);
    m_limits.processMaxPercent = clampPercent(p);
}

void SystemMonitor::setProcessMinLimitPercent(int p)
{
    Zq::RMutexLocker guard(m_limitsLock);
    m_limits.processMinPercent = clampPercent(p);
}

// Must be called before the thread starts, so that a stop arriving ahead of the queued slot finds
// a start to cancel.
void SystemMonitor::prepareStart()
{
    Zq::RMutexLocker guard(m_startLock);
    ++m_iPendingStarts;
}

void SystemMonitor::slot_onThreadFinished()
{
    qDebug() << "Thread has finished...ID is:" << QThread::currentThreadId();
    Zq::RMutexLocker guard(m_startLock);
    // Assigned, not added, so a repeated stop does not cancel the same start twice.
    m_iCancelledStarts = m_iPendingStarts;
    m_bRunning = false;
}

// Returns only when the loop ends, unless a stop has cancelled this start. With two pending and
// one cancelled, the first call returns early and leaves one and none; the second runs. A direct
// call with nothing pending runs as well.
void SystemMonitor::slot_onThreadStart()
{
    qDebug() << "Thread has started...ID is:" << QThread::currentThreadId();
    {
        Zq::RMutexLocker guard(m_startLock);
        // Queued starts run in the order they were announced, so the cancelled ones come first.
        if (m_iPendingStarts > 0) {
            --m_iPendingStarts;
            if (m_iCancelledStarts > 0) {
                --m_iCancelledStarts;
                return;
            }
        }
        m_bRunning = true;
    }
    std::function<QDateTime()> clock;
    {
        Zq::RMutexLocker guard(m_observeLock);
        clock = m_clock;
    }
    // The counters now belong to this thread.
    m_loopThread.attach();
    runLoop(std::move(clock));
}

void SystemMonitor::runLoop(std::function<QDateTime()> clock)
{
    ZQ_RUN_ON(m_loopThread);
    bool windowOpen = false;
    while (m_bRunning) {
        // Read afresh for each sample, so a new observe time also applies to the window already
        // open, unlike the limits.
        const int observe = observeTime();
        ++m_iSampleCount;
        const int system = getSysCpu();
        const qint64 pid = processPId();
        const int process = getProcessCpu(static_cast<qint64>(static_cast<qint32>(pid)));
        // The first sample opens the window. Its time starts after the measurement, so the first
        // elapsed time is about 0.
        if (m_iSampleCount == 1) {
            Zq::RMutexLocker guard(m_limitsLock);
            m_windowLimits = m_limits;
            windowOpen = true;
            m_windowStart = clock();
        }
        const Limits &limits = m_windowLimits;
        const qint64 elapsed = m_windowStart.secsTo(clock());
        // A sample at exactly the window's length is counted here and then judged below; a later
        // one only triggers the judgement.
        if (elapsed <= observe) {
            // The maximum is tested first, so a load equal to both limits counts as beyond.
            if (system >= limits.systemMax)
                ++m_systemBeyond;
            else if (system <= limits.systemMin)
                ++m_systemLess;
            else
                ++m_systemNormal;
            if (process >= limits.processMax)
                ++m_processBeyond;
            else if (process <= limits.processMin)
                ++m_processLess;
            else
                ++m_processNormal;
        }
        if (elapsed >= observe) {
            // Shares are whole percentages, rounded down: 2 of 3 samples give 66. With no sample
            // counted at all the share is 0, which avoids a division by zero.
            const int systemSum = m_systemBeyond + m_systemLess + m_systemNormal;
            const int processSum = m_processBeyond + m_processLess + m_processNormal;
            const int systemUp = systemSum ? m_systemBeyond * 100 / systemSum : 0;
            const int systemDown = systemSum ? m_systemLess * 100 / systemSum : 0;
            const int processUp = processSum ? m_processBeyond * 100 / processSum : 0;
            const int processDown = processSum ? m_processLess * 100 / processSum : 0;
            // Strictly greater, so a share of 66 does not warn at a limit of 66. Up and down are
            // judged separately, and one window can raise both.
            m_bSystemUp = systemUp > limits.systemMaxPercent;
            m_bSystemDown = systemDown > limits.systemMinPercent;
            m_bProcessUp = processUp > limits.processMaxPercent;
            m_bProcessDown = processDown > limits.processMinPercent;
            // Makes the next sample number 1, which opens a new window; the beyond, less and
            // normal counters are kept.
            m_iSampleCount = 0;
            windowOpen = false;
            // The load sent is the latest sample, not an average over the window.
            if (m_bSystemUp)
                emit signal_systemCpuUpWarnning(system);
            if (m_bSystemDown)
                emit signal_systemCpuDownWarnning(system);
            if (m_bProcessUp)
                emit signal_processCpuUpWarnning(pid, process);
            if (m_bProcessDown)
                emit signal_processCpuDownWarnning(pid, process);
        }
        if (m_iTimeInterval > 0)
            QThread::msleep(static_cast<unsigned long>(m_iTimeInterval));
    }
    // A stop in mid-window drops that window; otherwise the next start would carry on with the old
    // start time and limits.
    if (windowOpen)
        m_iSampleCount = 0;
}

} // namespace ZQ

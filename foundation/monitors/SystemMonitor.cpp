#include "foundation/monitors/SystemMonitor.h"

#include "foundation/monitors/SystemMonitorConfig.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>

namespace ZQ {

namespace {

int clampPercent(int p)
{
    return std::clamp(p, 0, 100);
}

} // namespace

SystemMonitor::SystemMonitor(QObject *parent)
    : QObject(nullptr)
    , m_iProcessId(QCoreApplication::applicationPid())
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    Q_UNUSED(parent)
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
    if (clock)
        m_clock = std::move(clock);
}

int SystemMonitor::observeTime() const
{
    QMutexLocker guard(&m_observeLock);
    return m_iObserveTime;
}

void SystemMonitor::setObserveTime(int seconds)
{
    QMutexLocker guard(&m_observeLock);
    // A negative window would be evaluated before any sample was counted.
    m_iObserveTime = std::max(seconds, 0);
}

qint64 SystemMonitor::processPId() const
{
    QMutexLocker guard(&m_processIdLock);
    return m_iProcessId;
}

void SystemMonitor::setProcessPId(qint64 id)
{
    QMutexLocker guard(&m_processIdLock);
    m_iProcessId = id;
}

#define ZQ_LIMIT_GETTER(name, member)                                                              \
    int SystemMonitor::name() const                                                                \
    {                                                                                              \
        QMutexLocker guard(&m_limitsLock);                                                         \
        return member;                                                                             \
    }
ZQ_LIMIT_GETTER(systemMaxLimit, m_iSystemMaxLimit)
ZQ_LIMIT_GETTER(systemMinLimit, m_iSystemMinLimit)
ZQ_LIMIT_GETTER(systemMaxLimitPercent, m_iSystemMaxLimitPercent)
ZQ_LIMIT_GETTER(systemMinLimitPercent, m_iSystemMinLimitPercent)
ZQ_LIMIT_GETTER(processMaxLimit, m_iProcessMaxLimit)
ZQ_LIMIT_GETTER(processMinLimit, m_iProcessMinLimit)
ZQ_LIMIT_GETTER(processMaxLimitPercent, m_iProcessMaxLimitPercent)
ZQ_LIMIT_GETTER(processMinLimitPercent, m_iProcessMinLimitPercent)
#undef ZQ_LIMIT_GETTER

void SystemMonitor::setSystemMaxLimit(int v)
{
    QMutexLocker guard(&m_limitsLock);
    m_iSystemMaxLimit = std::max(v, m_iSystemMinLimit);
}

void SystemMonitor::setSystemMinLimit(int v)
{
    QMutexLocker guard(&m_limitsLock);
    m_iSystemMinLimit = std::min(v, m_iSystemMaxLimit);
}

void SystemMonitor::setProcessMaxLimit(int v)
{
    QMutexLocker guard(&m_limitsLock);
    m_iProcessMaxLimit = std::max(v, m_iProcessMinLimit);
}

void SystemMonitor::setProcessMinLimit(int v)
{
    QMutexLocker guard(&m_limitsLock);
    m_iProcessMinLimit = std::min(v, m_iProcessMaxLimit);
}

void SystemMonitor::setSystemMaxLimitPercent(int p)
{
    QMutexLocker guard(&m_limitsLock);
    m_iSystemMaxLimitPercent = clampPercent(p);
}

void SystemMonitor::setSystemMinLimitPercent(int p)
{
    QMutexLocker guard(&m_limitsLock);
    m_iSystemMinLimitPercent = clampPercent(p);
}

void SystemMonitor::setProcessMaxLimitPercent(int p)
{
    QMutexLocker guard(&m_limitsLock);
    m_iProcessMaxLimitPercent = clampPercent(p);
}

void SystemMonitor::setProcessMinLimitPercent(int p)
{
    QMutexLocker guard(&m_limitsLock);
    m_iProcessMinLimitPercent = clampPercent(p);
}

void SystemMonitor::prepareStart()
{
    QMutexLocker guard(&m_startLock);
    ++m_iPendingStarts;
}

void SystemMonitor::slot_onThreadFinished()
{
    qDebug() << "Thread has finished...ID is:" << QThread::currentThreadId();
    QMutexLocker guard(&m_startLock);
    m_iCancelledStarts = m_iPendingStarts;
    m_bRunning = false;
}

void SystemMonitor::slot_onThreadStart()
{
    qDebug() << "Thread has started...ID is:" << QThread::currentThreadId();
    {
        QMutexLocker guard(&m_startLock);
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
    // The limits stay locked while a window is open, so a window is judged by one set of
    // limits; a setter called meanwhile takes effect from the next window.
    bool windowOpen = false;
    while (m_bRunning) {
        const int observe = observeTime();
        ++m_iSampleCount;
        const int system = getSysCpu();
        const qint64 pid = processPId();
        const int process = getProcessCpu(static_cast<qint64>(static_cast<qint32>(pid)));
        if (m_iSampleCount == 1) {
            m_limitsLock.lock();
            windowOpen = true;
            m_windowStart = m_clock();
        }
        const qint64 elapsed = m_windowStart.secsTo(m_clock());
        if (elapsed <= observe) {
            if (system >= m_iSystemMaxLimit)
                ++m_systemBeyond;
            else if (system <= m_iSystemMinLimit)
                ++m_systemLess;
            else
                ++m_systemNormal;
            if (process >= m_iProcessMaxLimit)
                ++m_processBeyond;
            else if (process <= m_iProcessMinLimit)
                ++m_processLess;
            else
                ++m_processNormal;
        }
        if (elapsed >= observe) {
            const int systemSum = m_systemBeyond + m_systemLess + m_systemNormal;
            const int processSum = m_processBeyond + m_processLess + m_processNormal;
            const int systemUp = systemSum ? m_systemBeyond * 100 / systemSum : 0;
            const int systemDown = systemSum ? m_systemLess * 100 / systemSum : 0;
            const int processUp = processSum ? m_processBeyond * 100 / processSum : 0;
            const int processDown = processSum ? m_processLess * 100 / processSum : 0;
            m_bSystemUp = systemUp > m_iSystemMaxLimitPercent;
            m_bSystemDown = systemDown > m_iSystemMinLimitPercent;
            m_bProcessUp = processUp > m_iProcessMaxLimitPercent;
            m_bProcessDown = processDown > m_iProcessMinLimitPercent;
            m_iSampleCount = 0;
            windowOpen = false;
            m_limitsLock.unlock();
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
    if (windowOpen) {
        m_iSampleCount = 0;
        m_limitsLock.unlock();
    }
}

} // namespace ZQ

#pragma once

#include "lomadex_export.h"

#include <QDateTime>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <functional>

namespace ZQ {

// CPU-load watchdog: a sampling loop (run on a thread of its own) classifies every sample of
// the system load and of one process's load as above the maximum, below the minimum or
// normal, and at the end of each observation window warns when the share of samples above
// the maximum (or below the minimum) exceeds the configured percentage. Counters accumulate
// over the monitor's whole life.
class LOMADEX_EXPORT SystemMonitor : public QObject
{
    Q_OBJECT
public:
    explicit SystemMonitor(QObject *parent = nullptr);
    ~SystemMonitor() override;

    virtual int getSysCpu();
    virtual int getProcessCpu(qint64 processId);

    int timeInterval() const { return m_iTimeInterval; }
    int observeTime() const;
    int systemMaxLimit() const;
    int systemMinLimit() const;
    int systemMaxLimitPercent() const;
    int systemMinLimitPercent() const;
    int processMaxLimit() const;
    int processMinLimit() const;
    int processMaxLimitPercent() const;
    int processMinLimitPercent() const;
    qint64 processPId() const;

    void setTimeInterval(int ms) { m_iTimeInterval = ms; }
    void setObserveTime(int seconds);
    void setProcessPId(qint64 id);
    void setSystemMaxLimit(int v);
    void setSystemMinLimit(int v);
    void setProcessMaxLimit(int v);
    void setProcessMinLimit(int v);
    void setSystemMaxLimitPercent(int p);
    void setSystemMinLimitPercent(int p);
    void setProcessMaxLimitPercent(int p);
    void setProcessMinLimitPercent(int p);

    // The clock windows are measured with; the local date and time by default.
    void setClock(std::function<QDateTime()> clock);

    // Announces a slot_onThreadStart that is queued but has not run yet (the thread that runs
    // it is being started). A stop requested before it runs cancels it, so the queued start
    // can never undo that stop and keep the loop going.
    void prepareStart();

public slots:
    void slot_onThreadStart();
    void slot_onThreadFinished();

signals:
    void signal_systemCpuUpWarnning(int iCurrentCpuload);
    void signal_systemCpuDownWarnning(int iCurrentCpuload);
    void signal_processCpuUpWarnning(qint64 iProcessId, int iCurrentCpuload);
    void signal_processCpuDownWarnning(qint64 iProcessId, int iCurrentCpuload);

protected:
    int systemBeyondMaxLimitCount() const { return m_systemBeyond; }
    int systemLessMinLimitCount() const { return m_systemLess; }
    int systemNormalCount() const { return m_systemNormal; }
    int processBeyondMaxLimitCount() const { return m_processBeyond; }
    int processLessMinLimitCount() const { return m_processLess; }
    int processNormalCount() const { return m_processNormal; }
    void setSystemBeyondMaxLimitCount(int v) { m_systemBeyond = v; }
    void setSystemLessMinLimitCount(int v) { m_systemLess = v; }
    void setSystemNormalCount(int v) { m_systemNormal = v; }
    void setProcessBeyondMaxLimitCount(int v) { m_processBeyond = v; }
    void setProcessLessMinLimitCount(int v) { m_processLess = v; }
    void setProcessNormalCount(int v) { m_processNormal = v; }

private:
    qint64 m_iProcessId = 0;
    std::atomic<int> m_iTimeInterval{0}; // set from any thread, read by the loop
    std::atomic<bool> m_bRunning{false};
    // Announced starts whose slot has not run yet, and how many of them a stop has cancelled;
    // the running flag is set under this lock too, so a stop and a start never cross.
    QMutex m_startLock;
    int m_iPendingStarts = 0;
    int m_iCancelledStarts = 0;
    int m_iObserveTime = 0;
    int m_iSystemMaxLimit = 0;
    int m_iSystemMinLimit = 0;
    int m_iProcessMaxLimit = 0;
    int m_iProcessMinLimit = 0;
    int m_iSystemMaxLimitPercent = 0;
    int m_iSystemMinLimitPercent = 0;
    int m_iProcessMaxLimitPercent = 0;
    int m_iProcessMinLimitPercent = 0;
    int m_systemBeyond = 0, m_systemLess = 0, m_systemNormal = 0;
    int m_processBeyond = 0, m_processLess = 0, m_processNormal = 0;
    int m_iSampleCount = 0;
    QDateTime m_windowStart;
    mutable QMutex m_observeLock;
    mutable QMutex m_processIdLock;
    mutable QMutex m_limitsLock;
    bool m_bSystemUp = false, m_bSystemDown = false, m_bProcessUp = false, m_bProcessDown = false;
    std::function<QDateTime()> m_clock;
};

} // namespace ZQ

#pragma once

#include "lomadex_export.h"

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadChecker.h"

#include <QDateTime>
#include <QObject>

#include <atomic>
#include <functional>

namespace ZQ {

// CPU-load watchdog: a sampling loop (run on a thread of its own) classifies every sample of
// the system load and of one process's load as above the maximum, below the minimum or
// normal, and at the end of each observation window warns when the share of samples above
// the maximum (or below the minimum) exceeds the configured percentage. Counters accumulate
// over the monitor's whole life.
//
// Threads: the settings are set from any thread and guarded by the named locks below; the
// counters, the window and the flags belong to the thread running the loop (m_loopThread).
// The limits are copied when a window opens, so a window is judged by one set of limits and
// a setter called meanwhile takes effect from the next window.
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
    void setClock(std::function<QDateTime()> clock) ZQ_EXCLUDES(m_observeLock);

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
    // The loop's counters, for subclasses on the loop's thread.
    int systemBeyondMaxLimitCount() const
    {
        ZQ_RUN_ON(m_loopThread);
        return m_systemBeyond;
    }
    int systemLessMinLimitCount() const
    {
        ZQ_RUN_ON(m_loopThread);
        return m_systemLess;
    }
    int systemNormalCount() const
    {
        ZQ_RUN_ON(m_loopThread);
        return m_systemNormal;
    }
    int processBeyondMaxLimitCount() const
    {
        ZQ_RUN_ON(m_loopThread);
        return m_processBeyond;
    }
    int processLessMinLimitCount() const
    {
        ZQ_RUN_ON(m_loopThread);
        return m_processLess;
    }
    int processNormalCount() const
    {
        ZQ_RUN_ON(m_loopThread);
        return m_processNormal;
    }
    void setSystemBeyondMaxLimitCount(int v)
    {
        ZQ_RUN_ON(m_loopThread);
        m_systemBeyond = v;
    }
    void setSystemLessMinLimitCount(int v)
    {
        ZQ_RUN_ON(m_loopThread);
        m_systemLess = v;
    }
    void setSystemNormalCount(int v)
    {
        ZQ_RUN_ON(m_loopThread);
        m_systemNormal = v;
    }
    void setProcessBeyondMaxLimitCount(int v)
    {
        ZQ_RUN_ON(m_loopThread);
        m_processBeyond = v;
    }
    void setProcessLessMinLimitCount(int v)
    {
        ZQ_RUN_ON(m_loopThread);
        m_processLess = v;
    }
    void setProcessNormalCount(int v)
    {
        ZQ_RUN_ON(m_loopThread);
        m_processNormal = v;
    }

private:
    struct Limits
    {
        int systemMax = 0, systemMin = 0, processMax = 0, processMin = 0;
        int systemMaxPercent = 0, systemMinPercent = 0;
        int processMaxPercent = 0, processMinPercent = 0;
    };
    void runLoop(std::function<QDateTime()> clock) ZQ_EXCLUDES(m_limitsLock);

    std::atomic<int> m_iTimeInterval{0}; // set from any thread, read by the loop
    std::atomic<bool> m_bRunning{false};
    // Announced starts whose slot has not run yet, and how many of them a stop has cancelled;
    // the running flag is set under this lock too, so a stop and a start never cross.
    Zq::RMutex m_startLock;
    int m_iPendingStarts ZQ_GUARDED_BY(m_startLock) = 0;
    int m_iCancelledStarts ZQ_GUARDED_BY(m_startLock) = 0;
    mutable Zq::RMutex m_observeLock;
    int m_iObserveTime ZQ_GUARDED_BY(m_observeLock) = 0;
    std::function<QDateTime()> m_clock ZQ_GUARDED_BY(m_observeLock);
    mutable Zq::RMutex m_processIdLock;
    qint64 m_iProcessId ZQ_GUARDED_BY(m_processIdLock) = 0;
    mutable Zq::RMutex m_limitsLock;
    Limits m_limits ZQ_GUARDED_BY(m_limitsLock);
    // The thread that runs the loop (the first to ask; each start re-attaches it).
    Zq::RThreadChecker m_loopThread;
    int m_systemBeyond ZQ_GUARDED_BY(m_loopThread) = 0;
    int m_systemLess ZQ_GUARDED_BY(m_loopThread) = 0;
    int m_systemNormal ZQ_GUARDED_BY(m_loopThread) = 0;
    int m_processBeyond ZQ_GUARDED_BY(m_loopThread) = 0;
    int m_processLess ZQ_GUARDED_BY(m_loopThread) = 0;
    int m_processNormal ZQ_GUARDED_BY(m_loopThread) = 0;
    int m_iSampleCount ZQ_GUARDED_BY(m_loopThread) = 0;
    QDateTime m_windowStart ZQ_GUARDED_BY(m_loopThread);
    Limits m_windowLimits ZQ_GUARDED_BY(m_loopThread);
    bool m_bSystemUp ZQ_GUARDED_BY(m_loopThread) = false;
    bool m_bSystemDown ZQ_GUARDED_BY(m_loopThread) = false;
    bool m_bProcessUp ZQ_GUARDED_BY(m_loopThread) = false;
    bool m_bProcessDown ZQ_GUARDED_BY(m_loopThread) = false;
};

} // namespace ZQ

#pragma once

#include "lomadex_export.h"
#include "platform/corelib/RThreadChecker.h"

#include <QObject>
#include <QThread>

namespace ZQ {

class WindowsSystemMonitor;

// Owns the CPU monitor and the thread it samples on, and re-emits its warnings on the thread
// that owns the manager.
class LOMADEX_EXPORT SystemMonitorManager : public QObject
{
    Q_OBJECT
public:
    explicit SystemMonitorManager(QObject *parent = nullptr);
    ~SystemMonitorManager() override;

    void startSystemMonitor();
    void stopSystemMonitor();
    void setTimeInterval(int ms, bool start);
    bool isRunning() const { return m_thread.isRunning(); }

    int timeInterval() const;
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
    // How long one process measurement lasts (1000 ms by default).
    void setSampleTime(int ms);

signals:
    void signal_systemCpuUpWarnning(int iCurrentCpuload);
    void signal_systemCpuDownWarnning(int iCurrentCpuload);
    void signal_processCpuUpWarnning(qint64 iProcessId, int iCurrentCpuload);
    void signal_processCpuDownWarnning(qint64 iProcessId, int iCurrentCpuload);

private:
    void startThread();

    QThread m_thread;
    // Made with the manager and deleted with it; its settings lock themselves.
    WindowsSystemMonitor *const m_pMonitor;
    // The manager is driven from the thread that owns it.
    Zq::RThreadChecker m_ownerThread;
    bool m_bStart ZQ_GUARDED_BY(m_ownerThread) = false;
};

} // namespace ZQ

#pragma once

#include "foundation/monitors/SystemMonitor.h"

#include "platform/corelib/RMutex.h"

#include <atomic>

namespace ZQ {

// Measures one process's CPU load from its user and system times (/proc here): the share of
// one second, spread over the logical processors, rounded up. The system-wide load is not
// measured and reads 0.
class LOMADEX_EXPORT WindowsSystemMonitor : public SystemMonitor
{
    Q_OBJECT
public:
    WindowsSystemMonitor();
    ~WindowsSystemMonitor() override;

    int getProcessCpu(qint64 processId) override;

    // How long one measurement watches the process (1000 ms by default).
    void setSampleTime(int ms) { m_sampleMs = ms; }

    // The process's user plus system time in milliseconds, or -1 when it cannot be read.
    static qint64 processTimeMs(qint64 processId);

protected:
    float GetProcessCpuPercent(qint64 processId, int ms);

private:
    // One measurement at a time, whichever thread asks.
    Zq::RMutex m_measureLock;
    Zq::RMutex m_reserved;
    std::atomic<int> m_sampleMs{1000}; // set from any thread, read by the loop
};

} // namespace ZQ

#pragma once

#include "corvend_export.h"
#include "platform/corelib/RClock.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RStopSignal.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/meeting/videomode/RMonitorStragegys.h"
#include "rtcbusiness/meeting/videomode/RRtcMonitorThreshold.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace Zq {
class RSysInfoBroker;
class RSysInfoBrokerFactory;
class RThreadWrapper;
} // namespace Zq

namespace Zq::RRtc {

class RRtcMasterControl;

// The quality monitor: while the local terminal is in a meeting it samples
// the processor's and the application's load once per cycle and, when the
// mean stays at or above a maximum threshold for longer than its persistence
// time, asks its strategies for one step down; below both minimum
// thresholds for longer than theirs, for one step up. It runs on its own
// thread ("RMonitorThread") once started; the configuration is read once, at
// construction.
//
// Threads: start, stop, setRunning, isRunning and sign from any thread; the
// cycle runs on the monitor's thread, or on the caller of cycle() while the
// thread is not started. The cycle's state (mean, durations, current
// strategy, the last record) is guarded by m_cycleLock; the configuration is
// const; m_controlLock serialises starting and stopping the thread.
class CORVEND_EXPORT RMonitorThread
{
public:
    // The record of one cycle.
    struct RLogData
    {
        double cpuload = 0;
        double appload = 0;
        bool reduce = false;
        bool increase = false;
        // priority x 30 + value + 70 of the strategy that acted, 190 when none
        // could, -1 when no step was attempted.
        std::int32_t level = -1;
    };

    // The cycle length used when none is configured.
    static constexpr std::uint32_t kDefaultCycleMs = 1000;

    // The clock paces the cycles (and a test moves it); `rates` and `layers`
    // are the video path and the engine as the strategies reach them (null:
    // none there).
    explicit RMonitorThread(RRtcMasterControl *ctrl, Zq::RClock &clock = Zq::RClock::system(),
                            RMonitorFrameRates *rates = nullptr,
                            RMonitorEncodeLayers *layers = nullptr);
    RMonitorThread(const RMonitorThread &) = delete;
    RMonitorThread &operator=(const RMonitorThread &) = delete;
    virtual ~RMonitorThread();

    virtual std::string sign() const { return "rmonitorthread"; }

    // -1 when the monitor is not enabled; otherwise the thread runs, 0.
    int start();
    // Ends the cycles and waits for the thread, holding no lock another
    // caller waits on; 0.
    int stop();
    void setRunning(bool running) { m_running.store(running); }
    bool isRunning() const { return m_running.load(); }

    bool enabled() const { return m_config.enabled; }
    bool log_enabled() const { return m_config.logEnabled; }
    bool isOutputFile() const { return m_config.outputFile; }
    RRtcMonitorThresholdRange thresholdRange() const { return m_config.range; }
    // The configured cycle length, or kDefaultCycleMs when none is.
    std::uint32_t cycleMs() const { return m_cycleMs; }
    std::string filePath() const { return m_filePath; }

    // One cycle's work, without its pause: in a meeting a sample, the
    // decision and its step. Its record.
    RLogData cycle();
    RLogData lastCycle() const;
    std::uint64_t cycles() const;
    RRtcMonitorThreshold average() const;
    std::size_t windowSize() const;
    // The strategy that acted last (empty when none is current).
    std::string currentStragegy() const;

private:
    struct Config
    {
        bool enabled = false;
        bool logEnabled = false;
        bool outputFile = false;
        RRtcMonitorThresholdRange range;
    };
    static Config readConfig(RRtcMasterControl *ctrl);
    static bool threadProc(void *monitor);
    // One cycle and its pause; false once the monitor is to end.
    bool process();
    void data_collection() ZQ_REQUIRES(m_cycleLock);
    void monitor_strategy() ZQ_REQUIRES(m_cycleLock);
    bool strategy_process(RRtcMonitorStragegy::eFlag flag) ZQ_REQUIRES(m_cycleLock);
    // One step in the direction and its level code; `text` logs the step.
    void takeStep(RRtcMonitorStragegy::eFlag flag, const char *text) ZQ_REQUIRES(m_cycleLock);
    void writeLog(std::FILE *file, const RLogData &data) ZQ_REQUIRES(m_cycleLock);

    RRtcMasterControl *const m_ctrl;
    Zq::RClock &m_clock;
    const Config m_config;
    const std::uint32_t m_cycleMs;
    const std::string m_filePath;
    std::atomic<bool> m_running{false};
    Zq::RStopSignal m_stop;

    Zq::RMutex m_controlLock;
    std::unique_ptr<Zq::RThreadWrapper> m_thread ZQ_GUARDED_BY(m_controlLock);

    mutable Zq::RMutex m_cycleLock;
    std::unique_ptr<RRtcMonitorContext> m_context ZQ_GUARDED_BY(m_cycleLock);
    RRtcMonitorStragegy *m_stragegy ZQ_GUARDED_BY(m_cycleLock) = nullptr;
    RMonitorAverage m_average ZQ_GUARDED_BY(m_cycleLock);
    std::uint32_t m_highLevelDuration ZQ_GUARDED_BY(m_cycleLock) = 0;
    std::uint32_t m_lowLevelDuration ZQ_GUARDED_BY(m_cycleLock) = 0;
    Zq::RSysInfoBrokerFactory *m_sysInfoFactory ZQ_GUARDED_BY(m_cycleLock) = nullptr;
    Zq::RSysInfoBroker *m_sysInfo ZQ_GUARDED_BY(m_cycleLock) = nullptr;
    std::FILE *m_file ZQ_GUARDED_BY(m_cycleLock) = nullptr;
    RLogData m_logData ZQ_GUARDED_BY(m_cycleLock);
    std::uint64_t m_cycles ZQ_GUARDED_BY(m_cycleLock) = 0;
};

} // namespace Zq::RRtc

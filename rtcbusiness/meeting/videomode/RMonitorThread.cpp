/*
 * Paces the quality monitor and decides when to step. Each pass of the thread runs process, which
 * calls cycle and then sleeps for the rest of the cycle length. In a meeting, cycle takes a load
 * sample into the running mean, lets monitor_strategy time how long that mean stays high or low,
 * and, once it has lasted long enough, has takeStep ask the strategies for one step. All of this
 * happens under m_cycleLock, which the accessors share, while m_controlLock covers the thread
 * object. The thread has to end before the rest is torn down, so the destructor stops it first.
 */
#include "rtcbusiness/meeting/videomode/RMonitorThread.h"

#include "brokers/RBrokerSetting.h"
#include "brokers/RSysInfoBroker.h"
#include "brokers/RSysInfoBrokerFactory.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RThreadWrapper.h"
#include "rtcbusiness/meeting/videomode/RMonitorConfigKeys.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <filesystem>
#include <limits>

namespace Zq::RRtc {

namespace K = RMonitorKeys;

namespace {

// Durations add up without wrapping round to small values.
std::uint32_t addSaturated(std::uint32_t a, std::uint32_t b)
{
    // The sum is formed in 64 bits, where two 32-bit values cannot overflow: 4294967000 + 1000
    // gives 4294968000, which is cut to 4294967295. A wrapped duration would look short and hold
    // back a step that is due.
    const std::uint64_t sum = static_cast<std::uint64_t>(a) + b;
    return sum > std::numeric_limits<std::uint32_t>::max()
               ? std::numeric_limits<std::uint32_t>::max()
               : static_cast<std::uint32_t>(sum);
}

// For example, priority 1 with value 15 gives 30 + 15 + 70 = 115, and the 4 and 0 used when no
// strategy acts give 190.
std::int32_t levelCode(std::uint32_t priority, std::int32_t value)
{
    return static_cast<std::int32_t>(priority) * 30 + value + 70;
}

} // namespace

// Static because it runs in the constructor's initialiser list, before the object is complete.
RMonitorThread::Config RMonitorThread::readConfig(RRtcMasterControl *ctrl)
{
    const RRtcConfigModule module = monitorConfigModule(ctrl);
    Config c;
    bool error = false;
    c.outputFile = module.findProp(K::kOutputFile).toBool(&error);
    c.enabled = module.findProp(K::kEnabled).toBool(&error);
    c.logEnabled = module.findProp(K::kLogEnabled).toBool(&error);
    const RRtcConfigModule t = module.findModule(K::kThresholdModule);
    RRtcMonitorThreshold max;
    max.setCpuload(t.findProp(K::kMaxCpuload).toReal());
    max.setAppload(t.findProp(K::kMaxAppload).toReal());
    max.duration = t.findProp(K::kMaxDuration).toUInt();
    RRtcMonitorThreshold min;
    min.setCpuload(t.findProp(K::kMinCpuload).toReal());
    min.setAppload(t.findProp(K::kMinAppload).toReal());
    min.duration = t.findProp(K::kMinDuration).toUInt();
    c.range.setMaxValue(max);
    c.range.setMinValue(min);
    c.range.setDuration(t.findProp(K::kDuration).toUInt());
    return c;
}

// m_cycleMs and m_filePath are computed from m_config, so m_config must stay declared ahead of
// them in the class. The strategies go into the context, which owns them; m_stragegy only points
// at one of them.
RMonitorThread::RMonitorThread(RRtcMasterControl *ctrl, Zq::RClock &clock,
                               RMonitorFrameRates *rates, RMonitorEncodeLayers *layers)
    : m_ctrl(ctrl)
    , m_clock(clock)
    , m_config(readConfig(ctrl))
    // Without a configured length the cycles would follow each other without
    // a pause and the averaging window would never fill.
    , m_cycleMs(m_config.range.duration() != 0 ? m_config.range.duration() : kDefaultCycleMs)
    , m_filePath(m_config.outputFile
                     ? (std::filesystem::path(Zq::RApp::appDir()) / "logs" / "app" / "monitor.txt")
                           .string()
                     : std::string())
{
    Zq::RMutexLocker hold(m_cycleLock);
    m_context = std::make_unique<RRtcMonitorContext>();
    m_context->push_back(std::make_unique<RVideoInputFpsStragegy>(ctrl, rates));
    m_context->push_back(std::make_unique<REncodelayerStragegy>(ctrl, layers));
    m_context->push_back(std::make_unique<RReceiveStragegy>(ctrl));
    {
        // The thread is only created here and gets its Start call in start(). Until then m_running
        // is false, and process would return at once.
        Zq::RMutexLocker control(m_controlLock);
        m_thread.reset(Zq::RThreadWrapper::CreateThread(&RMonitorThread::threadProc, this, 5,
                                                        "RMonitorThread"));
    }
    if (m_config.outputFile) {
        // Opening with "w" empties the file of an earlier monitor. If it fails, m_file stays null
        // and the cycles run without writing records.
        m_file = std::fopen(m_filePath.c_str(), "w");
        if (!m_file)
            rtraceLog(3, "cannot open {0} file!", m_filePath);
    }
}

RMonitorThread::~RMonitorThread()
{
    // The thread works on this object through a raw pointer, so it must be finished before any
    // member is released.
    stop();
    {
        Zq::RMutexLocker control(m_controlLock);
        m_thread.reset();
    }
    Zq::RMutexLocker hold(m_cycleLock);
    // Cleared before the context goes, since the strategy it points to is destroyed with it.
    m_stragegy = nullptr;
    m_context.reset();
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    // The load reader goes back to the factory that created it, which is why data_collection keeps
    // both pointers.
    if (m_sysInfo && m_sysInfoFactory)
        m_sysInfoFactory->destroySysInfo(m_sysInfo);
    m_sysInfo = nullptr;
}

int RMonitorThread::start()
{
    Zq::RMutexLocker control(m_controlLock);
    if (!m_config.enabled)
        return -1;
    if (m_thread) {
        // Both are set before Start: a stop request left from an earlier stop() would cut the
        // pauses short, and with m_running still false the first process call would end the
        // thread.
        m_stop.reset();
        m_running.store(true);
        m_thread->Start();
    }
    return 0;
}

int RMonitorThread::stop()
{
    Zq::RMutexLocker control(m_controlLock);
    // Cleared before the pause is interrupted; in the other order the woken thread could still
    // read true and begin another cycle.
    m_running.store(false);
    // Cuts the pause short; the current cycle ends and the thread with it.
    m_stop.request();
    if (m_thread)
        m_thread->Stop();
    return 0;
}

bool RMonitorThread::threadProc(void *monitor)
{
    return static_cast<RMonitorThread *>(monitor)->process();
}

bool RMonitorThread::process()
{
    if (!m_running.load())
        return false;
    const std::int64_t started = m_clock.nowMs();
    cycle();
    // Only the rest of the cycle is slept: 1000 ms less 120 ms of work leaves 880. The arithmetic
    // is signed, so a cycle that overruns gives a negative number and no pause. The sleep is
    // outside m_cycleLock, so readers never wait for it.
    const std::int64_t remaining =
        static_cast<std::int64_t>(m_cycleMs) - (m_clock.nowMs() - started);
    if (remaining > 0)
        m_clock.sleepMs(remaining, m_stop);
    return m_running.load();
}

RMonitorThread::RLogData RMonitorThread::cycle()
{
    Zq::RMutexLocker hold(m_cycleLock);
    ++m_cycles;
    // Outside a meeting only the counter moves; the record, the mean and both durations keep their
    // last values.
    if (!monitorInMeeting(m_ctrl))
        return m_logData;
    // A fresh record has level -1 and no flags, so a step from the previous cycle is not reported
    // again. Sampling comes before the decision so that the decision sees this cycle's load.
    m_logData = RLogData();
    data_collection();
    monitor_strategy();
    m_logData.cpuload = m_average.mean().cpuload();
    m_logData.appload = m_average.mean().appload();
    if (m_file)
        writeLog(m_file, m_logData);
    return m_logData;
}

void RMonitorThread::data_collection()
{
    // The load reader is obtained in the first cycle that needs it and kept. While the broker or
    // the reader is missing, each cycle in a meeting tries again and adds no sample.
    if (!m_sysInfo) {
        const Zq::RBrokerSetting setting = m_ctrl ? m_ctrl->setting() : Zq::RBrokerSetting();
        auto *factory = dynamic_cast<Zq::RSysInfoBrokerFactory *>(
            setting.getBroker(Zq::RSysInfoBrokerFactory::getClassNameStatic()));
        if (!factory)
            return;
        m_sysInfoFactory = factory;
        m_sysInfo = factory->createSysInfo("_Total");
        if (!m_sysInfo)
            return;
    }
    RRtcMonitorThreshold sample;
    m_sysInfo->r_processorAndAppLoadInfo(sample.processorLoad, sample.appLoad);
    m_average.add(sample, m_cycleMs, m_config.range.maxValue().duration);
}

// One load at its maximum is enough to count as high, but both must be under their minimum to
// count as low. A mean in between resets both durations, so only an unbroken run leads to a step.
void RMonitorThread::monitor_strategy()
{
    const RRtcMonitorThreshold &mean = m_average.mean();
    const RRtcMonitorThreshold max = m_config.range.maxValue();
    const RRtcMonitorThreshold min = m_config.range.minValue();
    if (mean.appload() >= max.appload() || mean.cpuload() >= max.cpuload())
        m_highLevelDuration = addSaturated(m_highLevelDuration, m_cycleMs);
    else
        m_highLevelDuration = 0;
    if (min.appload() > mean.appload() && min.cpuload() > mean.cpuload())
        m_lowLevelDuration = addSaturated(m_lowLevelDuration, m_cycleMs);
    else
        m_lowLevelDuration = 0;
    if (m_config.logEnabled)
        rtraceLog(2,
                  "RMonitorThread::monitor_strategy()----_high_level_duration--- {0}, "
                  "_low_level_duration----{1}, max duration====={2}, min duration===={3}",
                  m_highLevelDuration, m_lowLevelDuration, max.duration, min.duration);

    // The run must be longer than the limit, not equal to it: with 1000 ms cycles and a limit of
    // 5000 the step comes in the sixth cycle. The duration then restarts even if no strategy could
    // act, which spaces the attempts.
    if (m_highLevelDuration > max.duration) {
        m_logData.reduce = true;
        takeStep(RRtcMonitorStragegy::eReduce, "rmonitorthread reduce-- {0} ,{1} ");
        m_highLevelDuration = 0;
    }
    if (m_lowLevelDuration > min.duration) {
        m_logData.increase = true;
        takeStep(RRtcMonitorStragegy::eIncrease, "rmonitorthread increase-- {0} ,{1} ");
        m_lowLevelDuration = 0;
    }
}

void RMonitorThread::takeStep(RRtcMonitorStragegy::eFlag flag, const char *text)
{
    if (strategy_process(flag)) {
        // m_stragegy cannot be null here, because strategy_process returns true only right after
        // exec succeeded on it.
        m_logData.level = levelCode(m_stragegy->priority(), m_stragegy->value());
        if (m_config.logEnabled)
            rtraceLog(2, text, m_stragegy->name(), m_stragegy->value());
    } else {
        // No strategy could act.
        m_logData.level = levelCode(4, 0);
    }
}

// The strategy that acted stays current, so the next step in either direction starts with it and
// without a reset. When it cannot act, the next ones are reset and tried in turn. Once they run
// out m_stragegy is null, and the following call begins again with the first.
bool RMonitorThread::strategy_process(RRtcMonitorStragegy::eFlag flag)
{
    if (!m_context)
        return false;
    if (!m_stragegy) {
        m_stragegy = m_context->firstStragegy(flag);
        if (m_stragegy)
            m_stragegy->reset(flag);
    }
    while (m_stragegy) {
        if (m_stragegy->exec(flag))
            return true;
        m_stragegy = m_context->nextStragegy(m_stragegy, flag);
        if (m_stragegy)
            m_stragegy->reset(flag);
    }
    return false;
}

void RMonitorThread::writeLog(std::FILE *file, const RLogData &data)
{
    std::fprintf(file, "cpuload:%.2f appload:%.2f reduce:%d increase:%d level:%d\n", data.cpuload,
                 data.appload, data.reduce ? 1 : 0, data.increase ? 1 : 0, data.level);
    // Flushed per record, so the file can be followed while the monitor runs and buffered lines
    // are not lost if the process dies.
    std::fflush(file);
}

RMonitorThread::RLogData RMonitorThread::lastCycle() const
{
    Zq::RMutexLocker hold(m_cycleLock);
    return m_logData;
}

std::uint64_t RMonitorThread::cycles() const
{
    Zq::RMutexLocker hold(m_cycleLock);
    return m_cycles;
}

// Returns a copy, as the next cycle changes the mean once the lock is released.
RRtcMonitorThreshold RMonitorThread::average() const
{
    Zq::RMutexLocker hold(m_cycleLock);
    return m_average.mean();
}

std::size_t RMonitorThread::windowSize() const
{
    Zq::RMutexLocker hold(m_cycleLock);
    return m_average.size();
}

// Empty before the first step, and again after an attempt in which every strategy tried had
// failed.
std::string RMonitorThread::currentStragegy() const
{
    Zq::RMutexLocker hold(m_cycleLock);
    return m_stragegy ? m_stragegy->name() : std::string();
}

} // namespace Zq::RRtc

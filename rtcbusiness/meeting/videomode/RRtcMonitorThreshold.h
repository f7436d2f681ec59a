#pragma once

#include "brokers/RAppProcessCounters.h"
#include "brokers/RProcessorCounters.h"
#include "corvend_export.h"

#include <cstddef>
#include <cstdint>
#include <deque>

namespace Zq::RRtc {

// A load sample, a sliding mean or a threshold of the quality monitor: the
// processor's and the application's load records as the system-information
// broker fills them, and a duration (a sample's and the mean's cycle length,
// a threshold's persistence time). The arithmetic touches only the two loads
// the monitor reads: the total processor load and the application's load.
struct CORVEND_EXPORT RRtcMonitorThreshold
{
    Zq::RProcessorCounters processorLoad;
    Zq::RAppProcessCounters appLoad;
    std::uint32_t duration = 0;

    double cpuload() const { return processorLoad.percentProcessorUtility; }
    void setCpuload(double load) { processorLoad.percentProcessorUtility = load; }
    double appload() const { return appLoad.percentProcessorTime; }
    void setAppload(double load) { appLoad.percentProcessorTime = load; }

    RRtcMonitorThreshold &operator*=(double factor);
    RRtcMonitorThreshold &operator+=(const RRtcMonitorThreshold &other);
    RRtcMonitorThreshold &operator-=(const RRtcMonitorThreshold &other);
};

// The monitor's cycle length (ms) and its minimum and maximum thresholds;
// all zero when new.
class CORVEND_EXPORT RRtcMonitorThresholdRange
{
public:
    std::uint32_t duration() const { return m_duration; }
    void setDuration(std::uint32_t ms) { m_duration = ms; }
    RRtcMonitorThreshold minValue() const { return m_min; }
    void setMinValue(const RRtcMonitorThreshold &value) { m_min = value; }
    RRtcMonitorThreshold maxValue() const { return m_max; }
    void setMaxValue(const RRtcMonitorThreshold &value) { m_max = value; }

private:
    std::uint32_t m_duration = 0;
    RRtcMonitorThreshold m_min;
    RRtcMonitorThreshold m_max;
};

// The sliding mean over the samples of the averaging window (the maximum
// threshold's duration), kept as running sums: each new sample is added and
// at most one old one leaves. `cycleMs` is the length one sample stands for.
// The window never holds more than kMaxSamples samples, whatever the
// durations say.
class CORVEND_EXPORT RMonitorAverage
{
public:
    static constexpr std::size_t kMaxSamples = 3600;

    void add(RRtcMonitorThreshold sample, std::uint32_t cycleMs, std::uint32_t windowMs);
    const RRtcMonitorThreshold &mean() const { return m_mean; }
    std::size_t size() const { return m_history.size(); }

private:
    RRtcMonitorThreshold m_mean;
    std::deque<RRtcMonitorThreshold> m_history;
};

// The monitor's averaging on its own, over a range given to it.
class CORVEND_EXPORT RMonitorDataCollection
{
public:
    void setRange(const RRtcMonitorThresholdRange &range) { m_range = range; }
    RRtcMonitorThresholdRange range() const { return m_range; }
    void update_data(const RRtcMonitorThreshold &sample);
    RRtcMonitorThreshold average() const { return m_average.mean(); }
    std::size_t size() const { return m_average.size(); }

private:
    RRtcMonitorThresholdRange m_range;
    RMonitorAverage m_average;
};

} // namespace Zq::RRtc

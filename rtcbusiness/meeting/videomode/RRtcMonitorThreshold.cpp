/*
 * Averages load samples over a sliding window, whose cycle length and span the collection takes
 * from its range. The mean is scaled back to a sum, the oldest sample may leave, the new one
 * enters, and the sum is divided again.
 */
#include "rtcbusiness/meeting/videomode/RRtcMonitorThreshold.h"

namespace Zq::RRtc {

RRtcMonitorThreshold &RRtcMonitorThreshold::operator*=(double factor)
{
    setCpuload(cpuload() * factor);
    setAppload(appload() * factor);
    return *this;
}

RRtcMonitorThreshold &RRtcMonitorThreshold::operator+=(const RRtcMonitorThreshold &other)
{
    setCpuload(cpuload() + other.cpuload());
    setAppload(appload() + other.appload());
    return *this;
}

RRtcMonitorThreshold &RRtcMonitorThreshold::operator-=(const RRtcMonitorThreshold &other)
{
    setCpuload(cpuload() - other.cpuload());
    setAppload(appload() - other.appload());
    return *this;
}

void RMonitorAverage::add(RRtcMonitorThreshold sample, std::uint32_t cycleMs,
                          std::uint32_t windowMs)
{
    sample.duration += cycleMs;
    if (m_history.empty()) {
        m_mean = sample;
        m_history.push_back(sample);
    } else {
        // With cycleMs 1000 and windowMs 3000, three samples do not exceed the window, so a fourth
        // is kept; after that one leaves for each that arrives.
        const std::size_t n = m_history.size();
        m_mean *= static_cast<double>(n);
        // The window is full when its samples span more than the averaging
        // time, or hold as many as it may keep.
        if (static_cast<std::uint64_t>(n) * cycleMs > windowMs || n >= kMaxSamples) {
            m_mean -= m_history.front();
            m_history.pop_front();
        }
        m_mean += sample;
        m_history.push_back(sample);
        m_mean *= 1.0 / static_cast<double>(m_history.size());
    }
    // The operators leave duration alone, so the mean takes it from the newest sample.
    m_mean.duration = sample.duration;
}

void RMonitorDataCollection::update_data(const RRtcMonitorThreshold &sample)
{
    m_average.add(sample, m_range.duration(), m_range.maxValue().duration);
}

} // namespace Zq::RRtc

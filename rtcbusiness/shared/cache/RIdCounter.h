#pragma once

#include "rtcshared_export.h"

#include <atomic>
#include <cstdint>

namespace Zq::RRtc {

// A counter that hands out the ids first..last in turn, starting again at
// first after last. Safe to draw from on any thread: no two concurrent draws
// get the same value.
class RTCSHARED_EXPORT RIdCounter
{
public:
    // The process-wide ranges. Online item ids and offline item ids never
    // meet: an id above kOnlineLast always names an offline terminal.
    static constexpr uint32_t kOnlineFirst = 1;
    static constexpr uint32_t kOnlineLast = 50000;
    static constexpr uint32_t kOfflineFirst = 50001;
    static constexpr uint32_t kOfflineLast = 2147483647;
    static constexpr uint32_t kAudienceFirst = 1;
    static constexpr uint32_t kAudienceLast = 2147483647;

    RIdCounter(uint32_t first, uint32_t last);
    RIdCounter(const RIdCounter &) = delete;
    RIdCounter &operator=(const RIdCounter &) = delete;

    uint32_t next();
    // The next draw answers value + 1 (or first when value is last).
    void setLast(uint32_t value) { m_last.store(value); }

    static RIdCounter &onlineItems();
    static RIdCounter &offlineItems();
    static RIdCounter &audiences();

private:
    const uint32_t m_first;
    const uint32_t m_lastValue;
    std::atomic<uint32_t> m_last;
};

} // namespace Zq::RRtc

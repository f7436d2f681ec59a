/*
 * Hands out ids from a range by compare-and-exchange, with one shared counter for each named
 * range, made on first use.
 */
#include "rtcbusiness/shared/cache/RIdCounter.h"

namespace Zq::RRtc {

RIdCounter::RIdCounter(uint32_t first, uint32_t last)
    : m_first(first)
    , m_lastValue(last)
    , m_last(first - 1)
{}

uint32_t RIdCounter::next()
{
    uint32_t current = m_last.load();
    uint32_t value;
    do {
        // A failed exchange reloads current, so value is worked out again; for 1 to 50000, both 0
        // and 50000 give 1.
        value = (current >= m_lastValue || current < m_first - 1) ? m_first : current + 1;
    } while (!m_last.compare_exchange_weak(current, value));
    return value;
}

RIdCounter &RIdCounter::onlineItems()
{
    static RIdCounter counter(kOnlineFirst, kOnlineLast);
    return counter;
}

RIdCounter &RIdCounter::offlineItems()
{
    static RIdCounter counter(kOfflineFirst, kOfflineLast);
    return counter;
}

RIdCounter &RIdCounter::audiences()
{
    static RIdCounter counter(kAudienceFirst, kAudienceLast);
    return counter;
}

} // namespace Zq::RRtc

#include "platform/corelib/RManualClock.h"

#include "platform/corelib/RStopSignal.h"

#include <algorithm>

namespace Zq {

RManualClock::RManualClock(std::int64_t startMs)
    : m_now(startMs)
{}

std::int64_t RManualClock::nowMs() const
{
    return m_now.load();
}

bool RManualClock::sleepMs(std::int64_t ms, RStopSignal &stop)
{
    const std::int64_t until = m_now.load() + std::max<std::int64_t>(ms, 0);
    {
        RMutexLocker guard(m_lock);
        m_sleeping.push_back(&stop);
        m_requested.push_back(ms);
        m_sleepersChanged.notify_all();
    }
    bool stopped = false;
    {
        // advance() takes the clock's lock, then each sleeper's; a sleeper
        // never holds both, and reads the time without the clock's lock.
        RUniqueLock lock(stop.m_lock);
        lock.wait(stop.m_changed, [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
            return stop.m_requested || m_now.load() >= until;
        });
        stopped = stop.m_requested;
    }
    RMutexLocker guard(m_lock);
    m_sleeping.erase(std::find(m_sleeping.begin(), m_sleeping.end(), &stop));
    m_sleepersChanged.notify_all();
    return !stopped;
}

void RManualClock::advance(std::int64_t ms)
{
    RMutexLocker guard(m_lock);
    m_now.fetch_add(std::max<std::int64_t>(ms, 0));
    for (RStopSignal *signal : m_sleeping) {
        RMutexLocker wake(signal->m_lock);
        signal->m_changed.notify_all();
    }
}

void RManualClock::waitForSleepers(int count)
{
    RUniqueLock lock(m_lock);
    lock.wait(m_sleepersChanged, [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
        return static_cast<int>(m_sleeping.size()) >= count;
    });
}

int RManualClock::sleepers() const
{
    RMutexLocker guard(m_lock);
    return static_cast<int>(m_sleeping.size());
}

std::list<std::int64_t> RManualClock::requestedSleeps() const
{
    RMutexLocker guard(m_lock);
    return m_requested;
}

} // namespace Zq

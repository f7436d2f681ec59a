/*
 * Runs a repeating or single-shot timer on one thread of its own, which waits for a deadline and
 * then calls a copy of the callback list without holding a lock. m_lock guards the settings, flags
 * and list, while m_threadLock guards starting and joining the thread and is taken before m_lock
 * when both are needed. The loop needs m_lock to finish, so a join may hold m_threadLock but not
 * m_lock.
 */
#include "rtcbusiness/shared/hub/RTimerCustom.h"

#include "brokers/RTimerBrokerCallback.h"

#include <algorithm>
#include <vector>

namespace Zq {
namespace RRtc {

RTimerCustom::RTimerCustom() = default;

RTimerCustom::~RTimerCustom()
{
    r_stop();
    // After a single shot ended by itself r_stop returns early, yet the finished thread is still
    // joinable and must be joined before it is destroyed.
    RMutexLocker hold(m_threadLock);
    if (m_thread.joinable()) {
        if (m_thread.get_id() == std::this_thread::get_id())
            m_thread.detach(); // destroyed from its own callback, against the rule
        else
            m_thread.join();
    }
}

// Call with m_lock held. Until run stores its id, m_threadId is the default id, which equals that
// of no running thread.
bool RTimerCustom::onTimerThread() const
{
    return m_running && m_threadId == std::this_thread::get_id();
}

bool RTimerCustom::isRegistered(RTimerBrokerCallback *callback) const
{
    return std::find(m_callbacks.begin(), m_callbacks.end(), callback) != m_callbacks.end();
}

void RTimerCustom::addCallback(RTimerBrokerCallback *callback)
{
    if (!callback)
        return;
    RMutexLocker hold(m_lock);
    if (!isRegistered(callback))
        m_callbacks.push_back(callback);
}

void RTimerCustom::removeCallback(RTimerBrokerCallback *callback)
{
    RUniqueLock hold(m_lock);
    auto it = std::find(m_callbacks.begin(), m_callbacks.end(), callback);
    if (it != m_callbacks.end())
        m_callbacks.erase(it);
    // Waits for the whole round under way, so the callback may be destroyed once this returns. The
    // timer's own thread skips the wait, since it would wait for itself. Other callers must not
    // hold a lock that a callback needs, or neither side gets on.
    if (!onTimerThread())
        hold.wait(m_idle, [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_dispatching == 0; });
}

int RTimerCustom::r_interval()
{
    RMutexLocker hold(m_lock);
    return m_interval;
}

bool RTimerCustom::r_isActive()
{
    RMutexLocker hold(m_lock);
    return m_running && !m_stop;
}

bool RTimerCustom::r_isSingleShot()
{
    RMutexLocker hold(m_lock);
    return m_singleShot;
}

int RTimerCustom::r_remainingTime()
{
    RMutexLocker hold(m_lock);
    // Gives -1 when inactive and 0 when the deadline has passed, as while callbacks run; fractions
    // are cut, so 1.9 ms reads as 1.
    if (!m_running || m_stop)
        return -1;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        m_deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

void RTimerCustom::r_setInterval(int msec)
{
    RMutexLocker hold(m_lock);
    // A wait under way keeps its deadline; the new value counts from the next round.
    m_interval = msec;
}

void RTimerCustom::r_setSingleShot(bool singleShot)
{
    RMutexLocker hold(m_lock);
    m_singleShot = singleShot;
}

void RTimerCustom::r_setTimerType(int timerType)
{
    RMutexLocker hold(m_lock);
    m_timerType = timerType;
}

int RTimerCustom::r_timerId()
{
    return 1;
}

int RTimerCustom::r_timerType()
{
    RMutexLocker hold(m_lock);
    return m_timerType;
}

void RTimerCustom::r_start()
{
    {
        RMutexLocker hold(m_lock);
        if (onTimerThread()) {
            // From its own callback: the loop is still running; arm it again
            // (also after the same callback stopped it).
            m_stop = false;
            m_rearm = true;
            return;
        }
        // Starting an active timer changes nothing and does not push its deadline back.
        if (m_running && !m_stop)
            return;
    }
    RMutexLocker threadHold(m_threadLock);
    {
        RMutexLocker hold(m_lock);
        if (m_running && !m_stop)
            return; // another caller started it meanwhile
    }
    // A thread that was stopped from its own callback ends on its own.
    if (m_thread.joinable())
        m_thread.join();
    {
        RMutexLocker hold(m_lock);
        m_stop = false;
        m_rearm = false;
        // Set before the thread exists, so r_isActive is true at once and a second r_start returns
        // early.
        m_running = true;
    }
    m_thread = std::thread(&RTimerCustom::run, this);
}

void RTimerCustom::r_start(int msec)
{
    r_setInterval(msec);
    r_start();
}

void RTimerCustom::r_stop()
{
    {
        RMutexLocker hold(m_lock);
        // Registrations end with the stop, even when no thread is running; callbacks must be added
        // again to get later ticks.
        m_callbacks.clear();
        if (!m_running)
            return;
        m_stop = true;
        m_wake.notify_all();
        if (onTimerThread())
            return; // the loop ends after this callback; a later start or the destructor joins it
    }
    RMutexLocker threadHold(m_threadLock);
    if (m_thread.joinable())
        m_thread.join();
    RMutexLocker hold(m_lock);
    if (!m_running)
        m_stop = false;
}

void RTimerCustom::run()
{
    {
        RMutexLocker hold(m_lock);
        m_threadId = std::this_thread::get_id();
    }
    for (;;) {
        std::vector<RTimerBrokerCallback *> round;
        bool singleShot = false;
        {
            RUniqueLock hold(m_lock);
            // Cleared for each round, so only an r_start made during this round's callbacks can
            // keep a single shot going.
            m_rearm = false;
            // The deadline counts from the end of the previous round: with an interval of 1000 ms
            // and callbacks taking 200 ms, ticks come about 1200 ms apart. A negative interval
            // acts as 0.
            m_deadline = std::chrono::steady_clock::now() +
                         std::chrono::milliseconds(std::max(m_interval, 0));
            const auto deadline = m_deadline;
            hold.wait_until(m_wake, deadline,
                            [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_stop; });
            if (m_stop)
                break;
            round.assign(m_callbacks.begin(), m_callbacks.end());
            singleShot = m_singleShot;
            // Raised under the same lock as the copy, so removeCallback either takes its entry out
            // before the copy or sees the round and waits.
            ++m_dispatching;
        }
        for (RTimerBrokerCallback *cb : round) {
            {
                RMutexLocker hold(m_lock);
                if (m_stop)
                    break;
                if (!isRegistered(cb))
                    continue; // removed by an earlier callback of this round
            }
            // Called without m_lock, so the callback can use this timer's methods.
            cb->r_timeout();
        }
        RMutexLocker hold(m_lock);
        // Lowered before the stop check, so a waiting removeCallback is let go even when the loop
        // is about to end.
        --m_dispatching;
        m_idle.notify_all();
        if (m_stop)
            break;
        if (singleShot && !m_rearm)
            break;
    }
    RMutexLocker hold(m_lock);
    m_running = false;
    m_threadId = std::thread::id();
    m_idle.notify_all();
}

} // namespace RRtc
} // namespace Zq

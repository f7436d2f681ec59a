#include "rtcbusiness/shared/components/RRtcRoomWorker.h"

namespace Zq {
namespace RRtc {

RRtcRoomWorker::RRtcRoomWorker(RClock *clock)
    : m_clock(clock ? clock : &RClock::system())
{}

RRtcRoomWorker::~RRtcRoomWorker()
{
    std::thread thread;
    {
        RMutexLocker guard(m_lock);
        m_quit = true;
        m_jobs.clear();
        ++m_generation;
        m_stop.request();
        m_wake.notify_all();
        thread = std::move(m_thread);
    }
    if (thread.joinable())
        thread.join();
}

void RRtcRoomWorker::setClock(RClock *clock)
{
    m_clock.store(clock ? clock : &RClock::system());
}

void RRtcRoomWorker::post(std::int64_t delayMs, std::function<void()> job)
{
    RMutexLocker guard(m_lock);
    if (m_quit || !job)
        return;
    m_jobs.push_back(Job{delayMs, std::move(job), m_generation});
    if (!m_thread.joinable())
        m_thread = std::thread([this] { loop(); });
    m_wake.notify_all();
}

bool RRtcRoomWorker::cancelPending()
{
    RUniqueLock lock(m_lock);
    const bool dropped = m_waiting || !m_jobs.empty();
    m_jobs.clear();
    ++m_generation;
    m_stop.request();
    // The wait being cut short still runs inside the clock for a moment;
    // the caller may retire the clock once this returns. A job cancelling
    // its own chain is not in a wait.
    if (m_thread.get_id() != std::this_thread::get_id())
        lock.wait(m_waitEnded, [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return !m_waiting; });
    return dropped;
}

bool RRtcRoomWorker::busy() const
{
    RMutexLocker guard(m_lock);
    return m_running || !m_jobs.empty();
}

void RRtcRoomWorker::loop()
{
    for (;;) {
        Job job;
        {
            RUniqueLock lock(m_lock);
            // The predicate runs with the lock held.
            lock.wait(m_wake,
                      [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_quit || !m_jobs.empty(); });
            if (m_quit)
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            // A cancel after this point requests the stop again.
            m_stop.reset();
            m_running = true;
            m_waiting = true;
        }
        const bool waited = m_clock.load()->sleepMs(job.delayMs, m_stop);
        bool current = false;
        {
            RMutexLocker guard(m_lock);
            m_waiting = false;
            m_waitEnded.notify_all();
            current = waited && !m_quit && job.generation == m_generation;
        }
        if (current)
            job.run();
        RMutexLocker guard(m_lock);
        m_running = false;
    }
}

} // namespace RRtc
} // namespace Zq

#pragma once

// The lock of the engine's short critical sections that every job or log
// line passes: the job queue's lanes, the posting guard, the terminal cache,
// the engine log file's queue.
// An uncontended lock and unlock is one atomic exchange each, inline; the
// standard mutex takes two calls into the C library around the same two
// atomics (a pair 7.8 ns against 5.2 here), and a job of a burst passes
// several such locks. A thread that finds the lock held sleeps in the kernel
// (a futex) until the holder lets it go, as with the standard mutex; there
// is no spinning.

#include "ferolin_export.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <atomic>
#include <chrono>
#include <condition_variable>

namespace VimoroRtc {

class ZQ_CAPABILITY("mutex") EngineMutex
{
public:
    EngineMutex() = default;
    EngineMutex(const EngineMutex &) = delete;
    EngineMutex &operator=(const EngineMutex &) = delete;

    void lock() ZQ_ACQUIRE()
    {
        int expected = kFree;
        if (!m_state.compare_exchange_strong(expected, kHeld, std::memory_order_acquire,
                                             std::memory_order_relaxed))
            lockContended();
    }
    void unlock() ZQ_RELEASE()
    {
        if (m_state.exchange(kFree, std::memory_order_release) == kHeldWithWaiters)
            wakeOne();
    }
    bool try_lock() ZQ_TRY_ACQUIRE(true)
    {
        int expected = kFree;
        return m_state.compare_exchange_strong(expected, kHeld, std::memory_order_acquire,
                                               std::memory_order_relaxed);
    }

private:
    // Free, held, or held with a thread (perhaps) asleep waiting for it: an
    // unlock that finds the last wakes one sleeper, which takes the lock as
    // held-with-waiters, since it cannot tell whether others still sleep.
    enum : int { kFree = 0, kHeld = 1, kHeldWithWaiters = 2 };
    FEROLIN_EXPORT void lockContended() noexcept;
    FEROLIN_EXPORT void wakeOne() noexcept;

    std::atomic<int> m_state{kFree};
};

using EngineMutexLocker = Zq::RLockGuardT<EngineMutex>;

// Holds an EngineMutex for its scope and can wait on a condition variable
// with it (a std::condition_variable_any: the standard one takes only the
// standard mutex).
class ZQ_SCOPED_CAPABILITY EngineUniqueLock
{
public:
    explicit EngineUniqueLock(EngineMutex &mutex) ZQ_ACQUIRE(mutex)
        : m_mutex(mutex)
    {
        m_mutex.lock();
    }
    ~EngineUniqueLock() ZQ_RELEASE() { m_mutex.unlock(); }
    EngineUniqueLock(const EngineUniqueLock &) = delete;
    EngineUniqueLock &operator=(const EngineUniqueLock &) = delete;

    // Waits are made with the lock held on entry and on return.
    template <typename Pred> void wait(std::condition_variable_any &cv, Pred pred)
    {
        cv.wait(m_mutex, pred);
    }
    template <typename Rep, typename Period, typename Pred>
    bool wait_for(std::condition_variable_any &cv, const std::chrono::duration<Rep, Period> &d,
                  Pred pred)
    {
        return cv.wait_for(m_mutex, d, pred);
    }

private:
    EngineMutex &m_mutex;
};

} // namespace VimoroRtc

#pragma once

#include "platform/corelib/RThreadAnnotations.h"

#include <condition_variable>
#include <mutex>

namespace Zq {

// A lock the analysis knows about. Members it guards say ZQ_GUARDED_BY(name).
class ZQ_CAPABILITY("mutex") RMutex
{
public:
    RMutex() = default;
    RMutex(const RMutex &) = delete;
    RMutex &operator=(const RMutex &) = delete;

    void lock() ZQ_ACQUIRE() { m_mutex.lock(); }
    void unlock() ZQ_RELEASE() { m_mutex.unlock(); }
    bool try_lock() ZQ_TRY_ACQUIRE(true) { return m_mutex.try_lock(); }

    // For condition variables; the analysis treats the lock as held throughout.
    std::mutex &native() { return m_mutex; }

private:
    std::mutex m_mutex;
};

// A lock its holder may take again (each lock needs its unlock).
class ZQ_CAPABILITY("mutex") RRecursiveMutex
{
public:
    RRecursiveMutex() = default;
    RRecursiveMutex(const RRecursiveMutex &) = delete;
    RRecursiveMutex &operator=(const RRecursiveMutex &) = delete;

    void lock() ZQ_ACQUIRE() { m_mutex.lock(); }
    void unlock() ZQ_RELEASE() { m_mutex.unlock(); }
    bool try_lock() ZQ_TRY_ACQUIRE(true) { return m_mutex.try_lock(); }

private:
    std::recursive_mutex m_mutex;
};

// Holds a lock for its scope.
template <typename Mutex> class ZQ_SCOPED_CAPABILITY RLockGuardT
{
public:
    explicit RLockGuardT(Mutex &mutex) ZQ_ACQUIRE(mutex)
        : m_mutex(mutex)
    {
        m_mutex.lock();
    }
    ~RLockGuardT() ZQ_RELEASE() { m_mutex.unlock(); }
    RLockGuardT(const RLockGuardT &) = delete;
    RLockGuardT &operator=(const RLockGuardT &) = delete;

private:
    Mutex &m_mutex;
};

using RMutexLocker = RLockGuardT<RMutex>;
using RRecursiveMutexLocker = RLockGuardT<RRecursiveMutex>;

// Holds an RMutex for its scope and can wait on a condition variable with it.
class ZQ_SCOPED_CAPABILITY RUniqueLock
{
public:
    explicit RUniqueLock(RMutex &mutex) ZQ_ACQUIRE(mutex)
        : m_lock(mutex.native())
    {}
    ~RUniqueLock() ZQ_RELEASE() {}
    RUniqueLock(const RUniqueLock &) = delete;
    RUniqueLock &operator=(const RUniqueLock &) = delete;

    // Waits are made with the lock held on entry and on return.
    template <typename Pred> void wait(std::condition_variable &cv, Pred pred)
    {
        cv.wait(m_lock, pred);
    }
    template <typename Rep, typename Period, typename Pred>
    bool wait_for(std::condition_variable &cv, const std::chrono::duration<Rep, Period> &d,
                  Pred pred)
    {
        return cv.wait_for(m_lock, d, pred);
    }
    template <typename Clock, typename Duration, typename Pred>
    bool wait_until(std::condition_variable &cv, const std::chrono::time_point<Clock, Duration> &t,
                    Pred pred)
    {
        return cv.wait_until(m_lock, t, pred);
    }

private:
    std::unique_lock<std::mutex> m_lock;
};

} // namespace Zq

#pragma once

// A QReadWriteLock the clang thread-safety analysis knows about, shared by the
// extension libraries (header only: they link Qt and nothing of ours). The
// libraries hand the plain QReadWriteLock to callers outside through native().
#include "platform/corelib/RThreadAnnotations.h"

#include <QReadWriteLock>

// Qt Core is not built for ThreadSanitizer, so the checker cannot see the
// ordering a QReadWriteLock gives: the wrapper tells it.
#if defined(__SANITIZE_THREAD__)
#define ZQBASE_TSAN_LOCKS 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZQBASE_TSAN_LOCKS 1
#endif
#endif
#ifdef ZQBASE_TSAN_LOCKS
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#define ZQBASE_TSAN_ACQUIRED(lock) __tsan_acquire(lock)
#define ZQBASE_TSAN_RELEASING(lock) __tsan_release(lock)
#else
#define ZQBASE_TSAN_ACQUIRED(lock)
#define ZQBASE_TSAN_RELEASING(lock)
#endif

namespace ZqBase {

class ZQ_CAPABILITY("mutex") RReadWriteLock
{
public:
    RReadWriteLock() = default;
    RReadWriteLock(const RReadWriteLock &) = delete;
    RReadWriteLock &operator=(const RReadWriteLock &) = delete;

    void lockForRead() ZQ_ACQUIRE_SHARED()
    {
        m_lock.lockForRead();
        ZQBASE_TSAN_ACQUIRED(&m_lock);
    }
    void lockForWrite() ZQ_ACQUIRE()
    {
        m_lock.lockForWrite();
        ZQBASE_TSAN_ACQUIRED(&m_lock);
    }
    void unlockRead() ZQ_RELEASE_SHARED()
    {
        ZQBASE_TSAN_RELEASING(&m_lock);
        m_lock.unlock();
    }
    void unlockWrite() ZQ_RELEASE()
    {
        ZQBASE_TSAN_RELEASING(&m_lock);
        m_lock.unlock();
    }

    QReadWriteLock &native() { return m_lock; }

private:
    // Recursive: callers are handed the lock to hold while they read through
    // the libraries' own lookups, which take it for reading again. Without
    // recursion that second read waits behind any writer that waits behind
    // the first, and neither ever goes on. (A thread holding it for reading
    // still must not ask for it for writing.)
    QReadWriteLock m_lock{QReadWriteLock::Recursive};
};

class ZQ_SCOPED_CAPABILITY RReadLocker
{
public:
    explicit RReadLocker(RReadWriteLock &lock) ZQ_ACQUIRE_SHARED(lock)
        : m_lock(lock)
    {
        m_lock.lockForRead();
    }
    ~RReadLocker() ZQ_RELEASE() { m_lock.unlockRead(); }
    RReadLocker(const RReadLocker &) = delete;
    RReadLocker &operator=(const RReadLocker &) = delete;

private:
    RReadWriteLock &m_lock;
};

class ZQ_SCOPED_CAPABILITY RWriteLocker
{
public:
    explicit RWriteLocker(RReadWriteLock &lock) ZQ_ACQUIRE(lock)
        : m_lock(lock)
    {
        m_lock.lockForWrite();
    }
    ~RWriteLocker() ZQ_RELEASE() { m_lock.unlockWrite(); }
    RWriteLocker(const RWriteLocker &) = delete;
    RWriteLocker &operator=(const RWriteLocker &) = delete;

private:
    RReadWriteLock &m_lock;
};

} // namespace ZqBase

#pragma once

// A QReadWriteLock the clang thread-safety analysis knows about, shared by the
// extension libraries (header only: they link Qt and nothing of ours). The
// libraries hand the plain QReadWriteLock to callers outside through native().
#include "platform/corelib/RThreadAnnotations.h"

#include <QReadWriteLock>

namespace ZqBase {

class ZQ_CAPABILITY("mutex") RReadWriteLock
{
public:
    RReadWriteLock() = default;
    RReadWriteLock(const RReadWriteLock &) = delete;
    RReadWriteLock &operator=(const RReadWriteLock &) = delete;

    void lockForRead() ZQ_ACQUIRE_SHARED() { m_lock.lockForRead(); }
    void lockForWrite() ZQ_ACQUIRE() { m_lock.lockForWrite(); }
    void unlockRead() ZQ_RELEASE_SHARED() { m_lock.unlock(); }
    void unlockWrite() ZQ_RELEASE() { m_lock.unlock(); }

    QReadWriteLock &native() { return m_lock; }

private:
    QReadWriteLock m_lock{QReadWriteLock::NonRecursive};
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

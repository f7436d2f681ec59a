#pragma once

// The lazily created singletons of the foundation: the instance is read
// without the lock and created, or deleted, only under it. Internal header.

#include <QAtomicPointer>
#include <QMutex>
#include <QMutexLocker>

namespace ZQ {
namespace Lazy {

// `make` runs inside the owning class, which keeps its constructor private.
template <typename T, typename Make>
T *instance(QAtomicPointer<T> &pointer, QMutex &mutex, Make make)
{
    if (T *existing = pointer.loadAcquire())
        return existing;
    QMutexLocker guard(&mutex);
    if (!pointer.loadAcquire())
        pointer.storeRelease(make());
    return pointer.loadAcquire();
}

template <typename T> void release(QAtomicPointer<T> &pointer, QMutex &mutex)
{
    if (!pointer.loadAcquire())
        return;
    QMutexLocker guard(&mutex);
    if (T *existing = pointer.loadAcquire()) {
        pointer.storeRelease(nullptr);
        delete existing;
    }
}

} // namespace Lazy
} // namespace ZQ

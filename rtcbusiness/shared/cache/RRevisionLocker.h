#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <atomic>
#include <cstdint>

namespace Zq::RRtc {

// A table's change counter: it only grows, by one for each change of the
// table's content, so that a reader that kept the value it saw knows from one
// load whether anything changed since (any writer's change is counted before
// its lock is released).
using RRevision = std::atomic<std::uint64_t>;

// Holds a table's lock for its scope and counts the table's changes. Taken in
// a member that may change the table (given the counter as a non-const
// reference) it counts one change as it releases the lock, unless the writer
// found nothing to change and said so (unchanged()); taken in a const member
// (given the counter as a const reference) it only locks. A table's every
// lock goes through it, so no writer can leave its change uncounted.
template <typename Mutex> class ZQ_SCOPED_CAPABILITY RRevisionLockerT
{
public:
    RRevisionLockerT(Mutex &mutex, RRevision &revision) ZQ_ACQUIRE(mutex)
        : m_mutex(mutex)
        , m_revision(&revision)
    {
        m_mutex.lock();
    }
    RRevisionLockerT(Mutex &mutex, const RRevision &) ZQ_ACQUIRE(mutex)
        : m_mutex(mutex)
    {
        m_mutex.lock();
    }
    ~RRevisionLockerT() ZQ_RELEASE()
    {
        if (m_revision && m_changed)
            m_revision->fetch_add(1, std::memory_order_release);
        m_mutex.unlock();
    }
    RRevisionLockerT(const RRevisionLockerT &) = delete;
    RRevisionLockerT &operator=(const RRevisionLockerT &) = delete;

    // The writer left the content as it was: no change is counted.
    void unchanged() { m_changed = false; }

private:
    Mutex &m_mutex;
    RRevision *m_revision = nullptr;
    bool m_changed = true;
};

using RRevisionLocker = RRevisionLockerT<Zq::RRecursiveMutex>;
using RRevisionMutexLocker = RRevisionLockerT<Zq::RMutex>;

} // namespace Zq::RRtc

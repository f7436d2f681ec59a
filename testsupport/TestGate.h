#pragma once

// A gate that holds the threads passing it while it is shut (a read or a
// query that does not come back), counting every arrival. The test opens it,
// or waits for arrivals. A watchdog the test arms opens it after the tree's
// wait limit, should the test's own thread wait for a held one, so that such
// a wait fails the test instead of hanging it.
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "testsupport/GtestWait.h"

#include <chrono>
#include <condition_variable>
#include <thread>

namespace testsupport {

class TestGate
{
public:
    explicit TestGate(bool open = true)
        : m_open(open)
    {}
    ~TestGate()
    {
        disarmWatchdog();
        open();
    }
    TestGate(const TestGate &) = delete;
    TestGate &operator=(const TestGate &) = delete;

    void open() ZQ_EXCLUDES(m_lock)
    {
        {
            Zq::RMutexLocker lock(m_lock);
            m_open = true;
        }
        m_changed.notify_all();
    }
    void close() ZQ_EXCLUDES(m_lock)
    {
        Zq::RMutexLocker lock(m_lock);
        m_open = false;
    }
    bool isOpen() const ZQ_EXCLUDES(m_lock)
    {
        Zq::RMutexLocker lock(m_lock);
        return m_open;
    }
    // Counts the arrival, then waits until the gate is open.
    void pass() ZQ_EXCLUDES(m_lock)
    {
        Zq::RUniqueLock lock(m_lock);
        ++m_arrived;
        m_changed.notify_all();
        lock.wait(m_changed, [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_open; });
    }
    // Waits, at most the wait limit, until `count` arrivals have come.
    bool waitArrived(int count) ZQ_EXCLUDES(m_lock)
    {
        Zq::RUniqueLock lock(m_lock);
        return lock.wait_for(m_changed, std::chrono::milliseconds(kWaitLimitMs),
                             [this, count]()
                                 ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_arrived >= count; });
    }
    int arrived() const ZQ_EXCLUDES(m_lock)
    {
        Zq::RMutexLocker lock(m_lock);
        return m_arrived;
    }

    // From now until disarmWatchdog, the gate opens by itself after the wait
    // limit. Armed and disarmed by the test's thread.
    void armWatchdog() ZQ_EXCLUDES(m_lock)
    {
        disarmWatchdog();
        {
            Zq::RMutexLocker lock(m_lock);
            m_disarmed = false;
            m_fired = false;
        }
        m_watchdog = std::thread([this] {
            Zq::RUniqueLock lock(m_lock);
            if (!lock.wait_for(m_changed, std::chrono::milliseconds(kWaitLimitMs),
                               [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_disarmed; })) {
                m_fired = true;
                m_open = true;
                m_changed.notify_all();
            }
        });
    }
    // True when the watchdog had to open the gate.
    bool disarmWatchdog() ZQ_EXCLUDES(m_lock)
    {
        {
            Zq::RMutexLocker lock(m_lock);
            m_disarmed = true;
        }
        m_changed.notify_all();
        if (m_watchdog.joinable())
            m_watchdog.join();
        Zq::RMutexLocker lock(m_lock);
        return m_fired;
    }

private:
    mutable Zq::RMutex m_lock;
    // Arrivals, the opening and the disarming.
    std::condition_variable m_changed;
    bool m_open ZQ_GUARDED_BY(m_lock);
    int m_arrived ZQ_GUARDED_BY(m_lock) = 0;
    bool m_disarmed ZQ_GUARDED_BY(m_lock) = true;
    bool m_fired ZQ_GUARDED_BY(m_lock) = false;
    std::thread m_watchdog;
};

} // namespace testsupport

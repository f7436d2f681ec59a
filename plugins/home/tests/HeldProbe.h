#pragma once

// A network probe the test holds shut on the monitor's thread (a network
// query that does not come back), with a watchdog that lets it go after the
// tree's wait limit should the GUI thread wait for it, so that such a wait
// fails the test instead of hanging it.
#include "foundation/monitors/ZQNetworkMonitor.h"
#include "testsupport/GtestWait.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class HeldProbe
{
public:
    // The probe to hand to the monitor: each poll waits until the test lets
    // it go, then reports the machine offline (a change, as monitors start
    // online).
    ZQ::ZQNetworkMonitor::Probe probe()
    {
        return [this](unsigned &flags) {
            flags = 0;
            std::unique_lock<std::mutex> lock(m_mutex);
            ++m_entered;
            m_wake.notify_all();
            m_wake.wait(lock, [&] { return m_open; });
            return false;
        };
    }
    // Waits, on the test's thread, until a poll is held.
    bool waitHeld()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_wake.wait_for(lock, std::chrono::milliseconds(testsupport::kWaitLimitMs),
                               [&] { return m_entered > 0; });
    }
    // Lets the held poll (and every later one) go.
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_open = true;
        }
        m_wake.notify_all();
    }
    bool released()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_open;
    }
    // From now until disarm, the probe is let go after the wait limit.
    void armWatchdog()
    {
        m_watchdog = std::thread([this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_wake.wait_for(lock, std::chrono::milliseconds(testsupport::kWaitLimitMs),
                                 [&] { return m_disarmed; })) {
                m_fired = true;
                m_open = true;
                m_wake.notify_all();
            }
        });
    }
    // True when the watchdog had to let the probe go.
    bool disarm()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_disarmed = true;
        }
        m_wake.notify_all();
        if (m_watchdog.joinable())
            m_watchdog.join();
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fired;
    }
    ~HeldProbe()
    {
        disarm();
        release();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_entered = 0;
    bool m_open = false;
    bool m_disarmed = false;
    bool m_fired = false;
    std::thread m_watchdog;
};

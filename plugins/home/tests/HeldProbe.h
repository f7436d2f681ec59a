#pragma once

// A network probe the test holds shut on the monitor's thread (a network
// query that does not come back), with a watchdog that lets it go after the
// tree's wait limit should the GUI thread wait for it, so that such a wait
// fails the test instead of hanging it.
#include "foundation/monitors/ZQNetworkMonitor.h"
#include "testsupport/TestGate.h"

#include <memory>

class HeldProbe
{
public:
    // The probe to hand to the monitor: each poll waits until the test lets
    // it go, then reports the machine offline (a change, as monitors start
    // online). It shares the gate, so a monitor that polls after the test's
    // probe went finds it open.
    ZQ::ZQNetworkMonitor::Probe probe() const
    {
        return [gate = m_gate](unsigned &flags) {
            flags = 0;
            gate->pass();
            return false;
        };
    }
    // Waits, on the test's thread, until a poll is held.
    bool waitHeld() { return m_gate->waitArrived(1); }
    // Lets the held poll (and every later one) go.
    void release() { m_gate->open(); }
    bool released() const { return m_gate->isOpen(); }
    // From now until disarm, the probe is let go after the wait limit.
    void armWatchdog() { m_gate->armWatchdog(); }
    // True when the watchdog had to let the probe go.
    bool disarm() { return m_gate->disarmWatchdog(); }
    ~HeldProbe()
    {
        disarm();
        release();
    }

private:
    const std::shared_ptr<testsupport::TestGate> m_gate =
        std::make_shared<testsupport::TestGate>(false);
};

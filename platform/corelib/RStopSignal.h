#pragma once

#include "abrevo_export.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <condition_variable>

namespace Zq {

// A one-way flag that ends the waits of RClock::sleepMs at once: cancelling
// a chain of timed attempts or tearing down their owner sets it, and every
// wait on it returns false from then on. Any thread may request and read it.
class ABREVO_EXPORT RStopSignal
{
public:
    RStopSignal() = default;
    RStopSignal(const RStopSignal &) = delete;
    RStopSignal &operator=(const RStopSignal &) = delete;

    void request();
    bool requested() const;
    // Back to not requested, for the next chain of the same owner.
    void reset();

private:
    friend class RSystemClock;
    friend class RManualClock;

    mutable RMutex m_lock;
    std::condition_variable m_changed;
    bool m_requested ZQ_GUARDED_BY(m_lock) = false;
};

} // namespace Zq

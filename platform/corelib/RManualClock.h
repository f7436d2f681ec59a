#pragma once

#include "abrevo_export.h"
#include "platform/corelib/RClock.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>

namespace Zq {

// A clock that moves only when told: sleepers wait until advance() carries
// the time past their end or their stop signal is requested. Tests wait for
// a sleeper to arrive (waitForSleepers) and then advance, so no test waits
// for real time.
class ABREVO_EXPORT RManualClock : public RClock
{
public:
    explicit RManualClock(std::int64_t startMs = 0);

    std::int64_t nowMs() const override;
    bool sleepMs(std::int64_t ms, RStopSignal &stop) override;

    void advance(std::int64_t ms);
    // Blocks until at least count sleepers wait at once.
    void waitForSleepers(int count);
    int sleepers() const;
    // The length of every sleep asked for so far, in order.
    std::list<std::int64_t> requestedSleeps() const;

private:
    std::atomic<std::int64_t> m_now;
    mutable RMutex m_lock;
    std::condition_variable m_sleepersChanged;
    std::list<RStopSignal *> m_sleeping ZQ_GUARDED_BY(m_lock);
    std::list<std::int64_t> m_requested ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq

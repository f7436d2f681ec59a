#pragma once

#include "platform/corelib/RClock.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RStopSignal.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcshared_export.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <thread>

namespace Zq {
namespace RRtc {

// The one thread of the room component's timed attempts (waiting for the
// host, reconnecting): each job waits its delay on the clock, then runs.
// cancelPending drops the queued jobs and cuts the current wait short, and
// returns only once that wait has left the clock (so the caller may then
// retire the clock); the destructor does the same and joins, so no attempt
// outlives the owner.
class RTCSHARED_EXPORT RRtcRoomWorker
{
public:
    explicit RRtcRoomWorker(RClock *clock = &RClock::system());
    ~RRtcRoomWorker();
    RRtcRoomWorker(const RRtcRoomWorker &) = delete;
    RRtcRoomWorker &operator=(const RRtcRoomWorker &) = delete;

    void setClock(RClock *clock);
    void post(std::int64_t delayMs, std::function<void()> job);
    // True when a job was dropped before it ran (queued or in its wait).
    // Called from another thread, it returns after the dropped wait ended.
    bool cancelPending();
    // True while a job waits or runs.
    bool busy() const;

private:
    struct Job
    {
        std::int64_t delayMs;
        std::function<void()> run;
        std::uint64_t generation;
    };
    void loop();

    std::atomic<RClock *> m_clock;
    RStopSignal m_stop;
    mutable RMutex m_lock;
    std::condition_variable m_wake;
    // Signalled when a wait on the clock ends.
    std::condition_variable m_waitEnded;
    std::deque<Job> m_jobs ZQ_GUARDED_BY(m_lock);
    std::uint64_t m_generation ZQ_GUARDED_BY(m_lock) = 0;
    bool m_quit ZQ_GUARDED_BY(m_lock) = false;
    bool m_running ZQ_GUARDED_BY(m_lock) = false;
    bool m_waiting ZQ_GUARDED_BY(m_lock) = false;
    std::thread m_thread ZQ_GUARDED_BY(m_lock);
};

} // namespace RRtc
} // namespace Zq

#pragma once

#include "brokers/RTimerBroker.h"
#include "platform/corelib/RMutex.h"
#include "rtcshared_export.h"

#include <chrono>
#include <condition_variable>
#include <list>
#include <thread>

namespace Zq {

class RTimerBrokerCallback;

namespace RRtc {

// A timer on a thread of its own, on the real clock: fires every interval
// (once when single-shot) and calls its callbacks on that thread. The thread
// is joined by r_stop and the destructor, and no callback runs once r_stop
// or removeCallback has returned. A callback may stop or restart its own
// timer, or remove itself; it must not destroy its timer, and nobody may call
// removeCallback or r_stop while holding a lock that a callback takes.
class RTCSHARED_EXPORT RTimerCustom : public RTimerBroker
{
public:
    RTimerCustom();
    RTimerCustom(const RTimerCustom &) = delete;
    RTimerCustom &operator=(const RTimerCustom &) = delete;
    virtual ~RTimerCustom();

    void addCallback(RTimerBrokerCallback *callback) override;
    void removeCallback(RTimerBrokerCallback *callback) override;
    int r_interval() override;
    bool r_isActive() override;
    bool r_isSingleShot() override;
    // Milliseconds to the next expiry; -1 while not active.
    int r_remainingTime() override;
    void r_setInterval(int msec) override;
    void r_setSingleShot(bool singleShot) override;
    void r_setTimerType(int timerType) override;
    int r_timerId() override;
    int r_timerType() override;
    // A running timer keeps running unchanged; from its own callback, a
    // single-shot timer is armed again.
    void r_start() override;
    void r_start(int msec) override;
    // Stops, joins the thread and drops every callback.
    void r_stop() override;

private:
    void run();
    bool onTimerThread() const ZQ_REQUIRES(m_lock);
    bool isRegistered(RTimerBrokerCallback *callback) const ZQ_REQUIRES(m_lock);

    mutable RMutex m_lock;
    std::condition_variable m_wake; // stop requests
    std::condition_variable m_idle; // a round of callbacks ended
    std::list<RTimerBrokerCallback *> m_callbacks ZQ_GUARDED_BY(m_lock);
    int m_interval ZQ_GUARDED_BY(m_lock) = 5;
    bool m_singleShot ZQ_GUARDED_BY(m_lock) = false;
    int m_timerType ZQ_GUARDED_BY(m_lock) = 1;
    bool m_running ZQ_GUARDED_BY(m_lock) = false;
    bool m_stop ZQ_GUARDED_BY(m_lock) = false;
    bool m_rearm ZQ_GUARDED_BY(m_lock) = false;
    int m_dispatching ZQ_GUARDED_BY(m_lock) = 0;
    std::thread::id m_threadId ZQ_GUARDED_BY(m_lock);
    std::chrono::steady_clock::time_point m_deadline ZQ_GUARDED_BY(m_lock);

    // Started and joined by the owner's threads, never by the timer thread.
    RMutex m_threadLock ZQ_ACQUIRED_BEFORE(m_lock);
    std::thread m_thread ZQ_GUARDED_BY(m_threadLock);
};

} // namespace RRtc
} // namespace Zq

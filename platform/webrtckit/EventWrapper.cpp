/*
 * Keeps one flag under a mutex with a condition variable to sleep on, so a Set leaves a mark that
 * a single Wait takes.
 */
#include "platform/webrtckit/EventWrapper.h"

#include <chrono>

namespace webrtc {

std::unique_ptr<EventWrapper> EventWrapper::Create()
{
    return std::unique_ptr<EventWrapper>(new EventWrapper());
}

EventWrapper::~EventWrapper() = default;

bool EventWrapper::Set()
{
    {
        Zq::RMutexLocker lock(mutex_);
        signaled_ = true;
    }
    // Notified after the lock is released, so the woken thread need not block on it.
    cond_.notify_one();
    return true;
}

bool EventWrapper::Reset()
{
    Zq::RMutexLocker lock(mutex_);
    signaled_ = false;
    return true;
}

EventTypeWrapper EventWrapper::Wait(unsigned long maxTimeMs)
{
    Zq::RUniqueLock lock(mutex_);
    // The predicates run with the lock held.
    auto signaled = [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return signaled_; };
    if (maxTimeMs == WEBRTC_EVENT_INFINITE) {
        lock.wait(cond_, signaled);
    } else if (!lock.wait_for(cond_, std::chrono::milliseconds(maxTimeMs), signaled)) {
        return kEventTimeout;
    }
    // Cleared under the same lock that saw it set, so two waiters cannot both take one Set.
    signaled_ = false;
    return kEventSignaled;
}

} // namespace webrtc

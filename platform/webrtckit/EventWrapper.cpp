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
        std::lock_guard<std::mutex> lock(mutex_);
        signaled_ = true;
    }
    cond_.notify_one();
    return true;
}

bool EventWrapper::Reset()
{
    std::lock_guard<std::mutex> lock(mutex_);
    signaled_ = false;
    return true;
}

EventTypeWrapper EventWrapper::Wait(unsigned long maxTimeMs)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (maxTimeMs == WEBRTC_EVENT_INFINITE) {
        cond_.wait(lock, [this] { return signaled_; });
    } else if (!cond_.wait_for(lock, std::chrono::milliseconds(maxTimeMs),
                               [this] { return signaled_; })) {
        return kEventTimeout;
    }
    signaled_ = false;
    return kEventSignaled;
}

} // namespace webrtc

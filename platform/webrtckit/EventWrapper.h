#pragma once

#include "platform/corelib/RMutex.h"
#include "webrtckit_export.h"

#include <condition_variable>
#include <memory>

namespace webrtc {

enum EventTypeWrapper { kEventSignaled = 1, kEventError = 2, kEventTimeout = 3 };

#define WEBRTC_EVENT_INFINITE 0xffffffff

// Auto-reset event: one Set() releases one Wait(); a Set() with nobody
// waiting is kept until the next Wait(). Virtual so that tests can stand in
// an event that records the waits instead of blocking.
class WEBRTCKIT_EXPORT EventWrapper
{
public:
    static std::unique_ptr<EventWrapper> Create();
    virtual ~EventWrapper();

    virtual bool Set();
    virtual bool Reset();
    // Waits at most maxTimeMs (WEBRTC_EVENT_INFINITE for no limit).
    virtual EventTypeWrapper Wait(unsigned long maxTimeMs);

protected:
    EventWrapper() = default;

private:
    Zq::RMutex mutex_;
    std::condition_variable cond_;
    bool signaled_ ZQ_GUARDED_BY(mutex_) = false;
};

} // namespace webrtc

#pragma once

#include "webrtckit_export.h"

#include <memory>
#include <mutex>

namespace webrtc {

// A recursive lock, as the kit's critical section is re-entrant on its thread.
class WEBRTCKIT_EXPORT CriticalSectionWrapper
{
public:
    static std::unique_ptr<CriticalSectionWrapper> CreateCriticalSection();
    ~CriticalSectionWrapper();

    void Enter();
    void Leave();

private:
    CriticalSectionWrapper() = default;
    std::recursive_mutex mutex_;
};

// Holds a critical section for the lifetime of the object.
class CriticalSectionScoped
{
public:
    explicit CriticalSectionScoped(CriticalSectionWrapper *cs)
        : cs_(cs)
    {
        cs_->Enter();
    }
    ~CriticalSectionScoped() { cs_->Leave(); }
    CriticalSectionScoped(const CriticalSectionScoped &) = delete;
    CriticalSectionScoped &operator=(const CriticalSectionScoped &) = delete;

private:
    CriticalSectionWrapper *cs_;
};

} // namespace webrtc

#pragma once

#include "webrtckit_export.h"

#include <memory>

namespace Zq {
class RCriticalSectionWrapper;
}

namespace webrtc {

// The kit's re-entrant lock, the core library's critical section under the
// kit's name. Not annotated as a capability: the analysis cannot follow a
// lock its holder takes again. New code guards members with Zq::RMutex.
class WEBRTCKIT_EXPORT CriticalSectionWrapper
{
public:
    static std::unique_ptr<CriticalSectionWrapper> CreateCriticalSection();
    ~CriticalSectionWrapper();

    void Enter();
    void Leave();

private:
    CriticalSectionWrapper();
    std::unique_ptr<Zq::RCriticalSectionWrapper> cs_;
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

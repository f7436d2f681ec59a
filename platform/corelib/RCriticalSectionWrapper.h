#pragma once

#include "abrevo_export.h"
#include "platform/corelib/RThreadAnnotations.h"

namespace Zq {

// A lock that the thread holding it may enter again (each Enter needs its
// Leave), like the platform's critical sections. The thread-safety analysis
// knows it as a lock: members it guards say ZQ_GUARDED_BY(m_lock).
class ZQ_CAPABILITY("mutex") ABREVO_EXPORT RCriticalSectionWrapper
{
public:
    // A new lock; the caller owns it and deletes it.
    static RCriticalSectionWrapper *CreateCriticalSection();

    virtual ~RCriticalSectionWrapper();
    virtual void Enter() ZQ_ACQUIRE() = 0;
    virtual void Leave() ZQ_RELEASE() = 0;

protected:
    RCriticalSectionWrapper() = default;
    RCriticalSectionWrapper(const RCriticalSectionWrapper &) = delete;
    RCriticalSectionWrapper &operator=(const RCriticalSectionWrapper &) = delete;
};

} // namespace Zq

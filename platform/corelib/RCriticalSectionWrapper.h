#pragma once

#include "abrevo_export.h"
#include "platform/corelib/RThreadAnnotations.h"

namespace Zq {

// A lock that the thread holding it may enter again (each Enter needs its
// Leave), like the platform's critical sections. The thread-safety analysis
// knows it as a lock: members it guards say ZQ_GUARDED_BY(m_lock), and
// RCriticalSectionScoped holds it for them. Enter and Leave themselves are
// left unannotated, so wrappers that call them from functions of their own
// (a lock type built on this one) compile unchanged; code that touches
// guarded members takes the lock with RCriticalSectionScoped.
class ZQ_CAPABILITY("mutex") ABREVO_EXPORT RCriticalSectionWrapper
{
public:
    // A new lock; the caller owns it and deletes it.
    static RCriticalSectionWrapper *CreateCriticalSection();

    virtual ~RCriticalSectionWrapper();
    virtual void Enter() = 0;
    virtual void Leave() = 0;

protected:
    RCriticalSectionWrapper() = default;
    RCriticalSectionWrapper(const RCriticalSectionWrapper &) = delete;
    RCriticalSectionWrapper &operator=(const RCriticalSectionWrapper &) = delete;
};

} // namespace Zq

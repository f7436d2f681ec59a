#pragma once

#include "abrevo_export.h"

namespace Zq {

// A lock that the thread holding it may enter again (each Enter needs its
// Leave), like the platform's critical sections.
class ABREVO_EXPORT RCriticalSectionWrapper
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

#pragma once

#include "abrevo_export.h"

namespace Zq {

class RCriticalSectionWrapper;

// Enters the lock on construction and leaves it on destruction. A null lock
// is tolerated and does nothing.
class ABREVO_EXPORT RCriticalSectionScoped
{
public:
    explicit RCriticalSectionScoped(RCriticalSectionWrapper *lock);
    ~RCriticalSectionScoped();

    RCriticalSectionScoped(const RCriticalSectionScoped &) = delete;
    RCriticalSectionScoped &operator=(const RCriticalSectionScoped &) = delete;

private:
    RCriticalSectionWrapper *m_lock;
};

} // namespace Zq

#pragma once

#include "abrevo_export.h"
#include "platform/corelib/RThreadAnnotations.h"

namespace Zq {

class RCriticalSectionWrapper;

// Enters the lock on construction and leaves it on destruction. A null lock
// is tolerated and does nothing.
class ZQ_SCOPED_CAPABILITY ABREVO_EXPORT RCriticalSectionScoped
{
public:
    explicit RCriticalSectionScoped(RCriticalSectionWrapper *lock) ZQ_ACQUIRE(lock);
    ~RCriticalSectionScoped() ZQ_RELEASE();

    RCriticalSectionScoped(const RCriticalSectionScoped &) = delete;
    RCriticalSectionScoped &operator=(const RCriticalSectionScoped &) = delete;

private:
    RCriticalSectionWrapper *m_lock;
};

} // namespace Zq

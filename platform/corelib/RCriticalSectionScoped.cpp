#include "platform/corelib/RCriticalSectionScoped.h"

#include "platform/corelib/RCriticalSectionWrapper.h"

namespace Zq {

// The analysis cannot follow the null test; callers see the annotated declaration.
RCriticalSectionScoped::RCriticalSectionScoped(RCriticalSectionWrapper *lock)
    ZQ_NO_THREAD_SAFETY_ANALYSIS : m_lock(lock)
{
    if (m_lock)
        m_lock->Enter();
}

RCriticalSectionScoped::~RCriticalSectionScoped() ZQ_NO_THREAD_SAFETY_ANALYSIS
{
    if (m_lock)
        m_lock->Leave();
}

} // namespace Zq

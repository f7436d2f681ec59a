#include "platform/corelib/RCriticalSectionScoped.h"

#include "platform/corelib/RCriticalSectionWrapper.h"

namespace Zq {

RCriticalSectionScoped::RCriticalSectionScoped(RCriticalSectionWrapper *lock)
    : m_lock(lock)
{
    if (m_lock)
        m_lock->Enter();
}

RCriticalSectionScoped::~RCriticalSectionScoped()
{
    if (m_lock)
        m_lock->Leave();
}

} // namespace Zq

#include "platform/corelib/RStopSignal.h"

namespace Zq {

void RStopSignal::request()
{
    RMutexLocker guard(m_lock);
    m_requested = true;
    m_changed.notify_all();
}

bool RStopSignal::requested() const
{
    RMutexLocker guard(m_lock);
    return m_requested;
}

void RStopSignal::reset()
{
    RMutexLocker guard(m_lock);
    m_requested = false;
}

} // namespace Zq

/*
 * Makes timers that each run on a thread of their own and keeps them in a locked list, so those
 * not given back are deleted with the factory.
 */
#include "rtcbusiness/shared/hub/RTimerFactoryCustom.h"

#include "rtcbusiness/shared/hub/RTimerCustom.h"

#include <algorithm>

namespace Zq {
namespace RRtc {

RTimerFactoryCustom::RTimerFactoryCustom() = default;

RTimerFactoryCustom::~RTimerFactoryCustom()
{
    std::list<RTimerCustom *> timers;
    {
        // The list is emptied under the lock and the timers deleted after it, since each deletion
        // joins a thread.
        RMutexLocker hold(m_lock);
        timers.swap(m_timers);
    }
    for (RTimerCustom *t : timers)
        delete t;
}

RTimerBroker *RTimerFactoryCustom::createTimer()
{
    RTimerCustom *timer = new RTimerCustom;
    RMutexLocker hold(m_lock);
    m_timers.push_back(timer);
    return timer;
}

bool RTimerFactoryCustom::destroyTimer(RTimerBroker *timer)
{
    RTimerCustom *custom = dynamic_cast<RTimerCustom *>(timer);
    if (!custom)
        return false;
    {
        RMutexLocker hold(m_lock);
        auto it = std::find(m_timers.begin(), m_timers.end(), custom);
        // A timer made by another factory stays untouched here.
        if (it == m_timers.end())
            return true;
        m_timers.erase(it);
    }
    // Outside the lock: deleting stops and joins the timer's thread.
    delete custom;
    return true;
}

} // namespace RRtc
} // namespace Zq

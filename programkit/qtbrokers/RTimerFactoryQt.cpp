/*
 * Makes timers and keeps them in a list under the lock until destroyTimer or the destructor closes
 * them and leaves the deletion to each timer's event loop.
 */
#include "programkit/qtbrokers/RTimerFactoryQt.h"

#include "programkit/qtbrokers/RTimerQt.h"

#include <algorithm>

namespace Zq {

RTimerFactoryQt::RTimerFactoryQt() = default;

RTimerFactoryQt::~RTimerFactoryQt()
{
    RMutexLocker lock(m_lock);
    for (RTimerQt *timer : m_timers) {
        timer->close();
        timer->deleteLater();
    }
    m_timers.clear();
}

RTimerBroker *RTimerFactoryQt::createTimer()
{
    auto *timer = new RTimerQt();
    RMutexLocker lock(m_lock);
    m_timers.push_back(timer);
    return timer;
}

bool RTimerFactoryQt::destroyTimer(RTimerBroker *timer)
{
    auto *qtTimer = dynamic_cast<RTimerQt *>(timer);
    if (!qtTimer)
        return false;
    RMutexLocker lock(m_lock);
    auto it = std::find(m_timers.begin(), m_timers.end(), qtTimer);
    if (it != m_timers.end()) {
        m_timers.erase(it);
        // close comes first because the timer can still expire before its event loop carries out
        // the deletion.
        qtTimer->close();
        qtTimer->deleteLater();
    }
    return true;
}

} // namespace Zq

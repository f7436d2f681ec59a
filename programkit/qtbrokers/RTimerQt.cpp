/*
 * Passes the expiries of one QTimer on to registered callbacks, while the getters and setters go
 * straight to that QTimer. slot_timeout copies the callback list under the lock and calls out
 * without it, so a callback may add or remove others meanwhile. close sets an atomic flag, after
 * which neither form of r_start starts the timer and slot_timeout makes no further calls.
 */
#include "programkit/qtbrokers/RTimerQt.h"

#include "brokers/RTimerBrokerCallback.h"

#include <algorithm>

namespace Zq {

RTimerQt::RTimerQt()
{
    connect(&m_timer, &QTimer::timeout, this, &RTimerQt::slot_timeout);
}

RTimerQt::~RTimerQt()
{
    m_closed.store(true);
    m_timer.stop();
}

void RTimerQt::addCallback(RTimerBrokerCallback *callback)
{
    RMutexLocker lock(m_lock);
    if (std::find(m_callbacks.begin(), m_callbacks.end(), callback) == m_callbacks.end())
        m_callbacks.push_back(callback);
}

void RTimerQt::removeCallback(RTimerBrokerCallback *callback)
{
    RMutexLocker lock(m_lock);
    auto it = std::find(m_callbacks.begin(), m_callbacks.end(), callback);
    if (it != m_callbacks.end())
        m_callbacks.erase(it);
}

int RTimerQt::r_interval()
{
    return m_timer.interval();
}

bool RTimerQt::r_isActive()
{
    return m_timer.isActive();
}

bool RTimerQt::r_isSingleShot()
{
    return m_timer.isSingleShot();
}

int RTimerQt::r_remainingTime()
{
    // QTimer gives -1 while it is not running and 0 once it is overdue.
    return m_timer.remainingTime();
}

void RTimerQt::r_setInterval(int msec)
{
    m_timer.setInterval(msec);
}

void RTimerQt::r_setSingleShot(bool singleShot)
{
    m_timer.setSingleShot(singleShot);
}

void RTimerQt::r_setTimerType(int timerType)
{
    // Types outside 0 to 2 are ignored and the former type stays.
    if (timerType >= Qt::PreciseTimer && timerType <= Qt::VeryCoarseTimer)
        m_timer.setTimerType(Qt::TimerType(timerType));
}

int RTimerQt::r_timerId()
{
    return m_timer.timerId();
}

int RTimerQt::r_timerType()
{
    return int(m_timer.timerType());
}

void RTimerQt::r_start()
{
    // Whether the timer runs is the QTimer's own state, so an expired single-shot timer
    // starts again and a running one keeps its countdown.
    if (m_closed.load() || m_timer.isActive())
        return;
    m_timer.start();
}

void RTimerQt::r_start(int msec)
{
    if (m_closed.load())
        return;
    // Unlike r_start without an argument, this restarts a running timer with the new interval.
    m_timer.start(msec);
}

void RTimerQt::r_stop()
{
    if (m_timer.isActive())
        m_timer.stop();
}

void RTimerQt::close()
{
    // Only the flag is set, since a QTimer may be stopped only on its own thread; the destructor
    // stops it.
    m_closed.store(true);
}

void RTimerQt::slot_timeout()
{
    std::vector<RTimerBrokerCallback *> snapshot;
    {
        RMutexLocker lock(m_lock);
        snapshot = m_callbacks;
    }
    for (RTimerBrokerCallback *callback : snapshot) {
        // Checked before every call: a callback may hand the timer back and go away.
        if (m_closed.load())
            return;
        if (callback)
            callback->r_timeout();
    }
}

} // namespace Zq

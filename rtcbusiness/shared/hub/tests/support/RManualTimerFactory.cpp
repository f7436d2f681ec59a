/*
 * Implements timers whose clock moves only when a test calls advance or tick, and the factory that
 * owns them. Both calls update the clock under the timer's lock and release it before fire calls
 * the callbacks from a copied list. A callback may therefore stop, restart or change the timer
 * that is calling it.
 */
#include "RManualTimerFactory.h"

#include "brokers/RTimerBrokerCallback.h"

#include <algorithm>

namespace hubtest {

// Null and repeated pointers are ignored, so a callback runs once per firing however often it was
// added.
void RManualTimer::addCallback(Zq::RTimerBrokerCallback *callback)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (callback &&
        std::find(m_callbacks.begin(), m_callbacks.end(), callback) == m_callbacks.end())
        m_callbacks.push_back(callback);
}

void RManualTimer::removeCallback(Zq::RTimerBrokerCallback *callback)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_callbacks.erase(std::remove(m_callbacks.begin(), m_callbacks.end(), callback),
                      m_callbacks.end());
}

int RManualTimer::r_interval()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return m_interval;
}

bool RManualTimer::r_isActive()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return m_active;
}

bool RManualTimer::r_isSingleShot()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return m_singleShot;
}

// Gives -1 when stopped. An interval of 100 with 30 elapsed leaves 70; an interval shortened below
// the elapsed time gives 0.
int RManualTimer::r_remainingTime()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return m_active ? std::max(0, m_interval - m_elapsed) : -1;
}

void RManualTimer::r_setInterval(int msec)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_interval = msec;
}

void RManualTimer::r_setSingleShot(bool singleShot)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_singleShot = singleShot;
}

void RManualTimer::r_setTimerType(int timerType)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_type = timerType;
}

int RManualTimer::r_timerId()
{
    return 1;
}

int RManualTimer::r_timerType()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return m_type;
}

// Starting a running timer keeps its elapsed time; only r_stop followed by a start begins again
// from zero.
void RManualTimer::r_start()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (!m_active) {
        m_active = true;
        m_elapsed = 0;
    }
}

void RManualTimer::r_start(int msec)
{
    r_setInterval(msec);
    r_start();
}

void RManualTimer::r_stop()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_active = false;
    m_elapsed = 0;
}

void RManualTimer::fire()
{
    std::vector<Zq::RTimerBrokerCallback *> round;
    {
        std::lock_guard<std::recursive_mutex> hold(m_lock);
        // Cleared before the callbacks run, so that one of them can start the timer again.
        if (m_singleShot)
            m_active = false;
        round = m_callbacks;
    }
    for (Zq::RTimerBrokerCallback *cb : round)
        cb->r_timeout();
}

// With interval 100 and 30 elapsed, advance(250) fires after 70 and again after 100, then keeps 80
// as elapsed. The state is read again on each pass, so a callback that stops the timer ends the
// loop. An interval of 0 or less does not fire here.
void RManualTimer::advance(int msec)
{
    for (;;) {
        {
            std::lock_guard<std::recursive_mutex> hold(m_lock);
            if (!m_active || m_interval <= 0 || m_elapsed + msec < m_interval) {
                if (m_active)
                    m_elapsed += msec;
                return;
            }
            msec -= m_interval - m_elapsed;
            m_elapsed = 0;
        }
        fire();
    }
}

void RManualTimer::tick()
{
    {
        std::lock_guard<std::recursive_mutex> hold(m_lock);
        if (!m_active)
            return;
        m_elapsed = 0;
    }
    fire();
}

Zq::RTimerBroker *RManualTimerFactory::createTimer()
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_timers.emplace_back(new RManualTimer);
    return m_timers.back().get();
}

// Removing the entry deletes the timer. Null or another broker's timer fails the cast and returns
// false.
bool RManualTimerFactory::destroyTimer(Zq::RTimerBroker *timer)
{
    RManualTimer *manual = dynamic_cast<RManualTimer *>(timer);
    if (!manual)
        return false;
    std::lock_guard<std::mutex> hold(m_lock);
    m_timers.remove_if(
        [manual](const std::unique_ptr<RManualTimer> &t) { return t.get() == manual; });
    return true;
}

std::vector<RManualTimer *> RManualTimerFactory::timers()
{
    std::lock_guard<std::mutex> hold(m_lock);
    std::vector<RManualTimer *> all;
    for (auto &t : m_timers)
        all.push_back(t.get());
    return all;
}

void RManualTimerFactory::advanceAll(int msec)
{
    // Works on a copied list with the factory unlocked, so a callback can create a timer; that one
    // is not advanced in this call.
    for (RManualTimer *t : timers())
        t->advance(msec);
}

} // namespace hubtest

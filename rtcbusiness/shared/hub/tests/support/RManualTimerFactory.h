#pragma once

// A timer broker for tests, found under "RTimerFactory" like the real one:
// its timers never fire on their own; the test advances their clock.

#include "brokers/RTimerBroker.h"
#include "brokers/RTimerFactory.h"

#include <list>
#include <memory>
#include <mutex>
#include <vector>

namespace hubtest {

class RManualTimer : public Zq::RTimerBroker
{
public:
    virtual ~RManualTimer() = default;
    void addCallback(Zq::RTimerBrokerCallback *callback) override;
    void removeCallback(Zq::RTimerBrokerCallback *callback) override;
    int r_interval() override;
    bool r_isActive() override;
    bool r_isSingleShot() override;
    int r_remainingTime() override;
    void r_setInterval(int msec) override;
    void r_setSingleShot(bool singleShot) override;
    void r_setTimerType(int timerType) override;
    int r_timerId() override;
    int r_timerType() override;
    void r_start() override;
    void r_start(int msec) override;
    void r_stop() override;

    // Moves this timer's clock on; fires once per interval passed while active.
    void advance(int msec);
    // Fires once now if active, whatever the interval.
    void tick();

private:
    void fire();

    std::recursive_mutex m_lock;
    std::vector<Zq::RTimerBrokerCallback *> m_callbacks;
    int m_interval = 0;
    int m_elapsed = 0;
    int m_type = 1;
    bool m_singleShot = false;
    bool m_active = false;
};

class RManualTimerFactory : public Zq::RTimerFactory
{
public:
    Zq::RTimerBroker *createTimer() override;
    bool destroyTimer(Zq::RTimerBroker *timer) override;
    // Every live timer, in creation order.
    std::vector<RManualTimer *> timers();
    void advanceAll(int msec);

private:
    std::mutex m_lock;
    std::list<std::unique_ptr<RManualTimer>> m_timers;
};

} // namespace hubtest

#pragma once

#include "vordane_export.h"

namespace Zq {

class RTimerBrokerCallback;

// A timer made by an RTimerFactory; released only through that factory. Timer types cross as
// the toolkit's numeric values.
class VORDANE_EXPORT RTimerBroker
{
public:
    // A callback registered twice is called once; removing an unregistered one is harmless.
    virtual void addCallback(RTimerBrokerCallback *callback) = 0;
    virtual void removeCallback(RTimerBrokerCallback *callback) = 0;
    virtual int r_interval() = 0;
    virtual bool r_isActive() = 0;
    virtual bool r_isSingleShot() = 0;
    virtual int r_remainingTime() = 0;
    virtual void r_setInterval(int msec) = 0;
    virtual void r_setSingleShot(bool singleShot) = 0;
    virtual void r_setTimerType(int timerType) = 0;
    virtual int r_timerId() = 0;
    virtual int r_timerType() = 0;
    // Starts with the current interval; a running timer keeps running unchanged.
    virtual void r_start() = 0;
    // Sets the interval, then starts.
    virtual void r_start(int msec) = 0;
    // Stops an active timer; no effect on a stopped one.
    virtual void r_stop() = 0;

protected:
    ~RTimerBroker() = default;
};

} // namespace Zq

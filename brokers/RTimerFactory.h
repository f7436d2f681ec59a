#pragma once

#include "brokers/RBroker.h"
#include "vordane_export.h"

namespace Zq {

class RTimerBroker;

// The timer broker factory, found under "RTimerFactory". A concrete factory
// derives from this class and installs no identity of its own.
//
// The factory owns the timers it made until they are given back. The base offers no timers
// (null / false), so a factory that implements nothing reads as "service unavailable".
class VORDANE_EXPORT RTimerFactory : public RBroker
{
public:
    RTimerFactory();
    ~RTimerFactory() override;

    static const char *getClassNameStatic();

    // A new stopped timer owned by the factory.
    virtual RTimerBroker *createTimer();
    // False when the timer is not of this factory's implementation type; true otherwise
    // (the timer is released if the factory still holds it).
    virtual bool destroyTimer(RTimerBroker *timer);
};

} // namespace Zq

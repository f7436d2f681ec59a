#pragma once

#include "brokers/RBroker.h"
#include "vordane_export.h"

namespace Zq {

class RTimerBroker;

// The timer broker factory, found under "RTimerFactory". A concrete factory
// derives from this class and installs no identity of its own.
//
// The factory owns the timers it made until they are given back. Every operation is the
// concrete factory's to implement: one that forgets an override does not compile.
class VORDANE_EXPORT RTimerFactory : public RBroker
{
public:
    RTimerFactory();
    ~RTimerFactory() override;

    static const char *getClassNameStatic();

    // A new stopped timer owned by the factory.
    virtual RTimerBroker *createTimer() = 0;
    // False when the timer is not of this factory's implementation type; true otherwise
    // (the timer is released if the factory still holds it).
    virtual bool destroyTimer(RTimerBroker *timer) = 0;
};

} // namespace Zq

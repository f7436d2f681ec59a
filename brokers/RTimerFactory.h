#pragma once

#include "brokers/RBroker.h"
#include "vordane_export.h"

namespace Zq {

// The timer broker factory, found under "RTimerFactory". A concrete factory
// derives from this class and installs no identity of its own.
class VORDANE_EXPORT RTimerFactory : public RBroker
{
public:
    RTimerFactory();
    ~RTimerFactory() override;

    static const char *getClassNameStatic();
};

} // namespace Zq

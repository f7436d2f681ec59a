#pragma once

#include "brokers/RAppProcessCounters.h"
#include "vordane_export.h"

namespace Zq {

// The running process's counters; one shared object per system-information factory.
class VORDANE_EXPORT RAppProcessInfoBroker
{
public:
    // All zero when the counters cannot be read.
    virtual RAppProcessCounters r_appProcessInfo() = 0;

protected:
    ~RAppProcessInfoBroker() = default;
};

} // namespace Zq

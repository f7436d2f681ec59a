#pragma once

#include "brokers/RProcessorCounters.h"
#include "brokers/RProcessorSummary.h"
#include "vordane_export.h"

#include <list>
#include <string>

namespace Zq {

// The processors of the machine; one shared object per system-information factory.
class VORDANE_EXPORT RProcessorInfoBroker
{
public:
    virtual RProcessorSummary r_processorSummary() = 0;
    virtual RProcessorTimes r_processorTimes() = 0;
    virtual int r_processorCount() = 0;
    // All zero when the counters cannot be read.
    virtual RProcessorCounters r_processorInfo(const std::string &instanceName) = 0;
    // One record per name of r_processorNames.
    virtual std::list<RProcessorCounters> r_processorInfo() = 0;
    // "_Total", then "<n>,_Total" for each logical processor n from 0.
    virtual std::list<std::string> r_processorNames() = 0;

protected:
    ~RProcessorInfoBroker() = default;
};

} // namespace Zq

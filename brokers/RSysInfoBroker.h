#pragma once

#include "vordane_export.h"

#include <string>

namespace Zq {

struct RAppProcessCounters;
struct RProcessorCounters;

// Operating-system facts and the combined processor and process load, made by an
// RSysInfoBrokerFactory. A load pass samples twice, half a second apart: call it from a
// worker thread.
class VORDANE_EXPORT RSysInfoBroker
{
public:
    virtual std::string r_buildAbi() = 0;
    virtual std::string r_buildCpuArchitecture() = 0;
    virtual std::string r_currentCpuArchitecture() = 0;
    virtual std::string r_kernelType() = 0;
    virtual std::string r_kernelVersion() = 0;
    virtual int r_macVersion() = 0;
    virtual std::string r_machineHostName() = 0;
    virtual std::string r_prettyProductName() = 0;
    virtual std::string r_productType() = 0;
    virtual std::string r_productVersion() = 0;
    virtual int r_windowsVersion() = 0;
    // True when both records were filled; otherwise both stay as the caller set them.
    virtual bool r_processorAndAppLoadInfo(RProcessorCounters &processor,
                                           RAppProcessCounters &process) = 0;

protected:
    ~RSysInfoBroker() = default;
};

} // namespace Zq

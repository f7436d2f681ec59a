#pragma once

#include "brokers/RBroker.h"
#include "vordane_export.h"

#include <string>

namespace Zq {

class RAppProcessInfoBroker;
class RProcessorInfoBroker;
class RSysInfoBroker;

// The system-information broker factory, found under "RSysInfoBrokerFactory". A concrete
// factory derives from this class and installs no identity of its own.
//
// The base offers nothing (null / false).
class VORDANE_EXPORT RSysInfoBrokerFactory : public RBroker
{
public:
    RSysInfoBrokerFactory();
    ~RSysInfoBrokerFactory() override;

    static const char *getClassNameStatic();

    // `instanceName` is the processor instance, "_Total" for all processors.
    virtual RSysInfoBroker *createSysInfo(const std::string &instanceName);
    virtual bool destroySysInfo(RSysInfoBroker *info);
    // One shared object, made on the first call.
    virtual RProcessorInfoBroker *createProcessorInfo();
    // False for null; true after the shared object is released.
    virtual bool destroyProcessorInfo(RProcessorInfoBroker *info);
    virtual RAppProcessInfoBroker *createAppProcessInfo();
    virtual bool destroyAppProcessInfo(RAppProcessInfoBroker *info);
};

} // namespace Zq

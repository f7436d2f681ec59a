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
// Every operation is the concrete factory's to implement: one that forgets
// an override does not compile.
class VORDANE_EXPORT RSysInfoBrokerFactory : public RBroker
{
public:
    RSysInfoBrokerFactory();
    ~RSysInfoBrokerFactory() override;

    static const char *getClassNameStatic();

    // `instanceName` is the processor instance, "_Total" for all processors.
    virtual RSysInfoBroker *createSysInfo(const std::string &instanceName) = 0;
    virtual bool destroySysInfo(RSysInfoBroker *info) = 0;
    // One shared object, made on the first call.
    virtual RProcessorInfoBroker *createProcessorInfo() = 0;
    // False for null; true after the shared object is released.
    virtual bool destroyProcessorInfo(RProcessorInfoBroker *info) = 0;
    virtual RAppProcessInfoBroker *createAppProcessInfo() = 0;
    virtual bool destroyAppProcessInfo(RAppProcessInfoBroker *info) = 0;
};

} // namespace Zq

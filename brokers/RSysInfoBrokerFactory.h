#pragma once

#include "brokers/RBroker.h"
#include "vordane_export.h"

namespace Zq {

// The system-information broker factory, found under "RSysInfoBrokerFactory". A concrete factory
// derives from this class and installs no identity of its own.
class VORDANE_EXPORT RSysInfoBrokerFactory : public RBroker
{
public:
    RSysInfoBrokerFactory();
    ~RSysInfoBrokerFactory() override;

    static const char *getClassNameStatic();
};

} // namespace Zq

#pragma once

#include "brokers/RBroker.h"
#include "vordane_export.h"

namespace Zq {

// The camera broker factory, found under "RCameraFactory". A concrete factory
// derives from this class and installs no identity of its own.
class VORDANE_EXPORT RCameraFactory : public RBroker
{
public:
    RCameraFactory();
    ~RCameraFactory() override;

    static const char *getClassNameStatic();
};

} // namespace Zq

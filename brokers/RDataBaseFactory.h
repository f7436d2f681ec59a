#pragma once

#include "brokers/RBroker.h"
#include "vordane_export.h"

namespace Zq {

// The database broker factory, found under "RDataBaseFactory". A concrete factory
// derives from this class and installs no identity of its own.
class VORDANE_EXPORT RDataBaseFactory : public RBroker
{
public:
    RDataBaseFactory();
    ~RDataBaseFactory() override;

    static const char *getClassNameStatic();
};

} // namespace Zq

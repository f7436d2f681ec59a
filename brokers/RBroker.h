#pragma once

#include "brokers/RObject.h"
#include "vordane_export.h"

namespace Zq {

// Base of every broker factory; found by class name in an RBrokerSetting.
class VORDANE_EXPORT RBroker : public RObject
{
public:
    RBroker();
    virtual ~RBroker();
    RBroker(const RBroker &) = delete;
    RBroker &operator=(const RBroker &) = delete;

    static const char *getClassNameStatic();
};

} // namespace Zq

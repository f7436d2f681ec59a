#pragma once

#include "brokers/RBroker.h"
#include "vordane_export.h"

#include <string>

namespace Zq {

class RDbBroker;

// The database broker factory, found under "RDataBaseFactory". A concrete factory
// derives from this class and installs no identity of its own.
//
// The base offers no connections (null).
class VORDANE_EXPORT RDataBaseFactory : public RBroker
{
public:
    RDataBaseFactory();
    ~RDataBaseFactory() override;

    static const char *getClassNameStatic();

    // A new connection whose driver and name are set; the factory keeps it in its list.
    virtual RDbBroker *createDataBase(const std::string &type, const std::string &connectionName);
    // Null is ignored; otherwise the factory drops the connection from its list.
    virtual void destroyDataBase(RDbBroker *database);
};

} // namespace Zq

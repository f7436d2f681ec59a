#pragma once

#include "brokers/RBroker.h"
#include "vordane_export.h"

#include <string>

namespace Zq {

class RDbBroker;

// The database broker factory, found under "RDataBaseFactory". A concrete factory
// derives from this class and installs no identity of its own.
//
// Every operation is the concrete factory's to implement: one that forgets
// an override does not compile.
class VORDANE_EXPORT RDataBaseFactory : public RBroker
{
public:
    RDataBaseFactory();
    ~RDataBaseFactory() override;

    static const char *getClassNameStatic();

    // A new connection whose driver and name are set; the factory keeps it in its list.
    virtual RDbBroker *createDataBase(const std::string &type,
                                      const std::string &connectionName) = 0;
    // Null is ignored; otherwise the factory drops the connection from its list.
    virtual void destroyDataBase(RDbBroker *database) = 0;
};

} // namespace Zq

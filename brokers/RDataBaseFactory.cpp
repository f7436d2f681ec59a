#include "brokers/RDataBaseFactory.h"

namespace Zq {

RDataBaseFactory::RDataBaseFactory()
{
    installIdentity<RDataBaseFactory>();
}

RDataBaseFactory::~RDataBaseFactory() = default;

const char *RDataBaseFactory::getClassNameStatic()
{
    return "RDataBaseFactory";
}

RDbBroker *RDataBaseFactory::createDataBase(const std::string &type,
                                            const std::string &connectionName)
{
    (void)type;
    (void)connectionName;
    return nullptr;
}

void RDataBaseFactory::destroyDataBase(RDbBroker *database)
{
    (void)database;
}

} // namespace Zq

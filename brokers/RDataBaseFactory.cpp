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

} // namespace Zq

#include "brokers/RSysInfoBrokerFactory.h"

namespace Zq {

RSysInfoBrokerFactory::RSysInfoBrokerFactory()
{
    installIdentity<RSysInfoBrokerFactory>();
}

RSysInfoBrokerFactory::~RSysInfoBrokerFactory() = default;

const char *RSysInfoBrokerFactory::getClassNameStatic()
{
    return "RSysInfoBrokerFactory";
}

} // namespace Zq

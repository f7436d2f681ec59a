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

RSysInfoBroker *RSysInfoBrokerFactory::createSysInfo(const std::string &instanceName)
{
    (void)instanceName;
    return nullptr;
}

bool RSysInfoBrokerFactory::destroySysInfo(RSysInfoBroker *info)
{
    (void)info;
    return false;
}

RProcessorInfoBroker *RSysInfoBrokerFactory::createProcessorInfo()
{
    return nullptr;
}

bool RSysInfoBrokerFactory::destroyProcessorInfo(RProcessorInfoBroker *info)
{
    (void)info;
    return false;
}

RAppProcessInfoBroker *RSysInfoBrokerFactory::createAppProcessInfo()
{
    return nullptr;
}

bool RSysInfoBrokerFactory::destroyAppProcessInfo(RAppProcessInfoBroker *info)
{
    (void)info;
    return false;
}

} // namespace Zq

#include "brokers/RTimerFactory.h"

namespace Zq {

RTimerFactory::RTimerFactory()
{
    installIdentity<RTimerFactory>();
}

RTimerFactory::~RTimerFactory() = default;

const char *RTimerFactory::getClassNameStatic()
{
    return "RTimerFactory";
}

RTimerBroker *RTimerFactory::createTimer()
{
    return nullptr;
}

bool RTimerFactory::destroyTimer(RTimerBroker *timer)
{
    (void)timer;
    return false;
}

} // namespace Zq

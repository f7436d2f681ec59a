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

} // namespace Zq

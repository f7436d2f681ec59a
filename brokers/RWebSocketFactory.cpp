#include "brokers/RWebSocketFactory.h"

namespace Zq {

RWebSocketFactory::RWebSocketFactory()
{
    installIdentity<RWebSocketFactory>();
}

RWebSocketFactory::~RWebSocketFactory() = default;

const char *RWebSocketFactory::getClassNameStatic()
{
    return "RWebSocketFactory";
}

} // namespace Zq

#include "brokers/RBroker.h"

namespace Zq {

RBroker::RBroker()
{
    installIdentity<RBroker>();
}

RBroker::~RBroker() = default;

const char *RBroker::getClassNameStatic()
{
    return "RBroker";
}

} // namespace Zq

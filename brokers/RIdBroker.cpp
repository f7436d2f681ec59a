#include "brokers/RIdBroker.h"

namespace Zq {

RIdBroker::RIdBroker()
{
    installIdentity<RIdBroker>();
}

RIdBroker::~RIdBroker() = default;

void RIdBroker::setid(const unsigned long long &id)
{
    m_id = id;
}

unsigned long long RIdBroker::id()
{
    return m_id;
}

const char *RIdBroker::getClassNameStatic()
{
    return "RIdBroker";
}

} // namespace Zq

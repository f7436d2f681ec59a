#include "brokers/tests/RTestTimerFactory.h"

#include "brokers/RTimerFactory.h"

namespace {

// A concrete factory of another library: it installs no identity of its own.
class RTestTimerFactory final : public Zq::RTimerFactory
{
public:
    int marker = 4711;
};

} // namespace

Zq::RBroker *createTestTimerFactory()
{
    return new RTestTimerFactory;
}

void destroyTestTimerFactory(Zq::RBroker *broker)
{
    delete broker;
}

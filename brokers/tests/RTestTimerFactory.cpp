#include "brokers/tests/RTestTimerFactory.h"

#include "brokers/RTimerFactory.h"

namespace {

// A concrete factory of another library: it installs no identity of its own.
class RTestTimerFactory final : public Zq::RTimerFactory
{
public:
    Zq::RTimerBroker *createTimer() override { return nullptr; }
    bool destroyTimer(Zq::RTimerBroker *) override { return false; }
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

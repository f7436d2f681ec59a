#include "brokers/RDbBroker.h"

namespace Zq {

RDbBroker::~RDbBroker() = default;

} // namespace Zq

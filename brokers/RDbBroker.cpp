#include "brokers/RDbBroker.h"

namespace Zq {

RDbBroker::~RDbBroker() = default;

bool RDbBroker::r_readNative(const std::function<void(sqlite3 *)> &)
{
    return false;
}

} // namespace Zq

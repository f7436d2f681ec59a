#include "brokers/RDbQuery.h"

namespace Zq {

RDbQuery::~RDbQuery() = default;

} // namespace Zq

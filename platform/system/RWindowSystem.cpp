/*
 * Defines the destructor out of line, anchoring the interface's vtable here.
 */
#include "platform/system/RWindowSystem.h"

namespace Zq {

RWindowSystem::~RWindowSystem() = default;

} // namespace Zq

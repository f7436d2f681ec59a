/*
 * Gives the interface's virtual destructor its single out-of-line definition.
 */
#include "platform/system/IWindowSource.h"

namespace Zq {

IWindowSource::~IWindowSource() = default;

} // namespace Zq

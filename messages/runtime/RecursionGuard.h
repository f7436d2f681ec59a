#pragma once

#include "slothjson_export.h"

namespace slothjson {
namespace detail {

// Counts, per thread, how deep the decoders of self-nesting types (a tree
// node holding a map of tree nodes) are inside one another, so that a
// document nested too deeply is refused instead of exhausting the stack.
class SLOTHJSON_EXPORT RecursionGuard
{
public:
    RecursionGuard();
    ~RecursionGuard();
    RecursionGuard(const RecursionGuard &) = delete;
    RecursionGuard &operator=(const RecursionGuard &) = delete;

    // False when the limit (kMaxRecursionDepth) was reached: decode nothing.
    bool entered() const { return m_entered; }

private:
    bool m_entered;
};

} // namespace detail
} // namespace slothjson

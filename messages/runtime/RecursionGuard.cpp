/*
 * Admits a guard while the thread's count is below the limit; only admitted guards raise it, so
 * only they lower it.
 */
#include "messages/runtime/RecursionGuard.h"

#include "messages/runtime/SlothjsonBase.h"

namespace slothjson {
namespace detail {

namespace {
thread_local unsigned t_depth = 0;
}

RecursionGuard::RecursionGuard()
    : m_entered(t_depth < kMaxRecursionDepth)
{
    if (m_entered)
        ++t_depth;
}

RecursionGuard::~RecursionGuard()
{
    if (m_entered)
        --t_depth;
}

} // namespace detail
} // namespace slothjson

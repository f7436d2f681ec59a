#include "platform/corelib/RThreadChecker.h"

#include <cstdio>
#include <cstdlib>

namespace Zq {

bool RThreadChecker::isOwner() const
{
    const std::thread::id self = std::this_thread::get_id();
    std::thread::id expected{};
    if (m_owner.compare_exchange_strong(expected, self))
        return true;
    return expected == self;
}

void RThreadChecker::attach()
{
    m_owner.store(std::this_thread::get_id());
}

void RThreadChecker::detach()
{
    m_owner.store(std::thread::id{});
}

void RThreadChecker::assertOwner(const char *where) const
{
#if !defined(NDEBUG) || defined(QUENLOR_THREAD_CHECKS)
    if (!isOwner()) {
        std::fprintf(stderr, "%s called on a thread that does not own its members\n",
                     where ? where : "?");
        std::abort();
    }
#else
    (void)where;
#endif
}

} // namespace Zq

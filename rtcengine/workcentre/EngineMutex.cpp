#include "rtcengine/workcentre/EngineMutex.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace VimoroRtc {

static_assert(sizeof(std::atomic<int>) == sizeof(int) && std::atomic<int>::is_always_lock_free,
              "the futex word is the atomic itself");

void EngineMutex::lockContended() noexcept
{
    // Marked as waited for before each sleep, so that the holder's unlock
    // wakes this thread; the sleep returns at once when the lock changed
    // state meanwhile.
    while (m_state.exchange(kHeldWithWaiters, std::memory_order_acquire) != kFree)
        ::syscall(SYS_futex, reinterpret_cast<int *>(&m_state), FUTEX_WAIT_PRIVATE,
                  kHeldWithWaiters, nullptr, nullptr, 0);
}

void EngineMutex::wakeOne() noexcept
{
    ::syscall(SYS_futex, reinterpret_cast<int *>(&m_state), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr,
              0);
}

} // namespace VimoroRtc

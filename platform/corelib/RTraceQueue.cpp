#include "platform/corelib/private/RTraceQueue.h"

#include <climits>
#if defined(__x86_64__)
#include <cpuid.h>
#endif
#include <cstring>
#include <linux/futex.h>
#include <new>
#include <sys/syscall.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace Zq {

namespace {

std::size_t powerOfTwoAtLeast(std::size_t n)
{
    std::size_t p = 2;
    while (p < n)
        p <<= 1;
    return p;
}

// The futex calls behind the waits: a wake is one system call, which a
// signal handler may make, and a waiter sleeps in the kernel.
void futexWait(std::atomic<std::uint32_t> &word, std::uint32_t seen,
               std::chrono::nanoseconds timeout) noexcept
{
    struct timespec rel;
    rel.tv_sec = static_cast<time_t>(timeout.count() / 1000000000);
    rel.tv_nsec = static_cast<long>(timeout.count() % 1000000000);
    ::syscall(SYS_futex, reinterpret_cast<std::uint32_t *>(&word), FUTEX_WAIT_PRIVATE, seen, &rel,
              nullptr, 0);
}

void futexWakeAll(std::atomic<std::uint32_t> &word) noexcept
{
    ::syscall(SYS_futex, reinterpret_cast<std::uint32_t *>(&word), FUTEX_WAKE_PRIVATE, INT_MAX,
              nullptr, nullptr, 0);
}

// How long a waiter sleeps before it looks again on its own: a safety net
// only, every change it waits for comes with a wake.
constexpr std::chrono::milliseconds kRecheck{50};

#if defined(__x86_64__)
// CLFLUSHOPT where the processor has it (leaf 7, EBX bit 23), else CLFLUSH,
// which every x86-64 processor has.
bool hasFlushOpt() noexcept
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_CLFLUSHOPT) != 0;
}
#endif

} // namespace

RTraceQueue::RTraceQueue(std::size_t capacity, std::size_t wakeEvery)
    : m_capacity(powerOfTwoAtLeast(capacity))
    , m_mask(m_capacity - 1)
    , m_wakeMask(std::min(powerOfTwoAtLeast(wakeEvery), m_capacity) - 1)
    , m_slots(new Slot[m_capacity])
#if defined(__x86_64__)
    , m_flushOpt(hasFlushOpt())
#else
    , m_flushOpt(false)
#endif
{
    for (std::size_t i = 0; i < m_capacity; ++i) {
        // No position has this sequence before its first lap's line is in.
        m_slots[i].seq.store(~std::uint64_t(0), std::memory_order_relaxed);
        m_slots[i].heap = nullptr;
    }
}

RTraceQueue::~RTraceQueue()
{
    // The texts of lines not taken; a taken line's was freed by take().
    for (std::uint64_t pos = m_head; pos != m_tail.load(); ++pos) {
        Slot &slot = m_slots[pos & m_mask];
        if (slot.seq.load(std::memory_order_acquire) == pos + 1)
            delete[] slot.heap;
    }
}

// Inlined into both pushes: a call of its own, with the line's seven
// values passed on again, was a tenth of a line's hand-over.
__attribute__((always_inline)) inline void
RTraceQueue::fill(std::uint64_t pos, void *target, spdlog::level::level_enum level,
                  std::uint64_t stamp, std::size_t threadId, spdlog::string_view_t text,
                  Render render) noexcept
{
    Slot &slot = m_slots[pos & m_mask];
    slot.stamp = stamp;
    slot.threadId = threadId;
    slot.target = target;
    slot.level = static_cast<std::uint8_t>(level);
    slot.heap = nullptr;
    slot.render = render;
    std::size_t size = text.size();
    if (size <= sizeof slot.text) {
        std::memcpy(slot.text, text.data(), size);
    } else if (char *heap = new (std::nothrow) char[size]) {
        std::memcpy(heap, text.data(), size);
        slot.heap = heap;
    } else if (!render) {
        size = sizeof slot.text; // no memory: the line's start rather than nothing
        std::memcpy(slot.text, text.data(), size);
    } else {
        // Packed bytes cut short cannot be rebuilt: a note takes their place.
        static constexpr char kNote[] = "[a trace line was lost: no memory]";
        slot.render = nullptr;
        size = sizeof kNote - 1;
        std::memcpy(slot.text, kNote, size);
    }
    slot.size = static_cast<std::uint32_t>(std::min<std::size_t>(size, UINT32_MAX));
    // The slot is the writer's once published: what follows reads none of it.
    const std::size_t used = slotBytes(slot.heap ? 0 : size);
    slot.seq.store(pos + 1, std::memory_order_release);
    // The next slot, likely this thread's next line's: asked for now, it is
    // this core's by then instead of a wait for the writer's core to give it
    // up. As many of its cache lines as this line filled, the next one
    // likely being alike (a state change's line fills two).
    const char *next = reinterpret_cast<const char *>(&m_slots[(pos + 1) & m_mask]);
    __builtin_prefetch(next, 1, 3);
    __builtin_prefetch(next + 64, 1, 3);
    if (used > 128)
        __builtin_prefetch(next + 128, 1, 3);
    if (used > 192)
        __builtin_prefetch(next + 192, 1, 3);
    if (level >= spdlog::level::warn || ((pos + 1) & m_wakeMask) == 0)
        wakeIfSleeping(pos + 1);
}

void RTraceQueue::push(void *target, spdlog::level::level_enum level, std::uint64_t stamp,
                       std::size_t threadId, spdlog::string_view_t text, Render render) noexcept
{
    const std::uint64_t pos = m_tail.fetch_add(1, std::memory_order_relaxed);
    if (!hasRoom(pos))
        waitForRoom(pos);
    fill(pos, target, level, stamp, threadId, text, render);
}

bool RTraceQueue::tryPush(void *target, spdlog::level::level_enum level, std::uint64_t stamp,
                          std::size_t threadId, spdlog::string_view_t text, Render render) noexcept
{
    // A position is claimed only while its slot is free: a caller that
    // claimed one would have to wait for it.
    std::uint64_t pos = m_tail.load(std::memory_order_relaxed);
    do {
        if (!hasRoom(pos)) {
            wakeIfSleeping(pos + 1 - m_capacity);
            return false;
        }
    } while (!m_tail.compare_exchange_weak(pos, pos + 1, std::memory_order_relaxed));
    fill(pos, target, level, stamp, threadId, text, render);
    return true;
}

void RTraceQueue::waitForRoom(std::uint64_t pos) noexcept
{
    // The room wanted: the slot of `pos`, free once the line a lap before
    // it was taken.
    const std::uint64_t upTo = pos + 1 - m_capacity;
    wakeIfSleeping(upTo);
    for (int i = 0; i < 64; ++i) {
        if (hasRoom(pos))
            return;
        std::this_thread::yield();
    }
    m_waiters.fetch_add(1, std::memory_order_seq_cst);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    for (;;) {
        const std::uint32_t seen = m_progress.load(std::memory_order_acquire);
        if (hasRoom(pos))
            break;
        wakeIfSleeping(upTo);
        futexWait(m_progress, seen, kRecheck);
    }
    m_waiters.fetch_sub(1, std::memory_order_release);
}

void RTraceQueue::wakeIfSleeping(std::uint64_t upTo) noexcept
{
    std::uint64_t wanted = m_wakeUpTo.load(std::memory_order_relaxed);
    while (wanted < upTo &&
           !m_wakeUpTo.compare_exchange_weak(wanted, upTo, std::memory_order_relaxed)) {
    }
    // Pairs with the fences in sleep() and sleepUntilWoken(): either the
    // writer sees this line (or how far it wants the writer to take), or
    // this caller sees the writer asleep.
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (m_sleeping.load(std::memory_order_relaxed) &&
        m_sleeping.exchange(false, std::memory_order_acq_rel))
        wakeWriter();
}

void RTraceQueue::wakeWriter() noexcept
{
    m_wakeWord.fetch_add(1, std::memory_order_release);
    futexWakeAll(m_wakeWord);
}

void RTraceQueue::wakeWaiters() noexcept
{
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (m_waiters.load(std::memory_order_relaxed) > 0) {
        m_progress.fetch_add(1, std::memory_order_release);
        futexWakeAll(m_progress);
    }
}

void RTraceQueue::requestFlush() noexcept
{
    m_flushWanted.store(true, std::memory_order_release);
    wakeWriter();
}

bool RTraceQueue::waitFlushed(std::uint64_t count, std::chrono::milliseconds wait) noexcept
{
    if (flushed() >= count)
        return true;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    m_waiters.fetch_add(1, std::memory_order_seq_cst);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    requestFlush();
    bool done = false;
    for (;;) {
        const std::uint32_t seen = m_progress.load(std::memory_order_acquire);
        if (flushed() >= count) {
            done = true;
            break;
        }
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::nanoseconds::zero())
            break;
        futexWait(m_progress, seen,
                  std::min<std::chrono::nanoseconds>(left, std::chrono::nanoseconds(kRecheck)));
        // A flush that is not there yet was perhaps taken by an earlier request.
        if (flushed() < count)
            requestFlush();
    }
    m_waiters.fetch_sub(1, std::memory_order_release);
    return done;
}

void RTraceQueue::reportFlushed() noexcept
{
    if (m_flushed.load(std::memory_order_relaxed) == m_head)
        return;
    m_flushed.store(m_head, std::memory_order_release);
    wakeWaiters();
}

void RTraceQueue::sleep(std::chrono::milliseconds timeout) noexcept
{
    lieDown(timeout, true);
}

void RTraceQueue::sleepUntilWoken(std::chrono::milliseconds timeout) noexcept
{
    lieDown(timeout, false);
}

void RTraceQueue::lieDown(std::chrono::milliseconds timeout, bool anyLineWakes) noexcept
{
    const std::uint32_t seen = m_wakeWord.load(std::memory_order_acquire);
    m_sleeping.store(true, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    const bool wanted = m_flushWanted.load(std::memory_order_relaxed) ||
                        m_wakeUpTo.load(std::memory_order_relaxed) > m_head ||
                        (anyLineWakes && pending());
    if (!wanted)
        futexWait(m_wakeWord, seen, timeout);
    m_sleeping.store(false, std::memory_order_relaxed);
}

} // namespace Zq

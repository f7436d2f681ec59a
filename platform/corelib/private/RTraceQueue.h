#pragma once

#include "abrevo_export.h"
#include "platform/corelib/private/RTraceStamp.h"

#include <fmt/format.h>
#include <spdlog/common.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace Zq {

// The trace log's hand-over from the threads that log to its one writer
// thread: a ring of preallocated slots, taken in the order the lines were
// handed over. Handing a line over copies it into its slot (a line longer
// than a slot's room is the only one that allocates) and wakes nobody,
// except every `wakeEvery`-th line and every warning or above, and only
// when the writer sleeps. A full ring makes the caller wait for room, so no
// line is ever dropped. The writer finds the rest on its own short timer.
class ABREVO_EXPORT RTraceQueue
{
public:
    // Turns a line's packed bytes into its text on the writer thread (the
    // same type as RLog::Render); false drops the line.
    using Render = bool (*)(const char *data, std::size_t size, fmt::memory_buffer &out);

    // One line as the writer is given it; `text` lives until the callback
    // returns. With `render`, `text` holds the bytes it turns into the line.
    struct Line
    {
        spdlog::log_clock::time_point time;
        std::size_t threadId;
        void *target;
        spdlog::level::level_enum level;
        spdlog::string_view_t text;
        Render render;
    };

    // `capacity` and `wakeEvery` are rounded up to powers of two;
    // `wakeEvery` is at most `capacity`.
    RTraceQueue(std::size_t capacity, std::size_t wakeEvery);
    ~RTraceQueue();
    RTraceQueue(const RTraceQueue &) = delete;
    RTraceQueue &operator=(const RTraceQueue &) = delete;

    // --- Any thread ---

    // Hands one line over, waiting while the ring is full. `target` is the
    // writer's to interpret; `stamp` is RTraceStamp::now() taken for the
    // line; `text` is the line, or with `render` the bytes it turns into the
    // line (copied alike).
    void push(void *target, spdlog::level::level_enum level, std::uint64_t stamp,
              std::size_t threadId, spdlog::string_view_t text, Render render = nullptr) noexcept;
    // The same without the wait: false, with nothing handed over (and the
    // writer woken), when the ring is full.
    bool tryPush(void *target, spdlog::level::level_enum level, std::uint64_t stamp,
                 std::size_t threadId, spdlog::string_view_t text,
                 Render render = nullptr) noexcept;
    // Lines handed over so far (their hand-over begun).
    std::uint64_t handed() const noexcept { return m_tail.load(std::memory_order_acquire); }
    // Lines the writer reported written and flushed so far.
    std::uint64_t flushed() const noexcept { return m_flushed.load(std::memory_order_acquire); }
    // Asks the writer to flush at once and wakes it. Safe in a signal handler.
    void requestFlush() noexcept;
    // Waits until the first `count` lines are reported flushed (asking the
    // writer for it); false when `wait` ran out first.
    bool waitFlushed(std::uint64_t count, std::chrono::milliseconds wait) noexcept;
    // Threads now waiting for room or for a flush.
    int waiting() const noexcept { return m_waiters.load(std::memory_order_acquire); }

    // --- The writer thread only ---

    // Gives the published lines in order to `sink` (at most `max`), frees
    // their slots and wakes the callers waiting for room; returns how many.
    template <typename Sink> std::size_t take(Sink &&sink, std::size_t max);
    // Reports every line taken so far as flushed.
    void reportFlushed() noexcept;
    // Whether someone asked for a flush since the last call.
    bool takeFlushRequest() noexcept
    {
        return m_flushWanted.load(std::memory_order_relaxed) &&
               m_flushWanted.exchange(false, std::memory_order_acq_rel);
    }
    // Whether a line was handed over that is not taken yet (perhaps still
    // being copied in).
    bool pending() const noexcept { return m_tail.load(std::memory_order_acquire) != m_head; }
    // Sleeps until woken or until `timeout`; returns at once when a line or a
    // flush request waits.
    void sleep(std::chrono::milliseconds timeout) noexcept;
    // The same, but lines waiting do not end the sleep: only a wake (every
    // `wakeEvery`-th line, a warning, a caller waiting for room), a flush
    // request or `timeout` do; it does not begin while a line that woke the
    // writer is not yet taken.
    void sleepUntilWoken(std::chrono::milliseconds timeout) noexcept;

private:
    // One line. 256 bytes; a short line's header and text share its first
    // cache line.
    // Only the caller writes a slot, only the writer reads it: a caller's
    // copy costs no wait for a cache line the writer holds. Whether a slot is
    // free is told by the writer's published head instead.
    struct alignas(64) Slot
    {
        // One past the position of the line in it, once the line is in. The
        // other fields are the caller's until then, the writer's after, and
        // the next caller's once the writer's head passed the position.
        std::atomic<std::uint64_t> seq;
        std::uint64_t stamp;
        std::size_t threadId;
        void *target;
        char *heap; // the text when it did not fit below
        Render render;
        std::uint32_t size;
        std::uint8_t level;
        char text[256 - 53];
    };
    static_assert(sizeof(Slot) == 256, "a slot is four cache lines");
    // The bytes of a slot a line fills: its header and `textInSlot` bytes
    // of text.
    static constexpr std::size_t slotBytes(std::size_t textInSlot) noexcept
    {
        return sizeof(Slot) - sizeof(Slot::text) + textInSlot;
    }

    // Whether the slot of `pos` is free. The callers' copy of the writer's
    // head is read first: the head itself sits on a line the writer writes,
    // and reading it with every line would wait for the writer's core each
    // time it moved. A copy behind the head only underrates the room.
    bool hasRoom(std::uint64_t pos) noexcept
    {
        if (pos - m_takenSeen.load(std::memory_order_acquire) < m_capacity)
            return true;
        const std::uint64_t taken = m_taken.load(std::memory_order_acquire);
        m_takenSeen.store(taken, std::memory_order_release);
        return pos - taken < m_capacity;
    }
    void waitForRoom(std::uint64_t pos) noexcept;
    // Copies the line into the slot of `pos`, which is free, and publishes it.
    void fill(std::uint64_t pos, void *target, spdlog::level::level_enum level, std::uint64_t stamp,
              std::size_t threadId, spdlog::string_view_t text, Render render) noexcept;
    // Drops a read slot's cache lines from every cache (the writer's
    // side; `onHeap`: its text was not in the slot). Inline, as take() is:
    // the writer releases every line's slot.
    void release(const Slot &slot, bool onHeap) const noexcept;
    void wakeIfSleeping(std::uint64_t upTo) noexcept;
    // Both sleeps; `anyLineWakes`: a line waiting ends it too.
    void lieDown(std::chrono::milliseconds timeout, bool anyLineWakes) noexcept;
    void wakeWriter() noexcept;
    void wakeWaiters() noexcept;

    // The writer's: turns the slots' stamps into times.
    RTraceStamp::Reader m_stamps;

    const std::size_t m_capacity;
    const std::size_t m_mask;
    const std::size_t m_wakeMask;
    const std::unique_ptr<Slot[]> m_slots;
    // Whether release() may use CLFLUSHOPT (x86-64), else CLFLUSH.
    const bool m_flushOpt;

    // Claimed by the callers; apart from what the writer writes.
    alignas(64) std::atomic<std::uint64_t> m_tail{0};
    // m_taken as a caller last read it, on the callers' own line; it may
    // lag behind m_taken (callers store what they read, in any order).
    std::atomic<std::uint64_t> m_takenSeen{0};
    // Owned by the writer thread: the next position to take. Alone on its
    // cache line: the writer moves it for every line, and a caller reading
    // a neighbour would wait for the writer's core on every push.
    alignas(64) std::uint64_t m_head = 0;
    // m_head as the callers see it, published once per take: the slots
    // before it are free. Read by every push, written once per batch.
    alignas(64) std::atomic<std::uint64_t> m_taken{0};
    // Lines flushed so far: written at each flush, read by those waiting for
    // one; on a line of its own, so that a flush does not take m_taken's line
    // from every caller.
    alignas(64) std::atomic<std::uint64_t> m_flushed{0};
    // Futex words: bumped to wake the writer, and by the writer after it
    // freed slots or flushed.
    alignas(64) std::atomic<std::uint32_t> m_wakeWord{0};
    std::atomic<bool> m_sleeping{false};
    std::atomic<bool> m_flushWanted{false};
    // How far the lines that woke the writer want it to take: raised by
    // each, before it looks whether the writer sleeps. A writer that has not
    // taken that far does not lie down to sleep: not when the line came
    // after its last take, nor when that take stopped at a line still being
    // copied in before it.
    std::atomic<std::uint64_t> m_wakeUpTo{0};
    alignas(64) std::atomic<std::uint32_t> m_progress{0};
    std::atomic<int> m_waiters{0};
};

inline void RTraceQueue::release(const Slot &slot, bool onHeap) const noexcept
{
    // The caller that fills this slot next, a lap later, would otherwise
    // find its lines still held by the writer's core and wait for each to
    // be taken from there: measured, that wait made a logged line cost its
    // caller up to twice as much, depending on where the two threads ran.
    // Flushed, the lines come from memory, which the caller's prefetch of
    // the next slot covers. A flush loses nothing (the writer wrote none of
    // these lines; a line written since is written back first).
#if defined(__x86_64__)
    const std::size_t used = slotBytes(onHeap ? 0 : slot.size);
    const char *base = reinterpret_cast<const char *>(&slot);
    for (std::size_t at = 0; at < used; at += 64) {
        if (m_flushOpt)
            asm volatile("clflushopt %0" ::"m"(*(base + at)));
        else
            asm volatile("clflush %0" ::"m"(*(base + at)));
    }
#else
    (void)slot;
    (void)onHeap;
#endif
}

template <typename Sink> std::size_t RTraceQueue::take(Sink &&sink, std::size_t max)
{
    std::size_t n = 0;
    std::uint64_t head = m_head;
    m_stamps.calibrate();
    for (; n < max; ++n) {
        Slot &slot = m_slots[head & m_mask];
        if (slot.seq.load(std::memory_order_acquire) != head + 1)
            break;
        // A slot two ahead, likely filled on another core: asked for now,
        // its lines are here when the writer comes to it instead of each
        // read waiting for that core (most of what a line cost the writer).
        const char *ahead = reinterpret_cast<const char *>(&m_slots[(head + 2) & m_mask]);
        for (int line = 0; line < 4; ++line)
            __builtin_prefetch(ahead + 64 * line, 0, 3);
        const char *text = slot.heap ? slot.heap : slot.text;
        sink(Line{m_stamps.toTime(slot.stamp), slot.threadId, slot.target,
                  static_cast<spdlog::level::level_enum>(slot.level),
                  spdlog::string_view_t(text, slot.size), slot.render});
        const bool onHeap = slot.heap != nullptr;
        delete[] slot.heap; // the next caller sets its own
        release(slot, onHeap);
        m_head = ++head;
    }
    if (n > 0) {
        m_taken.store(head, std::memory_order_release);
        wakeWaiters();
    }
    return n;
}

} // namespace Zq

#pragma once

// The hand-over of the engine's log lines from the threads that log to the
// one thread that writes them: a ring of slots taken in the order they were
// claimed. A line whose text lives as long as the process (a log statement's
// own text, with no argument) is handed over as its address, not copied;
// any other line is copied into its slot, or into memory of its own when it
// is longer than a slot holds. A full ring refuses the line (tryPush): what
// then happens is the caller's choice. Nobody is woken for a line, except
// every `wakeEvery`-th line and a line handed with `wakeWriter`, and only when the
// writer sleeps; the writer finds the rest on its own short timer.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace VimoroRtc {
namespace zqlog {

class LineRing
{
public:
    // `capacity` and `wakeEvery` are powers of two, `wakeEvery` at most
    // `capacity`.
    LineRing(std::size_t capacity, std::size_t wakeEvery);
    ~LineRing();
    LineRing(const LineRing &) = delete;
    LineRing &operator=(const LineRing &) = delete;

    // --- Any thread ---

    // Hands a line over; false, with nothing handed over, when the ring is
    // full. A long line that can have no copy of its own (no memory) is
    // handed over cut to what its slot holds, its last byte kept. `lasting`:
    // the text stays as it is for the life of the process, and only its
    // address is kept.
    bool tryPush(const char *text, std::size_t size, bool lasting, bool wakeWriter) noexcept;
    // Lines claimed so far (their hand-over begun).
    std::uint64_t handed() const noexcept { return m_tail.load(std::memory_order_acquire); }
    // Asks the writer to write out and flush at once, and wakes it.
    void requestFlush() noexcept;
    // Waits until the first `count` lines are reported flushed (asking the
    // writer for it); false when `wait` ran out first.
    bool waitFlushed(std::uint64_t count, std::chrono::milliseconds wait) noexcept;

    // --- The writer thread only ---

    // Gives the handed lines in order to `sink(text, size)` (at most `max`),
    // and frees their slots; returns how many.
    template <typename Sink> std::size_t take(Sink &&sink, std::size_t max);
    // Reports every line taken so far as flushed.
    void reportFlushed() noexcept;
    // Whether someone asked for a flush since the last call.
    bool takeFlushRequest() noexcept
    {
        return m_flushWanted.load(std::memory_order_relaxed) &&
               m_flushWanted.exchange(false, std::memory_order_acq_rel);
    }
    // Whether a line was claimed that is not taken yet (perhaps still being
    // copied in).
    bool pending() const noexcept { return m_tail.load(std::memory_order_acquire) != m_head; }
    // Sleeps until woken (every `wakeEvery`-th line, a line handed with
    // `wakeWriter`, a flush request) or until `timeout`. A wake that came while the
    // writer was awake ends the next sleep at once.
    void sleepUntilWoken(std::chrono::milliseconds timeout) noexcept;

private:
    // Two cache lines. A short line's text shares the first with the
    // header; a lasting line's slot is only its header.
    struct alignas(64) Slot
    {
        // The position the slot is free for, or that position plus one once
        // its line is in (the classic bounded queue's sequence).
        std::atomic<std::uint64_t> seq;
        // The text when it is not in `inPlace`: a lasting text, or a copy
        // of its own (`own`) that the writer frees.
        const char *text;
        std::uint32_t size;
        bool own;
        char inPlace[128 - 24];
    };
    static_assert(sizeof(Slot) == 128, "a slot is two cache lines");

    void wake() noexcept;

    const std::size_t m_capacity;
    const std::size_t m_mask;
    const std::size_t m_wakeMask;
    const std::unique_ptr<Slot[]> m_slots;

    // Claimed by the callers.
    alignas(64) std::atomic<std::uint64_t> m_tail{0};
    // The writer's own: the next position to take. Alone on its line.
    alignas(64) std::uint64_t m_head = 0;
    // Lines flushed so far, on a line of its own.
    alignas(64) std::atomic<std::uint64_t> m_flushed{0};
    std::atomic<int> m_flushWaiters{0};
    std::mutex m_flushLock;
    std::condition_variable m_flushedCv;
    // The writer's sleep.
    alignas(64) std::atomic<bool> m_woken{false};
    std::atomic<bool> m_sleeping{false};
    std::atomic<bool> m_flushWanted{false};
    std::mutex m_sleepLock;
    std::condition_variable m_wakeCv;
};

template <typename Sink> std::size_t LineRing::take(Sink &&sink, std::size_t max)
{
    std::size_t n = 0;
    for (; n < max; ++n) {
        Slot &slot = m_slots[m_head & m_mask];
        if (slot.seq.load(std::memory_order_acquire) != m_head + 1)
            break;
        const char *text = slot.text ? slot.text : slot.inPlace;
        sink(text, static_cast<std::size_t>(slot.size));
        if (slot.own)
            std::free(const_cast<char *>(slot.text));
        slot.seq.store(m_head + m_capacity, std::memory_order_release);
        ++m_head;
    }
    return n;
}

} // namespace zqlog
} // namespace VimoroRtc

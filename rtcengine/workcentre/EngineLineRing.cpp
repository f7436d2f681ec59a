#include "rtcengine/workcentre/EngineLineRing.h"

#include "rtcengine/workcentre/EngineLogFormat.h"

#include <cstring>

namespace VimoroRtc {
namespace zqlog {

LineRing::LineRing(std::size_t capacity, std::size_t wakeEvery)
    : m_capacity(capacity)
    , m_mask(capacity - 1)
    , m_wakeMask(wakeEvery - 1)
    , m_slots(new Slot[capacity])
{
    for (std::size_t i = 0; i < capacity; ++i) {
        m_slots[i].seq.store(i, std::memory_order_relaxed);
        m_slots[i].text = nullptr;
        m_slots[i].size = 0;
        m_slots[i].own = false;
    }
}

LineRing::~LineRing()
{
    // Copies of lines nobody took.
    take([](const char *, std::size_t) {}, m_capacity);
}

bool LineRing::tryPush(const char *text, std::size_t size, bool lasting, bool wakeWriter) noexcept
{
    std::uint64_t pos = m_tail.load(std::memory_order_relaxed);
    Slot *slot;
    for (;;) {
        slot = &m_slots[pos & m_mask];
        const std::uint64_t seq = slot->seq.load(std::memory_order_acquire);
        const auto ahead = static_cast<std::int64_t>(seq - pos);
        if (ahead == 0) {
            if (m_tail.compare_exchange_weak(pos, pos + 1, std::memory_order_relaxed))
                break;
        } else if (ahead < 0) {
            // The slot still holds the line of the lap before: full.
            wake();
            return false;
        } else {
            pos = m_tail.load(std::memory_order_relaxed);
        }
    }
    slot->size = static_cast<std::uint32_t>(size);
    slot->own = false;
    if (lasting) {
        slot->text = text;
    } else if (size <= sizeof slot->inPlace) {
        slot->text = nullptr;
        copyBytes(slot->inPlace, text, size);
    } else if (char *copy = static_cast<char *>(std::malloc(size))) {
        std::memcpy(copy, text, size);
        slot->text = copy;
        slot->own = true;
    } else {
        // No memory for the copy: the line's start rather than nothing, and
        // its line end, so that the next line is not joined onto it.
        const std::size_t room = sizeof slot->inPlace;
        slot->text = nullptr;
        slot->size = static_cast<std::uint32_t>(room);
        copyBytes(slot->inPlace, text, room - 1);
        slot->inPlace[room - 1] = text[size - 1];
    }
    slot->seq.store(pos + 1, std::memory_order_release);
    if (wakeWriter || (pos & m_wakeMask) == m_wakeMask)
        wake();
    return true;
}

void LineRing::wake() noexcept
{
    m_woken.store(true, std::memory_order_seq_cst);
    // A writer not yet asleep sees the flag before it lies down; one asleep
    // is told under its lock, so the notice cannot come between its look at
    // the flag and its wait.
    if (m_sleeping.load(std::memory_order_seq_cst)) {
        {
            std::lock_guard<std::mutex> lock(m_sleepLock);
        }
        m_wakeCv.notify_one();
    }
}

void LineRing::requestFlush() noexcept
{
    m_flushWanted.store(true, std::memory_order_release);
    wake();
}

bool LineRing::waitFlushed(std::uint64_t count, std::chrono::milliseconds wait) noexcept
{
    if (m_flushed.load(std::memory_order_acquire) >= count)
        return true;
    const auto until = std::chrono::steady_clock::now() + wait;
    std::unique_lock<std::mutex> lock(m_flushLock);
    m_flushWaiters.fetch_add(1, std::memory_order_seq_cst);
    bool done = false;
    while (!(done = m_flushed.load(std::memory_order_seq_cst) >= count)) {
        requestFlush();
        // Woken by the writer's report; the short wait covers a report
        // that came between this look and the wait.
        if (m_flushedCv.wait_for(lock, std::chrono::milliseconds(10)) == std::cv_status::timeout &&
            std::chrono::steady_clock::now() >= until)
            break;
    }
    m_flushWaiters.fetch_sub(1, std::memory_order_seq_cst);
    return done || m_flushed.load(std::memory_order_acquire) >= count;
}

void LineRing::reportFlushed() noexcept
{
    m_flushed.store(m_head, std::memory_order_seq_cst);
    if (m_flushWaiters.load(std::memory_order_seq_cst) > 0) {
        {
            std::lock_guard<std::mutex> lock(m_flushLock);
        }
        m_flushedCv.notify_all();
    }
}

void LineRing::sleepUntilWoken(std::chrono::milliseconds timeout) noexcept
{
    std::unique_lock<std::mutex> lock(m_sleepLock);
    m_sleeping.store(true, std::memory_order_seq_cst);
    if (!m_woken.load(std::memory_order_seq_cst))
        m_wakeCv.wait_for(lock, timeout,
                          [this] { return m_woken.load(std::memory_order_seq_cst); });
    m_sleeping.store(false, std::memory_order_relaxed);
    // An exchange: a wake it clears is one whose line the take after it
    // sees; one that comes after it stays set for the next sleep.
    m_woken.exchange(false, std::memory_order_acq_rel);
}

} // namespace zqlog
} // namespace VimoroRtc

/*
 * Passes blocks between two threads through two running counters, whose difference is the fill
 * level and whose remainder by the capacity is the slot. Each release store pairs with the other
 * side's acquire load.
 */
#include "platform/mediasdk/voice/VoiceBlockRing.h"

#include <cstring>

namespace emvarin::voice {

VoiceBlockRing::VoiceBlockRing()
    : m_blocks(new Block[kCapacity])
{}

bool VoiceBlockRing::push(const int16_t *samples, uint64_t takenUs)
{
    const uint32_t pushed = m_pushed.load(std::memory_order_relaxed);
    // Unsigned subtraction survives the counters' wrap: 3 pushed against 0xFFFFFFFF popped is 4
    // waiting. Slots stay in sequence too, as 512 divides 2^32.
    if (pushed - m_popped.load(std::memory_order_acquire) >= kCapacity) {
        m_dropped.fetch_add(1, std::memory_order_relaxed);
        return false;
    }
    Block &b = m_blocks[pushed % kCapacity];
    std::memcpy(b.samples, samples, sizeof b.samples);
    b.takenUs = takenUs;
    // The block is whole before the consumer can see it.
    m_pushed.store(pushed + 1, std::memory_order_release);
    return true;
}

bool VoiceBlockRing::pop(Block &out)
{
    const uint32_t popped = m_popped.load(std::memory_order_relaxed);
    if (popped == m_pushed.load(std::memory_order_acquire))
        return false;
    out = m_blocks[popped % kCapacity];
    // Read before the producer may write the slot again.
    m_popped.store(popped + 1, std::memory_order_release);
    return true;
}

void VoiceBlockRing::clear()
{
    // A block pushed after this load of m_pushed stays in the ring.
    m_popped.store(m_pushed.load(std::memory_order_acquire), std::memory_order_release);
}

bool VoiceBlockRing::empty() const
{
    return m_popped.load(std::memory_order_acquire) == m_pushed.load(std::memory_order_acquire);
}

} // namespace emvarin::voice

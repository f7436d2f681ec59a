#include "platform/mediasdk/voice/VoicePacer.h"

#include <algorithm>
#include <cstring>

namespace emvarin::voice {

VoicePacer::VoicePacer()
    : m_slots(new Packet[kCapacity])
{}

bool VoicePacer::push(const uint8_t *payload, size_t length, int level, uint64_t takenUs)
{
    bool kept = true;
    if (m_count == kCapacity) {
        m_first = (m_first + 1) % kCapacity;
        --m_count;
        ++m_dropped;
        kept = false;
    }
    Packet &p = m_slots[(m_first + m_count) % kCapacity];
    p.length = std::min(length, size_t(kMaxPayload));
    std::memcpy(p.payload, payload, p.length);
    p.level = level;
    p.takenUs = takenUs;
    ++m_count;
    return kept;
}

uint64_t VoicePacer::nextDueUs() const
{
    if (m_count == 0)
        return UINT64_MAX;
    if (m_lastUs == 0)
        return 0;
    const int gapUs = (m_count > kBacklog ? kCatchUpMs : kFrameMs) * 1000;
    return m_lastUs + uint64_t(gapUs);
}

const VoicePacer::Packet *VoicePacer::due(uint64_t nowUs)
{
    const uint64_t at = nextDueUs();
    if (at == UINT64_MAX || nowUs < at)
        return nullptr;
    const Packet *p = &m_slots[m_first];
    m_first = (m_first + 1) % kCapacity;
    --m_count;
    // Held up (a loaded machine): the next leaves a gap after now, not a
    // burst to make up for it; after a pause, at once.
    m_lastUs = at == 0 || nowUs > at + uint64_t(kFrameMs) * 1000 ? nowUs : at;
    return p;
}

void VoicePacer::clear()
{
    m_first = 0;
    m_count = 0;
}

} // namespace emvarin::voice

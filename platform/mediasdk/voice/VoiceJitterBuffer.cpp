#include "platform/mediasdk/voice/VoiceJitterBuffer.h"

#include <speex/speex_jitter.h>

#include <algorithm>
#include <cstring>

namespace emvarin::voice {

namespace {

// The slots are the stream's own: the buffer lets go of a pointer without
// anything to free.
void keepSlot(void *) {}

} // namespace

VoiceJitterBuffer::VoiceJitterBuffer(Settings settings)
    : m_buffer(jitter_buffer_init(kFrame))
{
    Zq::RMutexLocker lock(m_lock);
    // The margin in samples; the late rate as speexdsp counts it.
    spx_int32_t margin = std::max(0, settings.marginMs) * (kRate / 1000);
    spx_int32_t late = std::clamp(settings.maxLateRate, 1, 50);
    jitter_buffer_ctl(m_buffer, JITTER_BUFFER_SET_MARGIN, &margin);
    jitter_buffer_ctl(m_buffer, JITTER_BUFFER_SET_MAX_LATE_RATE, &late);
    // With a destroy callback the buffer keeps the pointers it is given
    // rather than a copy of each packet it allocates.
    void (*keep)(void *) = keepSlot;
    jitter_buffer_ctl(m_buffer, JITTER_BUFFER_SET_DESTROY_CALLBACK, reinterpret_cast<void *>(keep));
}

VoiceJitterBuffer::~VoiceJitterBuffer()
{
    Zq::RMutexLocker lock(m_lock);
    jitter_buffer_destroy(m_buffer);
}

void VoiceJitterBuffer::put(const VoicePacket &packet)
{
    if (packet.payload.empty() || packet.payload.size() > size_t(kMaxPayload))
        return;
    Zq::RMutexLocker lock(m_lock);
    ++m_put;
    Slot &r = m_slots[(packet.timestamp / kFrame) % kDepth];
    // A packet whole rings of frames older than the one its slot holds for
    // the playout is far past its time; copied in, it would take the place
    // of the packet the buffer still points at, which would be lost.
    if (r.held && int32_t(packet.timestamp - r.timestamp) < 0 &&
        (!m_playing || int32_t(r.timestamp - m_playout) >= 0))
        return;
    r.held = true;
    r.timestamp = packet.timestamp;
    r.length = packet.payload.size();
    std::memcpy(r.data, packet.payload.data(), r.length);
    JitterBufferPacket p{};
    p.data = reinterpret_cast<char *>(r.data);
    p.len = static_cast<spx_uint32_t>(r.length);
    p.timestamp = packet.timestamp;
    p.span = kFrame;
    p.sequence = static_cast<spx_uint16_t>(packet.sequence & 0xffff);
    // The whole number, which the buffer keeps untouched.
    p.user_data = packet.sequence;
    jitter_buffer_put(m_buffer, &p);
}

VoiceJitterBuffer::Result VoiceJitterBuffer::take(std::vector<uint8_t> &payload, int &frames,
                                                  uint32_t &sequence)
{
    payload.clear();
    frames = 1;
    sequence = 0;
    Zq::RMutexLocker lock(m_lock);
    if (m_inserting >= kFrame) {
        // The rest of an insertion: the playout holds the frames it asked.
        m_inserting -= kFrame;
        jitter_buffer_remaining_span(m_buffer, static_cast<spx_uint32_t>(m_inserting));
        return Result::Insertion;
    }
    JitterBufferPacket p{};
    spx_int32_t offset = 0;
    const int got = jitter_buffer_get(m_buffer, &p, kFrame, &offset);
    jitter_buffer_tick(m_buffer);
    if (got == JITTER_BUFFER_OK)
        m_playing = true;
    m_playout = static_cast<uint32_t>(jitter_buffer_get_pointer_timestamp(m_buffer));
    if (got == JITTER_BUFFER_OK && p.data) {
        // The buffer hands back the slot's pointer: still this packet's
        // unless a later one took the slot over.
        const Slot &r = m_slots[(p.timestamp / kFrame) % kDepth];
        if (r.held && r.timestamp == p.timestamp && r.data == reinterpret_cast<uint8_t *>(p.data) &&
            r.length > 0) {
            payload.assign(r.data, r.data + r.length);
            sequence = p.user_data;
            return Result::Packet;
        }
        return Result::Missing;
    }
    if (got == JITTER_BUFFER_MISSING && p.span > 0) {
        // The frame lost (its timestamp is where the buffer stands): the
        // next packet, come already, carries it in its FEC.
        const uint32_t next = p.timestamp + kFrame;
        const Slot &r = m_slots[(next / kFrame) % kDepth];
        if (r.held && r.timestamp == next) {
            payload.assign(r.data, r.data + r.length);
            return Result::FromNext;
        }
        return Result::Missing;
    }
    if (got == JITTER_BUFFER_INSERTION) {
        const int span = std::max<int>(kFrame, static_cast<int>(p.span));
        frames = (span + kFrame - 1) / kFrame;
        m_inserting = (frames - 1) * kFrame;
        return Result::Insertion;
    }
    return Result::Missing;
}

void VoiceJitterBuffer::reset()
{
    Zq::RMutexLocker lock(m_lock);
    jitter_buffer_reset(m_buffer);
    m_inserting = 0;
    m_playing = false;
    for (Slot &r : m_slots)
        r.held = false;
}

int VoiceJitterBuffer::waiting()
{
    Zq::RMutexLocker lock(m_lock);
    spx_int32_t count = 0;
    jitter_buffer_ctl(m_buffer, JITTER_BUFFER_GET_AVAILABLE_COUNT, &count);
    return count;
}

int64_t VoiceJitterBuffer::putCount()
{
    Zq::RMutexLocker lock(m_lock);
    return m_put;
}

} // namespace emvarin::voice

#include "platform/mediasdk/voice/VoiceTransport.h"

#include "platform/mediasdk/voice/VoiceFormat.h"

#include <algorithm>
#include <cmath>

namespace emvarin::voice {

VoiceTransport::VoiceTransport(Send send, Deliver deliver)
    : m_send(std::move(send))
    , m_deliver(std::move(deliver))
{}

void VoiceTransport::setSending(bool on)
{
    // Taken under the lock: a frame on its way out either left before the
    // switch or sees it.
    Zq::RMutexLocker lock(m_lock);
    m_sending = on;
}

void VoiceTransport::send(int source, std::vector<uint8_t> payload, int level, uint64_t takenUs)
{
    if ((source != kVoiceSource && source != kShareSoundSource) || payload.empty() ||
        payload.size() > size_t(kMaxPayload))
        return;
    VoicePacket packet;
    {
        Zq::RMutexLocker lock(m_lock);
        if (source == kVoiceSource && !m_sending.load())
            return;
        Source &s = m_sources[source];
        if (!s.started) {
            s.started = true;
        } else {
            ++s.sequence;
            // Frames follow each other every 20 ms; a longer pause moves the
            // clock on by the frames it would have held.
            const double frames =
                takenUs > s.takenUs ? double(takenUs - s.takenUs) / (kFrameMs * 1000.0) : 1.0;
            s.timestamp += uint32_t(kFrame) * uint32_t(frames >= 1.5 ? std::lround(frames) : 1L);
        }
        s.takenUs = takenUs;
        packet.source = source;
        packet.sequence = s.sequence;
        packet.timestamp = s.timestamp;
        packet.takenUs = takenUs;
        packet.level = std::clamp(level, 0, 100);
        packet.payload = std::move(payload);
        if (m_send)
            m_send(packet);
    }
    ++m_sent;
}

void VoiceTransport::receive(const VoicePacket &packet)
{
    if (packet.termid <= 0 || packet.payload.empty() ||
        packet.payload.size() > size_t(kMaxPayload) ||
        (packet.source != kVoiceSource && packet.source != kShareSoundSource)) {
        ++m_refused;
        return;
    }
    ++m_received;
    if (m_deliver)
        m_deliver(packet);
}

} // namespace emvarin::voice

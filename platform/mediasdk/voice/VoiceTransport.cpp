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
    // Taken under the lock: a frame about to be numbered either was before
    // the switch or sees it.
    Zq::RMutexLocker lock(m_lock);
    if (on && !m_sending.load())
        m_sources[kVoiceSource].afresh = true;
    m_sending = on;
}

void VoiceTransport::restart(int source)
{
    if (source == kVoiceSource || source == kShareSoundSource)
        m_sources[source].afresh = true;
}

void VoiceTransport::send(int source, std::vector<uint8_t> payload, int level, uint64_t takenUs)
{
    send(source, payload.data(), payload.size(), level, takenUs);
}

void VoiceTransport::send(int source, const uint8_t *payload, size_t length, int level,
                          uint64_t takenUs)
{
    if ((source != kVoiceSource && source != kShareSoundSource) || !payload || length == 0 ||
        length > size_t(kMaxPayload))
        return;
    Source &s = m_sources[source];
    Zq::RMutexLocker sending(s.sending);
    if (source == kVoiceSource) {
        // Under the switch's lock, and counted there: once setSending(false)
        // returned, nothing more is numbered or counted as sent.
        Zq::RMutexLocker lock(m_lock);
        if (!m_sending.load())
            return;
        ++m_sent;
    } else {
        ++m_sent;
    }
    const bool afresh = s.afresh.exchange(false) || source == kShareSoundSource;
    if (!s.started) {
        s.started = true;
    } else {
        ++s.sequence;
        // A new run's first frame (or the shared sound's after its silent
        // frames) comes after the frames the pause would have held, by the
        // capture times; within a run of the voice, the next frame.
        const double frames =
            afresh && takenUs > s.takenUs ? double(takenUs - s.takenUs) / (kFrameMs * 1000.0) : 1.0;
        s.timestamp += uint32_t(kFrame) * uint32_t(frames >= 1.5 ? std::lround(frames) : 1L);
    }
    s.takenUs = takenUs;
    VoicePacket &packet = s.packet;
    packet.source = source;
    packet.sequence = s.sequence;
    packet.timestamp = s.timestamp;
    packet.takenUs = takenUs;
    packet.level = std::clamp(level, 0, 100);
    packet.payload.assign(payload, payload + length);
    if (m_send)
        m_send(packet);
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

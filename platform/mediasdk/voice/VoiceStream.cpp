#include "platform/mediasdk/voice/VoiceStream.h"

#include <algorithm>

namespace emvarin::voice {

VoiceStream::VoiceStream(int32_t termid, int source, VoiceJitterBuffer::Settings settings)
    : m_termid(termid)
    , m_source(source)
    , m_buffer(settings)
{}

void VoiceStream::put(const VoicePacket &packet)
{
    m_level = packet.level;
    m_arrival = nowUs();
    m_buffer.put(packet);
}

VoiceStream::Frame VoiceStream::next(int16_t *out)
{
    Zq::RMutexLocker lock(m_play);
    int frames = 1;
    uint32_t sequence = 0;
    const VoiceJitterBuffer::Result got = m_buffer.take(m_payload, frames, sequence);
    if (got == VoiceJitterBuffer::Result::Packet)
        m_silentRun = 0;
    if (got == VoiceJitterBuffer::Result::Packet) {
        if (m_silent) {
            // A new run: what the decoder knew of the last one is stale.
            m_decoder.reset();
            m_silent = false;
        }
        if (!m_decodedAny) {
            m_decodedAny = true;
            m_stats.firstSequence = m_stats.lastSequence = sequence;
        } else {
            const int32_t step = int32_t(sequence - m_stats.lastSequence);
            if (step > 1) {
                m_stats.lost += step - 1;
                m_stats.gaps += std::max<int64_t>(0, step - 1 - kSeamlessConcealFrames);
            }
            if (step > 0)
                m_stats.lastSequence = sequence;
        }
        m_missingRun = 0;
        ++m_sinceFirst;
        ++m_seamlessSoFar;
        m_stats.talking = m_sinceFirst;
        m_stats.seamless = m_seamlessSoFar;
        if (m_decoder.decode(m_payload.data(), m_payload.size(), out)) {
            ++m_stats.decoded;
            return Frame::Decoded;
        }
        ++m_stats.concealed;
        return Frame::Concealed;
    }
    if (m_decodedAny) {
        ++m_sinceFirst;
        if (!m_silent && m_missingRun < kSeamlessConcealFrames)
            ++m_seamlessSoFar;
    }
    if (!m_silent && ++m_missingRun <= kConcealFrames) {
        if (got == VoiceJitterBuffer::Result::FromNext) {
            // The lost frame from the next packet's FEC.
            if (m_decoder.decodeFec(m_payload.data(), m_payload.size(), out))
                ++m_stats.recovered;
            ++m_stats.concealed;
            return Frame::Concealed;
        }
        m_decoder.conceal(out);
        ++m_stats.concealed;
        return Frame::Concealed;
    }
    if (!m_silent) {
        // The sender stopped: whatever delay its packets asked (a burst
        // that came late) is no reason to hold its next talk back, which
        // starts afresh at the margin's delay. The buffer would forget them
        // itself only after 20 frames missing; a microphone opened again
        // sooner would keep the old delay for good.
        m_buffer.reset();
    }
    m_silent = true;
    std::fill(out, out + kFrame, int16_t(0));
    ++m_stats.silent;
    ++m_silentRun;
    return Frame::Silent;
}

VoiceStream::Stats VoiceStream::stats() const
{
    Zq::RMutexLocker lock(m_play);
    return m_stats;
}

} // namespace emvarin::voice

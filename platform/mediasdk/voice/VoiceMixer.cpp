#include "platform/mediasdk/voice/VoiceMixer.h"

#include <algorithm>

namespace emvarin::voice {

VoiceMixer::VoiceMixer(VoiceJitterBuffer::Settings settings)
    : m_settings(settings)
{
    Zq::RMutexLocker lock(m_mixing);
    m_frame.resize(kFrame);
    m_sum.resize(kFrame);
}

void VoiceMixer::setAccepts(std::function<bool(int32_t, int)> accepts)
{
    Zq::RMutexLocker lock(m_lock);
    m_accepts = std::move(accepts);
    // Streams no longer heard go now.
    if (!m_accepts)
        return;
    for (auto it = m_streams.begin(); it != m_streams.end();)
        it = m_accepts(it->first.first, it->first.second) ? std::next(it) : m_streams.erase(it);
}

void VoiceMixer::put(const VoicePacket &packet)
{
    if (packet.termid <= 0 || (packet.source != kVoiceSource && packet.source != kShareSoundSource))
        return;
    std::shared_ptr<VoiceStream> stream;
    {
        Zq::RMutexLocker lock(m_lock);
        if (m_accepts && !m_accepts(packet.termid, packet.source))
            return;
        const auto key = std::make_pair(packet.termid, packet.source);
        auto it = m_streams.find(key);
        if (it == m_streams.end()) {
            if (m_streams.size() >= size_t(kMaxStreams))
                return;
            it = m_streams
                     .emplace(key, std::make_shared<VoiceStream>(packet.termid, packet.source,
                                                                 m_settings))
                     .first;
        }
        stream = it->second;
    }
    stream->put(packet);
}

void VoiceMixer::forget(int32_t termid)
{
    Zq::RMutexLocker lock(m_lock);
    for (auto it = m_streams.begin(); it != m_streams.end();)
        it = it->first.first == termid ? m_streams.erase(it) : std::next(it);
}

void VoiceMixer::clear()
{
    Zq::RMutexLocker lock(m_lock);
    m_streams.clear();
}

std::vector<std::shared_ptr<VoiceStream>> VoiceMixer::streams() const
{
    std::vector<std::shared_ptr<VoiceStream>> out;
    Zq::RMutexLocker lock(m_lock);
    for (const auto &entry : m_streams)
        out.push_back(entry.second);
    return out;
}

std::shared_ptr<VoiceStream> VoiceMixer::stream(int32_t termid, int source) const
{
    Zq::RMutexLocker lock(m_lock);
    auto it = m_streams.find({termid, source});
    return it == m_streams.end() ? nullptr : it->second;
}

void VoiceMixer::mix(int16_t *out)
{
    const std::vector<std::shared_ptr<VoiceStream>> all = streams();
    Zq::RMutexLocker lock(m_mixing);
    std::fill(m_sum.begin(), m_sum.end(), 0);
    for (const auto &stream : all) {
        if (stream->next(m_frame.data()) == VoiceStream::Frame::Silent)
            continue;
        for (int i = 0; i < kFrame; ++i)
            m_sum[size_t(i)] += m_frame[size_t(i)];
    }
    m_limiter.process(m_sum.data(), out);
}

} // namespace emvarin::voice

/*
 * Sums the next 20 ms of each stream it keeps into one output frame, making streams as packets
 * arrive and dropping them when they are refused, forgotten, long silent or pushed out at the
 * bound. A packet goes through put(), which finds or makes its stream under m_lock and hands the
 * packet over after letting go. mix() copies the shared pointers under the same lock and decodes
 * from that list, so a stream erased meanwhile stays alive while the list holds it. Where both
 * locks are held, m_mixing is taken before m_lock.
 */
#include "platform/mediasdk/voice/VoiceMixer.h"

#include "platform/corelib/RLog.h"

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
    // The predicate runs with m_lock held, here and in put().
    for (auto it = m_streams.begin(); it != m_streams.end();)
        it = m_accepts(it->first.first, it->first.second) ? std::next(it) : m_streams.erase(it);
}

int64_t VoiceMixer::evicted() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_evicted;
}

void VoiceMixer::put(const VoicePacket &packet)
{
    if (packet.termid <= 0 || (packet.source != kVoiceSource && packet.source != kShareSoundSource))
        return;
    std::shared_ptr<VoiceStream> stream;
    {
        Zq::RMutexLocker lock(m_lock);
        // Asked before the lookup, so that a refused packet neither makes a stream nor counts as a
        // sign of life for one.
        if (m_accepts && !m_accepts(packet.termid, packet.source))
            return;
        const auto key = std::make_pair(packet.termid, packet.source);
        auto it = m_streams.find(key);
        if (it == m_streams.end()) {
            if (m_streams.size() >= size_t(kMaxStreams)) {
                // Room for the newcomer: the stream heard least recently.
                auto oldest = m_streams.begin();
                // lastPut is taken from m_puts, which grows by one with each packet accepted, so
                // the smallest marks the stream whose last packet came first: of 7, 3 and 9, the
                // one with 3 goes.
                for (auto e = m_streams.begin(); e != m_streams.end(); ++e)
                    if (e->second.lastPut < oldest->second.lastPut)
                        oldest = e;
                ++m_evicted;
                rtraceLog(3,
                          "Emvarin voice: {0} streams heard at once: terminal {1}'s source {2} "
                          "makes room for terminal {3}'s source {4} ({5} so far)",
                          kMaxStreams, oldest->first.first, oldest->first.second, packet.termid,
                          packet.source, m_evicted);
                m_streams.erase(oldest);
            }
            it = m_streams
                     .emplace(key, Entry{std::make_shared<VoiceStream>(packet.termid, packet.source,
                                                                       m_settings),
                                         0})
                     .first;
        }
        it->second.lastPut = ++m_puts;
        stream = it->second.stream;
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
        out.push_back(entry.second.stream);
    return out;
}

std::shared_ptr<VoiceStream> VoiceMixer::stream(int32_t termid, int source) const
{
    Zq::RMutexLocker lock(m_lock);
    auto it = m_streams.find({termid, source});
    return it == m_streams.end() ? nullptr : it->second.stream;
}

void VoiceMixer::mix(int16_t *out)
{
    Zq::RMutexLocker mixing(m_mixing);
    // The streams taken under the lock into a list kept between frames (no
    // allocation a frame once it has grown), decoded outside it.
    m_mixed.clear();
    {
        Zq::RMutexLocker lock(m_lock);
        for (const auto &entry : m_streams)
            m_mixed.push_back(entry.second.stream);
    }
    std::fill(m_sum.begin(), m_sum.end(), 0);
    bool idle = false;
    for (const auto &stream : m_mixed) {
        if (stream->next(m_frame.data()) == VoiceStream::Frame::Silent) {
            // Only notes that some stream has reached the limit; a frame without one returns below
            // and takes m_lock just once.
            idle = idle || stream->silentRun() >= kIdleFrames;
            continue;
        }
        // At most 64 streams add up here, and 64 * 32768 is 2097152, far inside 32 bits.
        for (int i = 0; i < kFrame; ++i)
            m_sum[size_t(i)] += m_frame[size_t(i)];
    }
    // Runs even when no stream sounded: zeros come out as silence, and the gain goes on climbing
    // back towards 1.
    m_limiter.process(m_sum.data(), out);
    if (!idle)
        return;
    // Streams silent for long go; one that heard a packet meanwhile stays.
    Zq::RMutexLocker lock(m_lock);
    for (auto it = m_streams.begin(); it != m_streams.end();)
        it = it->second.stream->silentRun() >= kIdleFrames ? m_streams.erase(it) : std::next(it);
}

} // namespace emvarin::voice

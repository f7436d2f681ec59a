#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/mediasdk/voice/VoiceLimiter.h"
#include "platform/mediasdk/voice/VoiceStream.h"

#include "emvarin_export.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace emvarin::voice {

// Stage 7: everything this terminal hears, summed into one 20 ms frame:
// one VoiceStream (jitter buffer and decoder) per sender and source, that
// is each remote terminal's voice and the shared media's sound of the
// terminal that shares, made as their first packet comes and kept until
// the sender is forgotten (its terminal left), or until it has been silent
// for kIdleFrames of the mix (muted, or a share's sound that ended: its
// next packet makes it afresh). Should kMaxStreams ever be reached, the
// stream heard least recently makes room for the newcomer, and the trace
// log says so: a new sender is never dropped without a word. The sum is held in 32 bits, above full
// scale where voices add up, and a limiter (VoiceLimiter) brings it under the sample's range by a
// gain instead of cutting the waves off.
//
// put() and forget() on the network's thread (or any), mix() on the
// playout's. A stream is decoded outside the streams' lock, so that a
// packet's arrival never waits for the others' decoding.
class EMVARIN_EXPORT VoiceMixer
{
public:
    // Senders' sources kept at most.
    static constexpr int kMaxStreams = 64;
    // A stream silent this long (frames of the mix: 10 s) is forgotten.
    static constexpr int kIdleFrames = 500;

    explicit VoiceMixer(VoiceJitterBuffer::Settings settings = VoiceJitterBuffer::Settings());

    // Which senders are heard: a packet of any other is dropped (none set:
    // every one).
    void setAccepts(std::function<bool(int32_t termid, int source)> accepts);
    void put(const VoicePacket &packet);
    void forget(int32_t termid);
    void clear();
    // kFrame samples into out: the sum of every stream's next frame.
    void mix(int16_t *out);

    std::vector<std::shared_ptr<VoiceStream>> streams() const;
    std::shared_ptr<VoiceStream> stream(int32_t termid, int source) const;
    // Streams that made room for a newcomer at the bound, so far.
    int64_t evicted() const;

private:
    const VoiceJitterBuffer::Settings m_settings;
    mutable Zq::RMutex m_lock;
    std::function<bool(int32_t, int)> m_accepts ZQ_GUARDED_BY(m_lock);
    struct Entry
    {
        std::shared_ptr<VoiceStream> stream;
        // The mixer's count of packets put when its last one came.
        uint64_t lastPut = 0;
    };
    std::map<std::pair<int32_t, int>, Entry> m_streams ZQ_GUARDED_BY(m_lock);
    uint64_t m_puts ZQ_GUARDED_BY(m_lock) = 0;
    // Streams made room for at the bound, for the log.
    int64_t m_evicted ZQ_GUARDED_BY(m_lock) = 0;
    // The playout's own: the frame being added and the sum.
    Zq::RMutex m_mixing;
    std::vector<int16_t> m_frame ZQ_GUARDED_BY(m_mixing);
    std::vector<int32_t> m_sum ZQ_GUARDED_BY(m_mixing);
    std::vector<std::shared_ptr<VoiceStream>> m_mixed ZQ_GUARDED_BY(m_mixing);
    VoiceLimiter m_limiter ZQ_GUARDED_BY(m_mixing);
};

} // namespace emvarin::voice

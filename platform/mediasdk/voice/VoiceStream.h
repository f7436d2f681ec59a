#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/mediasdk/voice/VoiceDecoder.h"
#include "platform/mediasdk/voice/VoiceJitterBuffer.h"

#include "emvarin_export.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace emvarin::voice {

// What the mixer takes from one sender's source: its jitter buffer (stage
// 5) and its decoder (stage 6). Each 20 ms of the playout's clock gives
// the frame of its packet, or where the packet is missing the lost frame
// from the next packet's in-band FEC when that one has come, else Opus's
// concealment, for up to kConcealFrames in a row; past them the sender is taken
// as silent (it stopped sending: muted, left, or cut off), and its next
// packet starts a new run, the decoder afresh.
//
// put() on the network's thread, next() on the playout's.
class EMVARIN_EXPORT VoiceStream
{
public:
    static constexpr int kConcealFrames = 5;
    // Concealment longer than this is heard as a drop-out.
    static constexpr int kSeamlessConcealFrames = 3;

    enum class Frame { Decoded, Concealed, Silent };
    struct Stats
    {
        int64_t decoded = 0;
        // Frames that stood in for a missing packet: Opus's concealment, or
        // the frame decoded from the next packet's in-band FEC (recovered,
        // counted among them).
        int64_t concealed = 0;
        int64_t recovered = 0;
        int64_t silent = 0;
        // Packets the sender sent that were never decoded (lost, or late
        // past their time), by their sequence numbers.
        int64_t lost = 0;
        // The frames of those losses heard as a gap: each run of lost
        // packets beyond its first kSeamlessConcealFrames.
        int64_t gaps = 0;
        // The sequence numbers of the first and the last packet decoded.
        uint32_t firstSequence = 0;
        uint32_t lastSequence = 0;
    };

    VoiceStream(int32_t termid, int source, VoiceJitterBuffer::Settings settings);

    int32_t termid() const { return m_termid; }
    int source() const { return m_source; }
    void put(const VoicePacket &packet);
    // kFrame samples into out.
    Frame next(int16_t *out);
    Stats stats() const;
    // The last packet's speech level and when it came (microseconds of the
    // steady clock; 0: none yet).
    int lastLevel() const { return m_level.load(); }
    uint64_t lastArrivalUs() const { return m_arrival.load(); }
    // Frames in a row it has been silent (0 while heard): what the mixer
    // forgets an idle stream by.
    int silentRun() const { return m_silentRun.load(); }

private:
    const int32_t m_termid;
    const int m_source;
    VoiceJitterBuffer m_buffer;
    std::atomic<int> m_level{0};
    std::atomic<uint64_t> m_arrival{0};
    std::atomic<int> m_silentRun{0};
    // The playout's side.
    mutable Zq::RMutex m_play;
    VoiceDecoder m_decoder ZQ_GUARDED_BY(m_play);
    std::vector<uint8_t> m_payload ZQ_GUARDED_BY(m_play);
    int m_missingRun ZQ_GUARDED_BY(m_play) = 0;
    bool m_silent ZQ_GUARDED_BY(m_play) = true;
    bool m_decodedAny ZQ_GUARDED_BY(m_play) = false;
    Stats m_stats ZQ_GUARDED_BY(m_play);
};

} // namespace emvarin::voice

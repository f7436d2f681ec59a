#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/mediasdk/voice/VoiceFormat.h"
#include "platform/mediasdk/voice/VoicePacket.h"

#include "emvarin_export.h"

#include <cstdint>
#include <vector>

struct JitterBuffer_;

namespace emvarin::voice {

// How a jitter buffer holds its packets (the same in every pipeline a
// benchmark compares).
struct VoiceJitterSettings
{
    // The delay kept above what the arrivals ask (the jitter target).
    int marginMs = 20;
    // The share of packets in percent that may come too late before the
    // delay grows.
    int maxLateRate = 4;
};

// Stage 5: one sender's packets, put in as the network brings them (late,
// lost, twice or out of order) and taken out one 20 ms frame at a time on
// the playout's clock, with speexdsp's adaptive jitter buffer: it orders
// the packets by their timestamps, drops those that come after their time,
// and grows or shrinks its delay with the arrival times it sees, never
// below the margin asked, so that no more than about the late rate asked
// of the packets come too late.
//
// put() comes on the network's thread, take() on the playout's; both under
// one lock.
class EMVARIN_EXPORT VoiceJitterBuffer
{
public:
    using Settings = VoiceJitterSettings;
    enum class Result {
        // payload holds the frame's packet.
        Packet,
        // No packet for this frame (lost, late, or not yet come): conceal it.
        Missing,
        // The delay grows: frames of concealment stand in, the next packet
        // waits (how many: the frames argument).
        Insertion,
        // The frame's packet is missing but the one after it has come: the
        // payload is that next packet's, whose in-band FEC stands for the
        // lost frame (it is still taken as itself on the next frame).
        FromNext,
    };

    explicit VoiceJitterBuffer(Settings settings = Settings());
    ~VoiceJitterBuffer();
    VoiceJitterBuffer(const VoiceJitterBuffer &) = delete;
    VoiceJitterBuffer &operator=(const VoiceJitterBuffer &) = delete;

    void put(const VoicePacket &packet);
    // The next 20 ms: what stands for it (with a packet, its sequence
    // number), and for an insertion the number of frames it asks (1 for
    // the others). Advances the buffer's clock by one frame.
    Result take(std::vector<uint8_t> &payload, int &frames, uint32_t &sequence);
    // Forgets every packet and starts afresh with the next one (a sender
    // that came back after a silence).
    void reset();
    // Packets waiting.
    int waiting();
    // Packets put so far.
    int64_t putCount();

    // Packets the buffer holds at most, by their timestamps' frame: 1.28 s
    // of sound, past any delay worth keeping in a conversation.
    static constexpr int kDepth = 64;

private:
    // The packets put, each in the slot of its timestamp's frame: the
    // speexdsp buffer holds pointers into these slots (never a copy of its
    // own), so a packet received allocates nothing. A slot taken over by a
    // packet kDepth frames later is no longer the one the buffer points at:
    // its timestamp says so, and that frame is missing. The slots also give
    // a lost frame the next packet for its FEC.
    struct Slot
    {
        bool held = false;
        uint32_t timestamp = 0;
        size_t length = 0;
        uint8_t data[kMaxPayload];
    };

    Zq::RMutex m_lock;
    Slot m_slots[kDepth] ZQ_GUARDED_BY(m_lock);
    JitterBuffer_ *const m_buffer ZQ_PT_GUARDED_BY(m_lock);
    int64_t m_put ZQ_GUARDED_BY(m_lock) = 0;
    // Samples of an insertion still to stand in, frame by frame.
    int m_inserting ZQ_GUARDED_BY(m_lock) = 0;
    // Where the playout stands once it took a packet (since the last
    // reset): a slot's packet from there on is still to be played.
    bool m_playing ZQ_GUARDED_BY(m_lock) = false;
    uint32_t m_playout ZQ_GUARDED_BY(m_lock) = 0;
};

} // namespace emvarin::voice

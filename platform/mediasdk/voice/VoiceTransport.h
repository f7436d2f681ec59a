#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/mediasdk/voice/VoicePacket.h"

#include "emvarin_export.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace emvarin::voice {

// Stage 4, both ways. Out: each encoded frame becomes a VoicePacket,
// numbered (one more per packet of its source) and timed (its first
// sample's number at 48 kHz, and when it was captured), with its speech
// level, and goes to the network at once; a pause in the sending (a
// microphone opened again) moves the timestamps on by the time that passed,
// so that the receivers' jitter buffers see a pause and not a late burst.
// The voice goes only while sending is on: mute takes effect from the next
// frame, and once setSending(false) has returned no more voice leaves.
// In: the packets the network brought for this terminal go to the
// receiver (the mixer) once they are checked.
//
// send() on the sound threads that produce frames, receive() on the
// network's.
class EMVARIN_EXPORT VoiceTransport
{
public:
    using Send = std::function<void(const VoicePacket &)>;
    using Deliver = std::function<void(const VoicePacket &)>;

    VoiceTransport(Send send, Deliver deliver);

    void setSending(bool on);
    bool sending() const { return m_sending.load(); }
    void send(int source, std::vector<uint8_t> payload, int level, uint64_t takenUs);
    void receive(const VoicePacket &packet);

    int64_t sent() const { return m_sent.load(); }
    int64_t received() const { return m_received.load(); }
    int64_t refused() const { return m_refused.load(); }

private:
    struct Source
    {
        bool started = false;
        uint32_t sequence = 0;
        uint32_t timestamp = 0;
        uint64_t takenUs = 0;
    };

    const Send m_send;
    const Deliver m_deliver;
    std::atomic<bool> m_sending{true};
    Zq::RMutex m_lock;
    Source m_sources[2] ZQ_GUARDED_BY(m_lock);
    std::atomic<int64_t> m_sent{0};
    std::atomic<int64_t> m_received{0};
    std::atomic<int64_t> m_refused{0};
};

} // namespace emvarin::voice

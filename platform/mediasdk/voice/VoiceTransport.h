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
// level, and goes to the network at once. While the voice goes on, each of
// its packets is the next frame, whatever its capture time says: the times
// follow the sound server's latency reports, which swing by tens of ms a
// block while a stream settles (a device's just opened), and a frame taken
// for a pause there would be a hole in the receivers' sound and a frame more
// of delay in their jitter buffers. A new run of the voice (sending switched
// on, a microphone opened: restart()) moves the timestamps on by the time
// that passed since its last packet, so that the receivers see a pause and
// not a late burst; the shared media's sound, which leaves out its silent
// frames, moves them on by any pause of its capture times.
// The voice goes only while sending is on: mute takes effect from the next
// frame, and once setSending(false) has returned no more voice is numbered
// to go (a frame numbered just before may still be on its way into the
// network: the switch never waits for the network's hand-over).
// In: the packets the network brought for this terminal go to the
// receiver (the mixer) once they are checked.
//
// send() on the threads that produce frames, one thread a source at a time
// (the voice's send thread, the shared sound's); receive() on the
// network's. The hand-over to the network runs outside the lock the mute
// switch takes.
class EMVARIN_EXPORT VoiceTransport
{
public:
    using Send = std::function<void(const VoicePacket &)>;
    using Deliver = std::function<void(const VoicePacket &)>;

    VoiceTransport(Send send, Deliver deliver);

    void setSending(bool on);
    // The source's next packet starts a new run (its capture opened again).
    void restart(int source);
    bool sending() const { return m_sending.load(); }
    void send(int source, std::vector<uint8_t> payload, int level, uint64_t takenUs);
    // The same without an allocation: the source's packet is filled anew.
    void send(int source, const uint8_t *payload, size_t length, int level, uint64_t takenUs);
    void receive(const VoicePacket &packet);

    int64_t sent() const { return m_sent.load(); }
    int64_t received() const { return m_received.load(); }
    int64_t refused() const { return m_refused.load(); }

private:
    // One source's numbering and its packet, used by its sender's thread
    // under its own lock (never the mute switch's).
    struct Source
    {
        Zq::RMutex sending;
        bool started ZQ_GUARDED_BY(sending) = false;
        uint32_t sequence ZQ_GUARDED_BY(sending) = 0;
        uint32_t timestamp ZQ_GUARDED_BY(sending) = 0;
        uint64_t takenUs ZQ_GUARDED_BY(sending) = 0;
        // Set by setSending(true) and restart(), taken by the next packet.
        std::atomic<bool> afresh{false};
        VoicePacket packet ZQ_GUARDED_BY(sending);
    };

    const Send m_send;
    const Deliver m_deliver;
    std::atomic<bool> m_sending{true};
    // The mute switch and the voice's check of it: held for a moment only.
    Zq::RMutex m_lock;
    Source m_sources[2];
    std::atomic<int64_t> m_sent{0};
    std::atomic<int64_t> m_received{0};
    std::atomic<int64_t> m_refused{0};
};

} // namespace emvarin::voice

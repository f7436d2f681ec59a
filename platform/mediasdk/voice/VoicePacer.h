#pragma once

#include "platform/mediasdk/voice/VoiceFormat.h"

#include "emvarin_export.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace emvarin::voice {

// The send side's packets held until their time, so that they leave at the
// frame rate whatever the microphone's bursts: a device with a large buffer
// hands over a second or two of sound at once, and the call server (like
// any honest receiver's bound) takes a source's packets at about the rate
// they are made. A packet leaves kFrameMs after the one before it, or at
// once after a pause; while a backlog waits (the device's clock a little
// faster than the machine's, a burst still going out) a little faster,
// kCatchUpMs apart, which is still under the call server's 60 a second.
// Fixed slots, no allocation once made; at kCapacity the oldest goes.
// Not thread-safe: the send thread's.
class EMVARIN_EXPORT VoicePacer
{
public:
    static constexpr int kCapacity = 256; // 5.12 s of frames
    static constexpr int kCatchUpMs = 18;
    // Waiting packets above which it catches up.
    static constexpr int kBacklog = 3;

    struct Packet
    {
        uint8_t payload[kMaxPayload];
        size_t length = 0;
        int level = 0;
        uint64_t takenUs = 0;
    };

    VoicePacer();

    // A packet ready to go; false when it made the oldest go.
    bool push(const uint8_t *payload, size_t length, int level, uint64_t takenUs);
    // The packet due at nowUs (it leaves: the next call gives the next
    // one), or null while none is.
    const Packet *due(uint64_t nowUs);
    // When the next one is due (UINT64_MAX: none waits).
    uint64_t nextDueUs() const;
    void clear();
    int waiting() const { return m_count; }
    int64_t dropped() const { return m_dropped; }

private:
    const std::unique_ptr<Packet[]> m_slots;
    int m_first = 0;
    int m_count = 0;
    // When the last one left (0: none yet).
    uint64_t m_lastUs = 0;
    int64_t m_dropped = 0;
};

} // namespace emvarin::voice

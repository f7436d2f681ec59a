#pragma once

#include "platform/mediasdk/voice/VoiceFormat.h"

#include "emvarin_export.h"

#include <cstddef>
#include <cstdint>

struct OpusDecoder;

namespace emvarin::voice {

// Stage 6: one Opus packet back into 20 ms of samples; where the jitter
// buffer has none but holds the next one, the lost frame from the next
// packet's in-band FEC; otherwise Opus's own concealment: it continues the voice from
// what it last decoded and fades it out over a few frames, so that a lost
// packet is heard as a smear and not as a click or a gap. Not thread-safe:
// one decoder per sender's stream.
class EMVARIN_EXPORT VoiceDecoder
{
public:
    VoiceDecoder();
    ~VoiceDecoder();
    VoiceDecoder(const VoiceDecoder &) = delete;
    VoiceDecoder &operator=(const VoiceDecoder &) = delete;

    bool valid() const { return m_decoder != nullptr; }
    // kFrame samples into out; false (out silent) for a packet Opus cannot
    // read.
    bool decode(const uint8_t *payload, size_t length, int16_t *out);
    // kFrame samples of concealment into out.
    void conceal(int16_t *out);
    // The frame before this packet, from the copy its in-band FEC carries
    // (kFrame samples into out); where the packet has none, Opus conceals
    // instead. False for a packet Opus cannot read (out concealed).
    bool decodeFec(const uint8_t *payload, size_t length, int16_t *out);
    // Forgets the voice so far: the next frame starts afresh.
    void reset();

private:
    OpusDecoder *m_decoder = nullptr;
};

} // namespace emvarin::voice

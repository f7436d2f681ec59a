#pragma once

#include "platform/mediasdk/voice/VoiceFormat.h"

#include "emvarin_export.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct SpeexResamplerState_;

namespace emvarin::voice {

// Sound of another rate or of two channels made the voice path's own (48
// kHz, one channel) with speexdsp's resampler at its VoIP quality: where
// the application hands the shared media's sound in a format of its
// choosing. Not thread-safe: one per source.
class EMVARIN_EXPORT VoiceResampler
{
public:
    VoiceResampler();
    ~VoiceResampler();
    VoiceResampler(const VoiceResampler &) = delete;
    VoiceResampler &operator=(const VoiceResampler &) = delete;

    // frames of interleaved samples of `channels` (1 or 2) at `rate` (8000
    // to 192000) appended to out at 48 kHz mono; false for a format it does
    // not take.
    bool convert(const int16_t *samples, size_t frames, int channels, int rate,
                 std::vector<int16_t> &out);

private:
    SpeexResamplerState_ *m_state = nullptr;
    int m_rate = 0;
    std::vector<int16_t> m_mono;
};

} // namespace emvarin::voice

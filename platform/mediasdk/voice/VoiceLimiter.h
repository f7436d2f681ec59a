#pragma once

#include "platform/mediasdk/voice/VoiceFormat.h"

#include "emvarin_export.h"

#include <cstdint>

namespace emvarin::voice {

// The mixer's last step: the sum of every voice, which may be far above
// full scale when several talk loudly at once, brought under a ceiling of
// -1 dBFS by a gain rather than by cutting the waves off. The gain falls
// ahead of a peak (up to 2 ms before it, within the frame) and comes back
// slowly (about 80 ms), so that two loud talkers sound quieter, not
// distorted, and a sum that stays under the ceiling passes unchanged.
// One limiter per mix, used by the playout's thread only.
class EMVARIN_EXPORT VoiceLimiter
{
public:
    // -1 dBFS: room left for the speakers' own resampling.
    static constexpr double kCeiling = 0.891 * 32767;

    // kFrame summed samples into kFrame output samples.
    void process(const int32_t *sum, int16_t *out);
    // The gain at the end of the last frame (1: untouched).
    double gain() const { return m_gain; }

private:
    double m_gain = 1;
    double m_needed[kFrame] = {};
};

} // namespace emvarin::voice

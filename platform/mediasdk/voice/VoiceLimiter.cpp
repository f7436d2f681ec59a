#include "platform/mediasdk/voice/VoiceLimiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace emvarin::voice {

namespace {

// The gain may fall by this much a sample ahead of a peak: from 1 to any
// value within 2 ms.
constexpr double kAttackStep = 1.0 / (kRate / 500);
// The share of the way back to the gain needed, a sample: a time constant
// of 80 ms.
const double kRelease = 1 - std::exp(-1.0 / (0.08 * kRate));

} // namespace

void VoiceLimiter::process(const int32_t *sum, int16_t *out)
{
    // The gain each sample needs to stay under the ceiling, then the same
    // with the fall begun ahead of each peak.
    for (int i = 0; i < kFrame; ++i) {
        const double level = std::abs(double(sum[i]));
        m_needed[i] = level > kCeiling ? kCeiling / level : 1.0;
    }
    double ahead = 1.0;
    for (int i = kFrame - 1; i >= 0; --i) {
        ahead = std::min(m_needed[i], ahead + kAttackStep);
        m_needed[i] = ahead;
    }
    double gain = m_gain;
    for (int i = 0; i < kFrame; ++i) {
        const double needed = m_needed[i];
        gain = needed < gain ? needed : gain + (needed - gain) * kRelease;
        const double sample = double(sum[i]) * gain;
        out[i] = static_cast<int16_t>(std::lround(std::clamp(sample, -32768.0, 32767.0)));
    }
    m_gain = gain;
}

} // namespace emvarin::voice

#pragma once

// Finding a tone in sound: the Goertzel filter's power at one frequency,
// against the sound's whole power, so that a tone is told from noise and
// from other tones whatever the sound's loudness.

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace testsupport {

// The power of samples[0..count) at hz (sampled at rate), scaled so that a
// full-scale sine at that frequency gives about 0.5 (the sine's mean
// square, as the whole power below counts it).
inline double goertzelPower(const int16_t *samples, size_t count, double hz, int rate)
{
    if (count == 0)
        return 0;
    const double w = 2 * 3.14159265358979323846 * hz / rate;
    const double c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < count; ++i) {
        const double s = samples[i] / 32768.0 + c * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
    return 2 * power / (double(count) * double(count));
}

// The mean square of the samples (full scale 1).
inline double meanSquare(const int16_t *samples, size_t count)
{
    if (count == 0)
        return 0;
    double sum = 0;
    for (size_t i = 0; i < count; ++i) {
        const double x = samples[i] / 32768.0;
        sum += x * x;
    }
    return sum / double(count);
}

// The share of the sound's power that lies at hz (0 to about 1): above
// one half the sound is mostly that tone.
inline double toneShare(const int16_t *samples, size_t count, double hz, int rate)
{
    const double all = meanSquare(samples, count);
    return all > 0 ? goertzelPower(samples, count, hz, rate) / all : 0;
}

// Sound as good as silent: below -60 dBFS.
inline bool silent(const int16_t *samples, size_t count)
{
    return meanSquare(samples, count) < 1e-6;
}

} // namespace testsupport

#pragma once

// Sound for the voice stages' tests: tones, noise and the voice synth, in
// 10 ms blocks and 20 ms frames.
#include "platform/mediasdk/voice/VoiceFormat.h"
#include "testsupport/SoundSignals.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace voicetest {

using namespace emvarin::voice;

// The mean square of the samples (full scale 1).
inline double meanSquare(const int16_t *samples, size_t count)
{
    double sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += (samples[i] / 32768.0) * (samples[i] / 32768.0);
    return count ? sum / double(count) : 0;
}

// The share of the sound's power at hz (0 to about 1): above one half the
// sound is mostly that tone (Goertzel's amplitude, testsupport/SoundSignals.h).
inline double toneShare(const int16_t *samples, size_t count, double hz)
{
    const double all = meanSquare(samples, count);
    const double amplitude = testsupport::toneAmplitude(samples, count, hz, kRate) / 32768.0;
    return all > 0 ? amplitude * amplitude / 2 / all : 0;
}

// Sound as good as silent: below -60 dBFS.
inline bool silent(const int16_t *samples, size_t count)
{
    return meanSquare(samples, count) < 1e-6;
}

// A sine of hz at amplitude (of full scale 1), continuing from sample `from`.
inline std::vector<int16_t> tone(double hz, double amplitude, size_t count, size_t from = 0)
{
    std::vector<int16_t> out(count);
    for (size_t i = 0; i < count; ++i)
        out[i] = static_cast<int16_t>(
            std::lround(32767 * amplitude *
                        std::sin(2 * 3.14159265358979323846 * hz * double(from + i) / kRate)));
    return out;
}

// White noise at amplitude, the same for the same seed.
inline std::vector<int16_t> noise(double amplitude, size_t count, uint32_t seed = 7)
{
    std::vector<int16_t> out(count);
    for (size_t i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double u = (seed >> 8) / double(1 << 24) * 2 - 1;
        out[i] = static_cast<int16_t>(std::lround(32767 * amplitude * u));
    }
    return out;
}

inline std::vector<int16_t> add(const std::vector<int16_t> &a, const std::vector<int16_t> &b)
{
    std::vector<int16_t> out(a.size());
    for (size_t i = 0; i < a.size(); ++i)
        out[i] = static_cast<int16_t>(
            std::max(-32768, std::min(32767, int(a[i]) + int(i < b.size() ? b[i] : 0))));
    return out;
}

inline double db(double meanSquare)
{
    return meanSquare > 0 ? 10 * std::log10(meanSquare) : -200;
}

} // namespace voicetest

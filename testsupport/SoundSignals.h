#pragma once

// Signals for sound tests: tones to play, and finding a tone or a level in
// what was recorded. Samples are signed 16-bit at 48 kHz unless given.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace testsupport {

constexpr int kSoundRate = 48000;

// `count` samples of a sine of `hz` with the peak `amplitude` (0..32767),
// starting at sample `start` of the endless tone (so that blocks made one
// after the other join without a click).
std::vector<int16_t> toneSamples(double hz, int amplitude, size_t count, size_t start = 0,
                                 int rate = kSoundRate);
// The amplitude of the `hz` component in the samples (Goertzel): about the
// peak of a pure tone of that frequency, near 0 for other frequencies.
double toneAmplitude(const int16_t *samples, size_t count, double hz, int rate = kSoundRate);
inline double toneAmplitude(const std::vector<int16_t> &s, double hz, int rate = kSoundRate)
{
    return toneAmplitude(s.data(), s.size(), hz, rate);
}
// The largest absolute sample.
int peakOf(const int16_t *samples, size_t count);
inline int peakOf(const std::vector<int16_t> &s)
{
    return peakOf(s.data(), s.size());
}
// The last `count` samples (all when fewer).
std::vector<int16_t> lastSamples(const std::vector<int16_t> &s, size_t count);
// Whether the last half second of `s` is all there and holds the `hz` tone
// clearly (amplitude above 1000): a tone played reached the one listening.
bool toneInLastHalfSecond(const std::vector<int16_t> &s, double hz);

} // namespace testsupport

#pragma once

// The one format of the audio layer's streams: 48 kHz, mono, signed 16-bit
// samples, captured in blocks of 10 ms.

#include <cstddef>

namespace emvarin {

constexpr int kAudioRate = 48000;
constexpr int kAudioChannels = 1;
constexpr size_t kAudioBlockSamples = kAudioRate / 100;

} // namespace emvarin

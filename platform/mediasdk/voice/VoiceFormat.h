#pragma once

// The one sound format of the voice path: 48 kHz, one channel, signed 16-bit
// samples. The devices hand over and take 10 ms blocks; a packet carries one
// 20 ms Opus frame.

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace emvarin::voice {

constexpr int kRate = 48000;
constexpr int kBlock = kRate / 100; // 10 ms
constexpr int kFrame = 2 * kBlock;  // 20 ms
constexpr int kFrameMs = 20;
// The largest Opus packet of one frame.
constexpr int kMaxPayload = 1275;
// Packet sources of one terminal.
constexpr int kVoiceSource = 0;
constexpr int kShareSoundSource = 1;

inline uint64_t nowUs()
{
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

} // namespace emvarin::voice

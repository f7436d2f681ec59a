#pragma once

#include "platform/mediasdk/voice/VoiceFormat.h"

#include "emvarin_export.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace emvarin::voice {

// The microphone's 10 ms blocks on their way from the sound server's thread
// to the pipeline's send thread: a ring of one producer and one consumer,
// without a lock and without an allocation once made, so that the sound
// thread never waits for the processing, the coding or the network and the
// send thread never holds up the sound server. It holds kCapacity blocks
// (the longest burst a microphone with a large buffer hands over at once);
// a block that finds it full is dropped and counted.
//
// push() is the producer's alone (the capture stream's sound thread, or the
// caller of VoicePipeline::captureBlock while no microphone is open), pop()
// and clear() the consumer's (the send thread): each side writes only its
// own index, and a slot is written only while the other side cannot read it.
class EMVARIN_EXPORT VoiceBlockRing
{
public:
    static constexpr uint32_t kCapacity = 512; // 5.12 s
    struct Block
    {
        int16_t samples[kBlock];
        // When its first sample was taken (steady clock, microseconds).
        uint64_t takenUs;
    };

    VoiceBlockRing();
    VoiceBlockRing(const VoiceBlockRing &) = delete;
    VoiceBlockRing &operator=(const VoiceBlockRing &) = delete;

    // kBlock samples; false (dropped) when the ring is full.
    bool push(const int16_t *samples, uint64_t takenUs);
    // The oldest block into out; false when there is none.
    bool pop(Block &out);
    // Drops every block waiting.
    void clear();
    bool empty() const;
    int64_t dropped() const { return m_dropped.load(); }

private:
    const std::unique_ptr<Block[]> m_blocks;
    // Blocks pushed and popped so far (each side writes its own).
    std::atomic<uint32_t> m_pushed{0};
    std::atomic<uint32_t> m_popped{0};
    std::atomic<int64_t> m_dropped{0};
};

} // namespace emvarin::voice

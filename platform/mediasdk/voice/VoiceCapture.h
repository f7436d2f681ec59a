#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/mediasdk/voice/VoiceFormat.h"

#include "emvarin_export.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace emvarin {
class AudioCapture;
}

namespace emvarin::voice {

// Stage 1: the microphone, through the device layer's capture stream
// (AudioCapture: 48 kHz mono, about 10 ms at a time on the sound thread),
// handed on in whole 10 ms blocks, each with the time its first sample was
// taken. The times are counted by the samples the stream gave, so that they
// are as even as the samples however the sound server bunches its
// deliveries, from where the server's latency reports put them: the first
// block is as old as the source's latency and what waited in the stream
// say, the count follows the reports slowly (a device's clock is not the
// machine's), and moves to them at once when they part by more than
// kResyncUs (samples lost, or a device that started again).
class EMVARIN_EXPORT VoiceCapture
{
public:
    // A block of kBlock samples and when its first was taken (steady clock,
    // microseconds); on the sound thread.
    using Block = std::function<void(const int16_t *block, uint64_t takenUs)>;

    explicit VoiceCapture(Block block);
    ~VoiceCapture();
    VoiceCapture(const VoiceCapture &) = delete;
    VoiceCapture &operator=(const VoiceCapture &) = delete;

    // Empty: the system default. Opening again closes the stream before.
    bool open(const std::string &device);
    // Synchronous: no block is handed on once it returns.
    void close();
    bool isOpen() const;
    std::string device() const;
    int64_t blocks() const { return m_blocks.load(); }

    // What the stream's sink does with count samples, the first taken at
    // takenUs (0: the server told no time; public for the tests, which feed
    // it as the stream would).
    void take(const int16_t *samples, size_t count, uint64_t takenUs);
    // The capture latency the server last reported (0 when closed).
    uint64_t latencyUs() const;

    static constexpr uint64_t kResyncUs = 20000;
    // Starts the block clock afresh (a new stream).
    void restartClock();

private:
    const Block m_block;
    mutable Zq::RMutex m_control;
    std::unique_ptr<AudioCapture> m_stream ZQ_GUARDED_BY(m_control);
    std::string m_device ZQ_GUARDED_BY(m_control);
    // The sound thread's: the block being filled and the clock.
    Zq::RMutex m_filling;
    std::vector<int16_t> m_pending ZQ_GUARDED_BY(m_filling);
    uint64_t m_startUs ZQ_GUARDED_BY(m_filling) = 0;
    uint64_t m_samples ZQ_GUARDED_BY(m_filling) = 0;
    std::atomic<int64_t> m_blocks{0};
};

} // namespace emvarin::voice

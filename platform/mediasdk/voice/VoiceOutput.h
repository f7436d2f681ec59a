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
class AudioPlayout;
}

namespace emvarin::voice {

class VoiceMixer;
class VoiceProcessor;

// Stage 8: the speakers, through the device layer's playout stream
// (AudioPlayout: 48 kHz mono, at the chosen volume). The stream asks on its
// sound thread for as many samples as it wants; the output hands them out
// of the mixer's frames, mixing the next 20 ms whenever the last is used
// up, and gives each frame it plays to the processor as the echo's
// reference, with when it plays (the stream's latency as the sound server
// reports it).
class EMVARIN_EXPORT VoiceOutput
{
public:
    // Each frame played (kFrame samples) and when it plays (the stream's
    // report; when the caller pulls on its own clock, when it was mixed);
    // on the sound thread.
    using Tap = std::function<void(const int16_t *frame, uint64_t mixedUs)>;

    VoiceOutput(VoiceMixer &mixer, VoiceProcessor &processor);
    ~VoiceOutput();
    VoiceOutput(const VoiceOutput &) = delete;
    VoiceOutput &operator=(const VoiceOutput &) = delete;

    // Empty: the system default. Opening again closes the stream before.
    bool open(const std::string &device, int volumePercent);
    // Synchronous: nothing more is pulled once it returns.
    void close();
    bool isOpen() const;
    std::string device() const;
    void setVolume(int percent);
    int volume() const { return m_volume.load(); }

    // count samples of what plays next, the first at playUs (steady clock;
    // 0: unknown, taken as now); the stream's source, public for the
    // benchmark and the tests, which pull on their own clock.
    void pull(int16_t *out, size_t count, uint64_t playUs = 0);
    void setTap(Tap tap);
    int64_t frames() const { return m_frames.load(); }
    // The playout latency the sound server last reported (0: closed).
    uint64_t latencyUs() const;

private:
    VoiceMixer &m_mixer;
    VoiceProcessor &m_processor;
    std::atomic<int> m_volume{100};
    mutable Zq::RMutex m_control;
    std::unique_ptr<AudioPlayout> m_stream ZQ_GUARDED_BY(m_control);
    std::string m_device ZQ_GUARDED_BY(m_control);
    // The sound thread's: the frame being played out and how much of it is.
    Zq::RMutex m_playing;
    std::vector<int16_t> m_frame ZQ_GUARDED_BY(m_playing);
    size_t m_position ZQ_GUARDED_BY(m_playing) = 0;
    Tap m_tap ZQ_GUARDED_BY(m_playing);
    std::atomic<int64_t> m_frames{0};
};

} // namespace emvarin::voice

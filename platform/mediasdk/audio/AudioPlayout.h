#pragma once

#include "emvarinaudio_export.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace emvarin {

// One playback stream to a sound server's sink (a speaker): 48 kHz mono
// int16. The Source is asked for blocks of 10 ms (kAudioBlockSamples,
// AudioFormat.h) as the server needs them; the server holds about
// latencyMs() of them. Each stream has its own connection and sound thread.
class EMVARINAUDIO_EXPORT AudioPlayout
{
public:
    using Source = std::function<void(int16_t *out, size_t count)>; // fills count samples, called
                                                                    // on the sound thread
    // The same with when the first of the samples will play (the steady
    // clock's microseconds): now and the latency the server reports (what
    // it holds already and the sink's own). 0 while it has told none yet.
    using TimedSource = std::function<void(int16_t *out, size_t count, uint64_t playUs)>;

    AudioPlayout();
    ~AudioPlayout(); // closes
    AudioPlayout(const AudioPlayout &) = delete;
    AudioPlayout &operator=(const AudioPlayout &) = delete;

    // Opens the sink of that id (AudioDeviceMonitor's AudioDevice::id); "" is
    // the system default. An open stream is closed first. False, with a
    // trace-log line, when there is no server, no such sink, or the stream
    // fails to start.
    bool open(const std::string &deviceId, Source source);
    bool open(const std::string &deviceId, TimedSource source);
    // Synchronous: no Source call after it returns (from inside the Source:
    // as AudioCapture::close). Do not call it holding a lock the Source takes.
    void close();
    bool isOpen() const;
    // The stream's own volume, 0..100 (100: the samples as given); kept for
    // the next open when closed. Scaled as the desktop's mixers show volumes.
    void setVolume(int percent);
    int volume() const;
    // The sink the stream plays to, empty when closed.
    std::string deviceId() const;

    // The playback latency the server last reported (microseconds): how
    // long after it is handed over a sample plays. 0 when closed or not
    // told yet.
    uint64_t reportedLatencyUs() const;

    // The buffering asked of the server, for the next open (default 40 ms).
    void setLatencyMs(int ms);
    int latencyMs() const;

private:
    class Impl;
    const std::unique_ptr<Impl> d;
};

} // namespace emvarin

#pragma once

#include "emvarinaudio_export.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace emvarin {

// One capture stream from a sound server's source (a microphone): 48 kHz mono
// int16, handed on in blocks of 10 ms (kAudioBlockSamples, AudioFormat.h).
// Each stream has its own connection and sound thread, so a slow Sink holds
// up nothing but its own stream.
class EMVARINAUDIO_EXPORT AudioCapture
{
public:
    using Sink =
        std::function<void(const int16_t *samples, size_t count)>; // called on the sound thread
    // The same with when the first of the samples was taken (the steady
    // clock's microseconds): the stream's latency as the server reports it
    // (the source's own and what waited in the stream) before the moment
    // they were read. 0 while the server has told no latency yet.
    using TimedSink = std::function<void(const int16_t *samples, size_t count, uint64_t takenUs)>;

    AudioCapture();
    ~AudioCapture(); // closes
    AudioCapture(const AudioCapture &) = delete;
    AudioCapture &operator=(const AudioCapture &) = delete;

    // Opens the source of that id (AudioDeviceMonitor's AudioDevice::id); ""
    // is the system default. An open stream is closed first. False, with a
    // trace-log line, when there is no server, no such source, or the stream
    // fails to start.
    bool open(const std::string &deviceId, Sink sink);
    bool open(const std::string &deviceId, TimedSink sink);
    // Synchronous: no Sink call after it returns. Called from inside the Sink
    // it stops the calls at once and the stream ends at the next open, close
    // or destruction made on another thread. Do not call it holding a lock
    // the Sink takes.
    void close();
    // True from a successful open until close, or until the stream ends on
    // its own (its source went away with no other to move to).
    bool isOpen() const;
    // The source the stream reads (the default's id when opened with ""),
    // empty when closed.
    std::string deviceId() const;
    // The capture latency the server last reported (microseconds): how long
    // before it is read a sample was taken. 0 when closed or not told yet.
    uint64_t latencyUs() const;

private:
    class Impl;
    const std::unique_ptr<Impl> d;
};

} // namespace emvarin

#pragma once

// One connection to the sound server: a PulseAudio context on a threaded
// main loop of its own. Every callback of the context and of its streams
// runs on the loop's thread with the loop's lock held; other threads take
// the lock (lock/unlock, or PulseLoopLocker) before they touch the context,
// its streams or what those callbacks touch. Private to the audio layer.

#include "platform/corelib/RThreadAnnotations.h"

#include <pulse/pulseaudio.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace emvarin::audio {

class ZQ_CAPABILITY("mutex") PulseLoop
{
public:
    PulseLoop() = default;
    ~PulseLoop();
    PulseLoop(const PulseLoop &) = delete;
    PulseLoop &operator=(const PulseLoop &) = delete;

    // Starts the loop's thread and connects to the server that PULSE_SERVER
    // (or the client configuration) names, never starting one. Returns once
    // the server answered, refused or the time limit passed; false with the
    // reason in `error` then. Called without the lock, with no loop running.
    bool connect(const std::string &clientName, std::string &error);
    // Ends the connection and the loop's thread: no callback runs once it
    // returns. The owner has freed its streams first. Not on the loop's thread.
    void disconnect();

    // Both read m_loop: called by the owner under the lock that orders its
    // connect and disconnect, or on the loop's thread.
    bool running() const { return m_loop != nullptr; }
    pa_context *context() const { return m_context; }
    // Any thread, whatever connect or disconnect another is in.
    bool inLoopThread() const { return m_thread.load() == std::this_thread::get_id(); }

    void lock() ZQ_ACQUIRE();
    void unlock() ZQ_RELEASE();
    // Callbacks run with the lock held: they say so to the analysis.
    void assertHeld() const ZQ_ASSERT_CAPABILITY(this) {}

    // Wakes the threads waiting in waitUntil.
    void signal();
    // Waits (lock held) until done() holds, the connection failed or
    // `limitMs` passed; true when done() holds.
    bool waitUntil(const std::function<bool()> &done, int limitMs) ZQ_REQUIRES(this);
    // Waits for the end of an operation (its callbacks have run) and
    // releases it; false when it did not end (a lost connection, the limit).
    bool finish(pa_operation *op, int limitMs) ZQ_REQUIRES(this);
    // The context is connected and usable.
    bool good() const ZQ_REQUIRES(this);
    // Waits until a stream whose connect was asked for is ready or failed;
    // true when ready.
    bool streamReady(pa_stream *s) ZQ_REQUIRES(this);
    // Ends a stream of this context: none of its callbacks runs afterwards,
    // and it is disconnected and freed.
    void endStream(pa_stream *s) ZQ_REQUIRES(this);

    // Called on the loop's thread when a connection that was ready fails
    // (the server went away). Set before connect.
    std::function<void()> onLost;

    // A safety limit for a loaded machine, never a pace: the waits end as
    // soon as the server answers.
    static constexpr int kAnswerLimitMs = 10000;

private:
    // One waiter's time limit; touched under the lock only.
    struct Deadline
    {
        pa_threaded_mainloop *loop;
        bool passed;
    };
    static void stateChanged(pa_context *c, void *self);
    static void operationChanged(pa_operation *op, void *self);
    static void deadlinePassed(pa_mainloop_api *api, pa_time_event *e, const struct timeval *tv,
                               void *self);

    // Set by connect and cleared by disconnect while no loop thread runs (the
    // thread's start and end order them with its callbacks).
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    std::atomic<bool> m_wasReady{false};
    // The loop's thread while it runs (set by its first callback there):
    // read from any thread, where m_loop may be changing under an owner's
    // lock the reader does not hold.
    std::atomic<std::thread::id> m_thread{};
};

// Holds a loop's lock for its scope.
class ZQ_SCOPED_CAPABILITY PulseLoopLocker
{
public:
    explicit PulseLoopLocker(PulseLoop &loop) ZQ_ACQUIRE(loop)
        : m_loop(loop)
    {
        m_loop.lock();
    }
    ~PulseLoopLocker() ZQ_RELEASE() { m_loop.unlock(); }
    PulseLoopLocker(const PulseLoopLocker &) = delete;
    PulseLoopLocker &operator=(const PulseLoopLocker &) = delete;

private:
    PulseLoop &m_loop;
};

// The steady clock's microseconds (the voice path's clock).
uint64_t nowUs();
// The bytes of `ms` milliseconds of the layer's format (48 kHz mono int16).
uint32_t bytesOfMs(int ms);
// pa_volume_t of a volume in percent (0..100) of the device's nominal level
// (the scale the desktop's mixers show), and back.
pa_volume_t volumeOfPercent(int percent);
int percentOfVolume(pa_volume_t volume);

} // namespace emvarin::audio

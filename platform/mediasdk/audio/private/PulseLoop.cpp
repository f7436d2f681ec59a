/*
 * Turns PulseAudio's asynchronous answers into blocking calls with a time limit. Callbacks on the
 * loop's thread wake a caller that sleeps in waitUntil with the lock released, and the caller
 * tests its own condition again. connect builds the loop, the context and then the thread, undoing
 * what exists when a step fails; disconnect takes all of it down. The functions at the end convert
 * the clock, buffer sizes and volumes.
 */
#include "platform/mediasdk/audio/private/PulseLoop.h"

#include "platform/mediasdk/audio/AudioFormat.h"

#include <chrono>
#include <cmath>

namespace emvarin::audio {

PulseLoop::~PulseLoop()
{
    disconnect();
}

bool PulseLoop::connect(const std::string &clientName, std::string &error)
{
    disconnect();
    // disconnect removes the state callback before it ends the context, so the flag can still be
    // set from the last connection. Left set, a refused new attempt would call onLost.
    m_wasReady = false;
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop) {
        error = "no main loop";
        return false;
    }
    pa_threaded_mainloop_set_name(m_loop, "sound");
    pa_proplist *props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, clientName.c_str());
    m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop),
                                             clientName.c_str(), props);
    pa_proplist_free(props);
    if (!m_context) {
        error = "no context";
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
        return false;
    }
    // Set before connecting, since the connect call itself can already change the state.
    pa_context_set_state_callback(m_context, &PulseLoop::stateChanged, this);
    // Never a server of our own: a machine without one has no sound devices,
    // and a test's private server is named by PULSE_SERVER.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        error = pa_strerror(pa_context_errno(m_context));
        pa_context_unref(m_context);
        m_context = nullptr;
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
        return false;
    }
    if (pa_threaded_mainloop_start(m_loop) < 0) {
        error = "the sound thread did not start";
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
        return false;
    }
    bool ready;
    {
        // The thread runs from here on, so the context may only be touched under the lock.
        PulseLoopLocker lock(*this);
        waitUntil(
            [this] {
                const pa_context_state_t s = pa_context_get_state(m_context);
                return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
            },
            kAnswerLimitMs);
        ready = pa_context_get_state(m_context) == PA_CONTEXT_READY;
        if (!ready) {
            const int code = pa_context_errno(m_context);
            error = code ? pa_strerror(code) : "the sound server did not answer";
        }
    }
    // Outside the lock's scope, because disconnect joins the loop's thread, which needs the lock
    // to finish.
    if (!ready)
        disconnect();
    return ready;
}

void PulseLoop::disconnect()
{
    if (!m_loop)
        return;
    {
        PulseLoopLocker lock(*this);
        if (m_context) {
            // Removed first: the disconnect below changes the state, and stateChanged would report
            // a wanted end as a lost server.
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
    }
    // No callback of ours runs from here on; a thread made once the loop's
    // has ended may be given its id.
    m_thread = std::thread::id();
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
    m_loop = nullptr;
    m_context = nullptr;
}

void PulseLoop::lock()
{
    pa_threaded_mainloop_lock(m_loop);
}

void PulseLoop::unlock()
{
    pa_threaded_mainloop_unlock(m_loop);
}

void PulseLoop::signal()
{
    // The 0 means that the signalling thread does not wait for the woken one to accept.
    pa_threaded_mainloop_signal(m_loop, 0);
}

bool PulseLoop::good() const
{
    return m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY;
}

bool PulseLoop::waitUntil(const std::function<bool()> &done, int limitMs)
{
    if (done())
        return true;
    // Each waiting thread has a limit of its own.
    Deadline limit{m_loop, false};
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(m_loop);
    // The time is absolute on PulseAudio's own clock: a limit of 10000 ms is 10,000,000 us from
    // now.
    pa_time_event *deadline = pa_context_rttime_new(
        m_context, pa_rtclock_now() + static_cast<pa_usec_t>(limitMs) * PA_USEC_PER_MSEC,
        &PulseLoop::deadlinePassed, &limit);
    // A signal wakes every waiter whatever it was for, so each looks at its own condition again. A
    // failed context ends the wait early.
    while (!done() && !limit.passed) {
        const pa_context_state_t s = pa_context_get_state(m_context);
        if (!PA_CONTEXT_IS_GOOD(s))
            break;
        pa_threaded_mainloop_wait(m_loop);
    }
    // The event points at `limit` on this stack, so it must be freed before the return.
    if (deadline)
        api->time_free(deadline);
    return done();
}

bool PulseLoop::finish(pa_operation *op, int limitMs)
{
    if (!op)
        return false;
    pa_operation_set_state_callback(op, &PulseLoop::operationChanged, this);
    const bool ended =
        waitUntil([op] { return pa_operation_get_state(op) != PA_OPERATION_RUNNING; }, limitMs);
    // A cancelled operation has ended too, but does not count as done.
    const bool done = ended && pa_operation_get_state(op) == PA_OPERATION_DONE;
    pa_operation_set_state_callback(op, nullptr, nullptr);
    // Cancelled so that the operation's own callback cannot run later with data its caller has
    // given up.
    if (!ended)
        pa_operation_cancel(op);
    pa_operation_unref(op);
    return done;
}

bool PulseLoop::streamReady(pa_stream *s)
{
    // Nothing here signals a stream's changes: the stream needs a state callback that does, or the
    // wait sleeps until something else wakes it.
    waitUntil([s] { return pa_stream_get_state(s) != PA_STREAM_CREATING; }, kAnswerLimitMs);
    return pa_stream_get_state(s) == PA_STREAM_READY;
}

void PulseLoop::endStream(pa_stream *s)
{
    pa_stream_set_state_callback(s, nullptr, nullptr);
    pa_stream_set_read_callback(s, nullptr, nullptr);
    pa_stream_set_write_callback(s, nullptr, nullptr);
    pa_stream_disconnect(s);
    pa_stream_unref(s);
}

void PulseLoop::stateChanged(pa_context *c, void *self)
{
    auto *loop = static_cast<PulseLoop *>(self);
    // The first changes come on the thread that connects, before the loop
    // runs; the rest on the loop's.
    if (pa_threaded_mainloop_in_thread(loop->m_loop))
        loop->m_thread = std::this_thread::get_id();
    const pa_context_state_t s = pa_context_get_state(c);
    if (s == PA_CONTEXT_READY) {
        loop->m_wasReady = true;
    } else if (!PA_CONTEXT_IS_GOOD(s) && loop->m_wasReady.exchange(false) && loop->onLost) {
        // The exchange lets this run once per connection, even if a second bad state follows. The
        // lock is held here, so the handler must not call disconnect.
        loop->onLost();
    }
    pa_threaded_mainloop_signal(loop->m_loop, 0);
}

void PulseLoop::operationChanged(pa_operation *, void *self)
{
    auto *loop = static_cast<PulseLoop *>(self);
    pa_threaded_mainloop_signal(loop->m_loop, 0);
}

void PulseLoop::deadlinePassed(pa_mainloop_api *, pa_time_event *, const struct timeval *,
                               void *self)
{
    auto *limit = static_cast<Deadline *>(self);
    limit->passed = true;
    pa_threaded_mainloop_signal(limit->loop, 0);
}

uint64_t nowUs()
{
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

uint32_t bytesOfMs(int ms)
{
    // 10 ms are 48 * 10 * 2 * 1 = 960 bytes.
    return static_cast<uint32_t>(kAudioRate / 1000 * ms * sizeof(int16_t) * kAudioChannels);
}

pa_volume_t volumeOfPercent(int percent)
{
    if (percent < 0)
        percent = 0;
    if (percent > 100)
        percent = 100;
    return static_cast<pa_volume_t>(
        std::lround(static_cast<double>(PA_VOLUME_NORM) * percent / 100.0));
}

int percentOfVolume(pa_volume_t volume)
{
    // Not clamped: a device amplified above nominal gives more than 100. Rounding keeps the round
    // trip exact: 40 % becomes 26214 of 65536, and that becomes 40 again.
    return static_cast<int>(std::lround(static_cast<double>(volume) * 100.0 / PA_VOLUME_NORM));
}

} // namespace emvarin::audio

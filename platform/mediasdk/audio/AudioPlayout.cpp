/*
 * Plays sound through a PulseAudio stream by pulling it from a caller's source. open() connects,
 * sets up the stream and waits until it is ready; the server then calls writable() on the sound
 * thread, which has the source fill blocks and writes them. The api lock makes open() and close()
 * take turns, the loop's lock guards the stream and the source, and atomics carry the values that
 * other threads read or set. Calls from inside the source are recognised by tl_filling and go
 * without api.
 */
#include "platform/mediasdk/audio/AudioPlayout.h"

#include "platform/corelib/RLog.h"
#include "platform/corelib/RMutex.h"
#include "platform/mediasdk/audio/AudioFormat.h"
#include "platform/mediasdk/audio/private/PulseLoop.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace emvarin {

using audio::PulseLoop;
using audio::PulseLoopLocker;

namespace {
// The playout being filled on this thread: a close from inside its Source
// only stops the calls.
thread_local const void *tl_filling = nullptr;
} // namespace

// `open` is what callers see, while `fill` says whether the source may still be called. They are
// separate because the source can already be called, and can close the playout, before open() has
// finished.
class AudioPlayout::Impl
{
public:
    Zq::RMutex api ZQ_ACQUIRED_BEFORE(loop);
    PulseLoop loop;
    pa_stream *stream ZQ_GUARDED_BY(loop) = nullptr;
    TimedSource source ZQ_GUARDED_BY(loop);
    std::vector<int16_t> scratch ZQ_GUARDED_BY(loop);
    std::string device ZQ_GUARDED_BY(api);
    std::atomic<bool> open{false};
    std::atomic<bool> fill{false};
    std::atomic<int> volume{100};
    std::atomic<int> latencyMs{40};
    std::atomic<uint64_t> reported{0};

    void closeLocked() ZQ_REQUIRES(api);
    void applyVolume() ZQ_REQUIRES(loop);
    static void stateChanged(pa_stream *s, void *self);
    static void writable(pa_stream *s, size_t bytes, void *self);
};

AudioPlayout::AudioPlayout()
    : d(std::make_unique<Impl>())
{}

AudioPlayout::~AudioPlayout()
{
    close();
}

bool AudioPlayout::open(const std::string &deviceId, Source source)
{
    // An empty function must stay empty: wrapped in the lambda it would look callable and throw
    // when called. Without a source, writable() plays silence.
    if (!source)
        return open(deviceId, TimedSource());
    return open(deviceId, [source = std::move(source)](int16_t *out, size_t count, uint64_t) {
        source(out, count);
    });
}

bool AudioPlayout::open(const std::string &deviceId, TimedSource source)
{
    Zq::RMutexLocker api(d->api);
    d->closeLocked();
    std::string error;
    if (!d->loop.connect("Quenlor speaker", error)) {
        rtraceLog(3, "AudioPlayout::open {0}: no sound server ({1})", deviceId, error);
        return false;
    }
    std::string device;
    // Runs as a lambda so that each return releases the loop's lock before the disconnect() below.
    const bool ok = [&] {
        PulseLoopLocker lock(d->loop);
        const pa_sample_spec format{PA_SAMPLE_S16LE, kAudioRate, kAudioChannels};
        pa_stream *s = pa_stream_new(d->loop.context(), "Speaker", &format, nullptr);
        if (!s) {
            rtraceLog(3, "AudioPlayout::open {0}: {1}", deviceId,
                      pa_strerror(pa_context_errno(d->loop.context())));
            return false;
        }
        d->stream = s;
        // Source and flags are set before the stream is connected, as writable() may already run
        // while streamReady() waits.
        d->source = std::move(source);
        d->fill = true;
        d->reported = 0;
        pa_stream_set_state_callback(s, &Impl::stateChanged, d.get());
        pa_stream_set_write_callback(s, &Impl::writable, d.get());
        // The server keeps about latencyMs buffered and asks for a block at
        // a time; playing starts once that much is there.
        const int latency = std::max(20, d->latencyMs.load());
        pa_buffer_attr attr;
        attr.maxlength = static_cast<uint32_t>(-1);
        // In this format a millisecond is 96 bytes, so 40 ms are 3840 bytes and the 10 ms of
        // minreq are 960. The fields set to -1 leave the choice to the server.
        attr.tlength = audio::bytesOfMs(latency);
        attr.prebuf = static_cast<uint32_t>(-1);
        attr.minreq = audio::bytesOfMs(10);
        attr.fragsize = static_cast<uint32_t>(-1);
        pa_cvolume cv;
        pa_cvolume_set(&cv, kAudioChannels, audio::volumeOfPercent(d->volume));
        // A null name lets the server pick its default sink.
        const char *dev = deviceId.empty() ? nullptr : deviceId.c_str();
        // The server's timing, kept up to date and interpolated between its
        // reports: each block's play time comes from it.
        const auto flags = static_cast<pa_stream_flags_t>(
            PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
        if (pa_stream_connect_playback(s, dev, &attr, flags, &cv, nullptr) != 0 ||
            !d->loop.streamReady(s)) {
            rtraceLog(3, "AudioPlayout::open {0}: {1}", deviceId,
                      pa_strerror(pa_context_errno(d->loop.context())));
            d->loop.endStream(s);
            d->stream = nullptr;
            d->source = nullptr;
            d->fill = false;
            return false;
        }
        // The name of the sink really used, which deviceId() can report even when the default was
        // asked for.
        const char *name = pa_stream_get_device_name(s);
        device = name ? name : deviceId;
        // A close from inside the first calls, made while this waited, holds.
        d->open = d->fill.load();
        return true;
    }();
    if (!ok) {
        d->loop.disconnect();
        return false;
    }
    d->device = device;
    rtraceLog(2, "AudioPlayout::open {0}: playing to {1}", deviceId, device);
    return true;
}

void AudioPlayout::close()
{
    // The sound thread holds the loop's lock here, so waiting for api could deadlock with a thread
    // that has api and wants the loop. The stream stays connected and plays silence until a later
    // close(), open() or the destructor ends it.
    if (tl_filling == d.get()) {
        d->fill = false;
        d->open = false;
        return;
    }
    Zq::RMutexLocker api(d->api);
    d->closeLocked();
}

void AudioPlayout::Impl::closeLocked()
{
    // Tests the loop and not `open`, which is already false after a close from inside the source
    // although the stream still has to be ended.
    if (!loop.running())
        return;
    {
        PulseLoopLocker lock(loop);
        fill = false;
        open = false;
        if (stream) {
            loop.endStream(stream);
            stream = nullptr;
        }
        // Released under the loop's lock, so writable() cannot be using it.
        source = nullptr;
    }
    loop.disconnect();
    device.clear();
}

bool AudioPlayout::isOpen() const
{
    return d->open;
}

void AudioPlayout::setVolume(int percent)
{
    // Stored before the stream is looked at, so a volume set while closed is used by the next
    // open(). 150 is stored as 100.
    d->volume = std::clamp(percent, 0, 100);
    if (tl_filling == d.get()) {
        d->loop.assertHeld();
        d->applyVolume();
        return;
    }
    Zq::RMutexLocker api(d->api);
    if (!d->loop.running())
        return;
    PulseLoopLocker lock(d->loop);
    d->applyVolume();
}

void AudioPlayout::Impl::applyVolume()
{
    // Only a ready stream has an index to address. The volume set is that of this stream, not of
    // the device.
    if (!stream || pa_stream_get_state(stream) != PA_STREAM_READY)
        return;
    pa_cvolume cv;
    pa_cvolume_set(&cv, kAudioChannels, audio::volumeOfPercent(volume));
    pa_operation *op = pa_context_set_sink_input_volume(loop.context(), pa_stream_get_index(stream),
                                                        &cv, nullptr, nullptr);
    if (op)
        pa_operation_unref(op);
}

int AudioPlayout::volume() const
{
    return d->volume;
}

std::string AudioPlayout::deviceId() const
{
    Zq::RMutexLocker api(d->api);
    return d->open ? d->device : std::string();
}

void AudioPlayout::setLatencyMs(int ms)
{
    // Read by open() alone, so a stream that is already playing keeps its latency.
    d->latencyMs = ms;
}

uint64_t AudioPlayout::reportedLatencyUs() const
{
    return d->open ? d->reported.load() : 0;
}

int AudioPlayout::latencyMs() const
{
    return d->latencyMs;
}

void AudioPlayout::Impl::stateChanged(pa_stream *s, void *self)
{
    auto *d = static_cast<Impl *>(self);
    d->loop.assertHeld();
    const pa_stream_state_t state = pa_stream_get_state(s);
    // exchange() limits the log to a stream that was open: one that fails during open() or ends
    // through close() is not reported here.
    if ((state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) && d->open.exchange(false))
        rtraceLog(3, "AudioPlayout: the playback stream ended ({0})",
                  pa_strerror(pa_context_errno(pa_stream_get_context(s))));
    // Wakes a thread waiting for the stream's state to change.
    d->loop.signal();
}

void AudioPlayout::Impl::writable(pa_stream *s, size_t bytes, void *self)
{
    auto *d = static_cast<Impl *>(self);
    d->loop.assertHeld();
    // Whole blocks, at least one: the Source works in blocks of 10 ms.
    const size_t blockBytes = kAudioBlockSamples * sizeof(int16_t);
    // A request for 2500 bytes gives 2 blocks of 960 bytes; one for 500 bytes still gives 1 block,
    // more than was asked for.
    const size_t blocks = std::max<size_t>(1, bytes / blockBytes);
    d->scratch.assign(blocks * kAudioBlockSamples, 0);
    // What is written now plays once what the server holds has played.
    uint64_t playUs = 0;
    pa_usec_t latency = 0;
    int negative = 0;
    // Fails while the server has sent no timing yet; playUs then stays 0, which tells the source
    // that the play time is unknown.
    if (pa_stream_get_latency(s, &latency, &negative) == 0) {
        const uint64_t late = negative ? 0 : uint64_t(latency);
        d->reported = late;
        playUs = audio::nowUs() + late;
    }
    tl_filling = d;
    // fill is tested before each block because the source may close the playout during a call.
    // Block b plays b * 10000 us after the first, so the third is 20000 us later.
    for (size_t b = 0; b < blocks && d->fill && d->source; ++b)
        d->source(d->scratch.data() + b * kAudioBlockSamples, kAudioBlockSamples,
                  playUs ? playUs + b * 1000000 * kAudioBlockSamples / kAudioRate : 0);
    tl_filling = nullptr;
    // After a close, the blocks already filled in this call are silenced too.
    if (!d->fill)
        std::fill(d->scratch.begin(), d->scratch.end(), int16_t(0));
    // With no free callback PulseAudio copies the data, so scratch can be reused on the next call.
    pa_stream_write(s, d->scratch.data(), d->scratch.size() * sizeof(int16_t), nullptr, 0,
                    PA_SEEK_RELATIVE);
}

} // namespace emvarin

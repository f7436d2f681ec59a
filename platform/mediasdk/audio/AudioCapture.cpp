#include "platform/mediasdk/audio/AudioCapture.h"

#include "platform/corelib/RLog.h"
#include "platform/corelib/RMutex.h"
#include "platform/mediasdk/audio/AudioFormat.h"
#include "platform/mediasdk/audio/private/PulseLoop.h"

#include <atomic>
#include <cstring>
#include <vector>

namespace emvarin {

using audio::PulseLoop;
using audio::PulseLoopLocker;

namespace {
// The capture being delivered on this thread: a close from inside its Sink
// only stops the calls.
thread_local const void *tl_delivering = nullptr;
} // namespace

class AudioCapture::Impl
{
public:
    // Taken by open and close; the loop's lock is taken inside it.
    Zq::RMutex api ZQ_ACQUIRED_BEFORE(loop);
    PulseLoop loop;
    pa_stream *stream ZQ_GUARDED_BY(loop) = nullptr;
    TimedSink sink ZQ_GUARDED_BY(loop);
    // Samples read but not yet handed on as a whole block.
    std::vector<int16_t> pending ZQ_GUARDED_BY(loop);
    std::string device ZQ_GUARDED_BY(api);
    std::atomic<bool> open{false};
    // False once a close from inside the Sink asked for no more calls.
    std::atomic<bool> deliver{false};
    std::atomic<uint64_t> latency{0};

    void closeLocked() ZQ_REQUIRES(api);
    static void stateChanged(pa_stream *s, void *self);
    static void readable(pa_stream *s, size_t bytes, void *self);
};

AudioCapture::AudioCapture()
    : d(std::make_unique<Impl>())
{}

AudioCapture::~AudioCapture()
{
    close();
}

bool AudioCapture::open(const std::string &deviceId, Sink sink)
{
    if (!sink)
        return open(deviceId, TimedSink());
    return open(deviceId, [sink = std::move(sink)](const int16_t *samples, size_t count, uint64_t) {
        sink(samples, count);
    });
}

bool AudioCapture::open(const std::string &deviceId, TimedSink sink)
{
    Zq::RMutexLocker api(d->api);
    d->closeLocked();
    std::string error;
    if (!d->loop.connect("Quenlor microphone", error)) {
        rtraceLog(3, "AudioCapture::open {0}: no sound server ({1})", deviceId, error);
        return false;
    }
    std::string device;
    const bool ok = [&] {
        PulseLoopLocker lock(d->loop);
        const pa_sample_spec format{PA_SAMPLE_S16LE, kAudioRate, kAudioChannels};
        pa_stream *s = pa_stream_new(d->loop.context(), "Microphone", &format, nullptr);
        if (!s) {
            rtraceLog(3, "AudioCapture::open {0}: {1}", deviceId,
                      pa_strerror(pa_context_errno(d->loop.context())));
            return false;
        }
        d->stream = s;
        d->sink = std::move(sink);
        d->pending.clear();
        d->pending.reserve(kAudioBlockSamples * 2);
        d->latency = 0;
        d->deliver = true;
        pa_stream_set_state_callback(s, &Impl::stateChanged, d.get());
        pa_stream_set_read_callback(s, &Impl::readable, d.get());
        // Fragments of one block: the server hands each block on as it is made.
        pa_buffer_attr attr;
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.tlength = static_cast<uint32_t>(-1);
        attr.prebuf = static_cast<uint32_t>(-1);
        attr.minreq = static_cast<uint32_t>(-1);
        attr.fragsize = audio::bytesOfMs(10);
        const char *dev = deviceId.empty() ? nullptr : deviceId.c_str();
        // The server's timing, kept up to date and interpolated between its
        // reports: each block's capture time comes from it.
        const auto flags = static_cast<pa_stream_flags_t>(
            PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
        if (pa_stream_connect_record(s, dev, &attr, flags) != 0 || !d->loop.streamReady(s)) {
            rtraceLog(3, "AudioCapture::open {0}: {1}", deviceId,
                      pa_strerror(pa_context_errno(d->loop.context())));
            d->loop.endStream(s);
            d->stream = nullptr;
            d->sink = nullptr;
            d->deliver = false;
            return false;
        }
        const char *name = pa_stream_get_device_name(s);
        device = name ? name : deviceId;
        // A close from inside the first calls, made while this waited, holds.
        d->open = d->deliver.load();
        return true;
    }();
    if (!ok) {
        d->loop.disconnect();
        return false;
    }
    d->device = device;
    rtraceLog(2, "AudioCapture::open {0}: capturing from {1}", deviceId, device);
    return true;
}

void AudioCapture::close()
{
    if (tl_delivering == d.get()) {
        // Inside the Sink, on the sound thread with its lock held: the rest
        // waits for a close from another thread.
        d->deliver = false;
        d->open = false;
        return;
    }
    Zq::RMutexLocker api(d->api);
    d->closeLocked();
}

void AudioCapture::Impl::closeLocked()
{
    if (!loop.running())
        return;
    {
        PulseLoopLocker lock(loop);
        deliver = false;
        open = false;
        if (stream) {
            loop.endStream(stream);
            stream = nullptr;
        }
        // The Sink may hold what its owner is about to free.
        sink = nullptr;
    }
    loop.disconnect();
    device.clear();
}

bool AudioCapture::isOpen() const
{
    return d->open;
}

uint64_t AudioCapture::latencyUs() const
{
    return d->open ? d->latency.load() : 0;
}

std::string AudioCapture::deviceId() const
{
    Zq::RMutexLocker api(d->api);
    return d->open ? d->device : std::string();
}

void AudioCapture::Impl::stateChanged(pa_stream *s, void *self)
{
    auto *d = static_cast<Impl *>(self);
    d->loop.assertHeld();
    const pa_stream_state_t state = pa_stream_get_state(s);
    if ((state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) && d->open.exchange(false))
        rtraceLog(3, "AudioCapture: the capture stream ended ({0})",
                  pa_strerror(pa_context_errno(pa_stream_get_context(s))));
    d->loop.signal();
}

void AudioCapture::Impl::readable(pa_stream *s, size_t, void *self)
{
    auto *d = static_cast<Impl *>(self);
    d->loop.assertHeld();
    // When the first sample not read yet was taken: the latency the server
    // reports is how long before now it was.
    const size_t before = d->pending.size();
    uint64_t firstUnreadUs = 0;
    pa_usec_t latency = 0;
    int negative = 0;
    if (pa_stream_get_latency(s, &latency, &negative) == 0) {
        const uint64_t now = audio::nowUs();
        const uint64_t late = negative ? 0 : uint64_t(latency);
        d->latency = late;
        firstUnreadUs = now > late ? now - late : 1;
    }
    for (;;) {
        const void *data = nullptr;
        size_t bytes = 0;
        if (pa_stream_peek(s, &data, &bytes) < 0 || bytes == 0)
            break;
        const size_t samples = bytes / sizeof(int16_t);
        const size_t at = d->pending.size();
        d->pending.resize(at + samples);
        // A hole in the stream (data null) is silence.
        if (data)
            std::memcpy(d->pending.data() + at, data, samples * sizeof(int16_t));
        else
            std::memset(d->pending.data() + at, 0, samples * sizeof(int16_t));
        pa_stream_drop(s);
    }
    // The samples kept from the last call came before the ones read now.
    const uint64_t keptUs = uint64_t(before) * 1000000 / kAudioRate;
    const uint64_t pendingUs =
        firstUnreadUs > keptUs ? firstUnreadUs - keptUs : (firstUnreadUs ? 1 : 0);
    size_t used = 0;
    tl_delivering = d;
    while (d->pending.size() - used >= kAudioBlockSamples && d->deliver && d->sink) {
        const uint64_t takenUs = pendingUs ? pendingUs + uint64_t(used) * 1000000 / kAudioRate : 0;
        d->sink(d->pending.data() + used, kAudioBlockSamples, takenUs);
        used += kAudioBlockSamples;
    }
    tl_delivering = nullptr;
    if (!d->deliver)
        used = d->pending.size();
    d->pending.erase(d->pending.begin(), d->pending.begin() + static_cast<std::ptrdiff_t>(used));
}

} // namespace emvarin

/*
 * Keeps a copy of the sound server's capture and playout devices and tells listeners what changed
 * in it. start() connects, subscribes to server events and waits for the first listing. After that
 * an event on the sound thread makes refresh() send three requests, answered() counts the replies,
 * and publish() compares the result with the cache, replaces it and hands the differences to
 * dispatch(). Readers take just cacheLock, so they do not wait for the server. Locks are taken in
 * the order api, loop, then cacheLock or listenLock, and code on the sound thread does not take
 * api.
 */
#include "platform/mediasdk/audio/AudioDeviceMonitor.h"

#include "platform/corelib/RLog.h"
#include "platform/corelib/RMutex.h"
#include "platform/mediasdk/audio/private/PulseLoop.h"

#include <algorithm>
#include <atomic>
#include <map>

namespace emvarin {

using audio::PulseLoop;
using audio::PulseLoopLocker;

namespace {

// One listing of both directions. The server names its defaults apart from the device lists, so
// the two names wait here until markDefault() turns them into isDefault flags.
struct Lists
{
    std::vector<AudioDevice> capture, playout;
    std::string serverSource, serverSink;

    std::vector<AudioDevice> &of(AudioDirection d)
    {
        return d == AudioDirection::Capture ? capture : playout;
    }
    const std::vector<AudioDevice> &of(AudioDirection d) const
    {
        return d == AudioDirection::Capture ? capture : playout;
    }
};

// The pointer leads into the list itself, so it holds only while the list is unchanged; for the
// cache that means while cacheLock is held.
const AudioDevice *findIn(const std::vector<AudioDevice> &list, const std::string &id)
{
    for (const AudioDevice &dev : list)
        if (dev.id == id)
            return &dev;
    return nullptr;
}

// The server's default where it is listed, else the first device.
void markDefault(std::vector<AudioDevice> &list, const std::string &serverDefault)
{
    bool found = false;
    for (AudioDevice &dev : list) {
        dev.isDefault = dev.id == serverDefault;
        found = found || dev.isDefault;
    }
    // The named default can be missing from the list, for example when it is a sink's monitor,
    // which sourceListed() leaves out.
    if (!found && !list.empty())
        list.front().isDefault = true;
}

std::string defaultOf(const std::vector<AudioDevice> &list)
{
    for (const AudioDevice &dev : list)
        if (dev.isDefault)
            return dev.id;
    return std::string();
}

AudioDevice deviceOf(const char *name, const char *description, const pa_cvolume &volume, int mute,
                     int channels)
{
    AudioDevice dev;
    dev.id = name ? name : "";
    dev.description = description && *description ? description : dev.id;
    // The average over the channels, so a difference between left and right does not show.
    dev.volume = audio::percentOfVolume(pa_cvolume_avg(&volume));
    dev.muted = mute != 0;
    dev.channels = channels;
    return dev;
}

// What changed between two listings, in the order a listener can follow:
// removals, additions, volume changes, then the new defaults.
std::vector<AudioDeviceEvent> changes(const Lists &before, const Lists &after)
{
    std::vector<AudioDeviceEvent> out;
    // Example for playout: A (the default) and B were listed, now just B is. The result is Removed
    // A, then DefaultChanged with B, so a listener has dropped A before it hears of the new
    // default.
    for (AudioDirection dir : {AudioDirection::Capture, AudioDirection::Playout}) {
        const auto &was = before.of(dir);
        const auto &now = after.of(dir);
        for (const AudioDevice &dev : was)
            if (!findIn(now, dev.id))
                out.push_back({AudioDeviceEvent::Removed, dir, dev});
        for (const AudioDevice &dev : now)
            if (!findIn(was, dev.id))
                out.push_back({AudioDeviceEvent::Added, dir, dev});
        for (const AudioDevice &dev : now)
            if (const AudioDevice *old = findIn(was, dev.id))
                if (old->volume != dev.volume || old->muted != dev.muted)
                    out.push_back({AudioDeviceEvent::VolumeChanged, dir, dev});
        const std::string oldDefault = defaultOf(was);
        const std::string newDefault = defaultOf(now);
        if (oldDefault != newDefault) {
            AudioDeviceEvent e{AudioDeviceEvent::DefaultChanged, dir, {}};
            if (const AudioDevice *dev = findIn(now, newDefault))
                e.device = *dev;
            out.push_back(e);
        }
    }
    return out;
}

} // namespace

// Holds the connection, the listeners and two sets of lists: `next` is filled piece by piece under
// the loop's lock, while publish() replaces `cache` in one step, so readers do not see half a
// listing.
class AudioDeviceMonitor::Impl
{
public:
    Zq::RMutex api ZQ_ACQUIRED_BEFORE(loop);
    PulseLoop loop;
    // Held while listeners are called (on the sound thread, after the loop's
    // lock); a listener may add or remove listeners.
    Zq::RRecursiveMutex listenLock ZQ_ACQUIRED_AFTER(loop);
    std::map<int, Listener> listeners ZQ_GUARDED_BY(listenLock);
    int nextHandle ZQ_GUARDED_BY(listenLock) = 1;
    // The copy the lists are read from.
    mutable Zq::RMutex cacheLock ZQ_ACQUIRED_AFTER(loop);
    Lists cache ZQ_GUARDED_BY(cacheLock);
    std::atomic<bool> running{false};

    // A listing under way: its three answers, and whether an event came
    // meanwhile (the listing is made again once it ends).
    Lists next ZQ_GUARDED_BY(loop);
    int pending ZQ_GUARDED_BY(loop) = 0;
    bool refreshing ZQ_GUARDED_BY(loop) = false;
    bool dirty ZQ_GUARDED_BY(loop) = false;
    // Set once the first listing since start() is complete: start() waits for it, and answered()
    // sends events only for the listings after that one.
    bool listed ZQ_GUARDED_BY(loop) = false;

    void refresh() ZQ_REQUIRES(loop);
    void answered() ZQ_REQUIRES(loop);
    void publish(Lists lists, bool notify) ZQ_REQUIRES(loop);
    void dispatch(const std::vector<AudioDeviceEvent> &events) ZQ_EXCLUDES(listenLock);

    static void sinkListed(pa_context *, const pa_sink_info *info, int eol, void *self);
    static void sourceListed(pa_context *, const pa_source_info *info, int eol, void *self);
    static void serverListed(pa_context *, const pa_server_info *info, void *self);
    static void event(pa_context *, pa_subscription_event_type_t type, uint32_t, void *self);
};

AudioDeviceMonitor::AudioDeviceMonitor()
    : d(std::make_unique<Impl>())
{}

AudioDeviceMonitor::~AudioDeviceMonitor()
{
    stop();
}

bool AudioDeviceMonitor::start()
{
    // A listener told of a lost server cannot connect anew from its thread.
    if (d->loop.inLoopThread())
        return false;
    Zq::RMutexLocker api(d->api);
    if (d->running)
        return true;
    // onLost clears running but does not disconnect, so what is left of an old connection is
    // dropped here.
    d->loop.disconnect();
    // A lost server empties the lists, with the events of it.
    d->loop.onLost = [impl = d.get()] {
        impl->loop.assertHeld();
        rtraceLog(3, "AudioDeviceMonitor: the sound server went away");
        impl->running = false;
        impl->publish(Lists(), true);
    };
    std::string error;
    if (!d->loop.connect("Quenlor devices", error)) {
        rtraceLog(3, "AudioDeviceMonitor::start: no sound server ({0})", error);
        return false;
    }
    bool listed;
    {
        PulseLoopLocker lock(d->loop);
        // A listing cut off by a lost connection can leave refreshing set; refresh() would then
        // just mark dirty and send no request, and the wait below would run out.
        d->listed = false;
        d->refreshing = d->dirty = false;
        d->pending = 0;
        // Subscribed before the first listing is asked for, so a change that comes during it sets
        // dirty and is not missed.
        pa_context_set_subscribe_callback(d->loop.context(), &Impl::event, d.get());
        pa_operation *op =
            pa_context_subscribe(d->loop.context(),
                                 static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK |
                                                                     PA_SUBSCRIPTION_MASK_SOURCE |
                                                                     PA_SUBSCRIPTION_MASK_SERVER),
                                 nullptr, nullptr);
        if (op)
            pa_operation_unref(op);
        d->refresh();
        Impl *impl = d.get();
        listed = d->loop.waitUntil([impl]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return impl->listed; },
                                   PulseLoop::kAnswerLimitMs);
        d->running = listed;
    }
    if (!listed) {
        rtraceLog(3, "AudioDeviceMonitor::start: the sound server did not list its devices");
        d->loop.disconnect();
        return false;
    }
    rtraceLog(2, "AudioDeviceMonitor::start: {0} capture and {1} playout devices",
              devices(AudioDirection::Capture).size(), devices(AudioDirection::Playout).size());
    return true;
}

void AudioDeviceMonitor::stop()
{
    // The sound thread must not wait for api: the thread holding it may itself be waiting for the
    // sound thread.
    if (d->loop.inLoopThread()) {
        rtraceLog(3, "AudioDeviceMonitor::stop: not from a listener");
        return;
    }
    Zq::RMutexLocker api(d->api);
    d->running = false;
    d->loop.disconnect();
    // Emptied after the disconnect, so a listing published until then does not outlast the stop.
    // This step bypasses publish() and so sends no Removed events.
    Zq::RMutexLocker cache(d->cacheLock);
    d->cache = Lists();
}

bool AudioDeviceMonitor::running() const
{
    return d->running;
}

std::vector<AudioDevice> AudioDeviceMonitor::devices(AudioDirection direction) const
{
    Zq::RMutexLocker cache(d->cacheLock);
    return d->cache.of(direction);
}

std::string AudioDeviceMonitor::defaultDevice(AudioDirection direction) const
{
    Zq::RMutexLocker cache(d->cacheLock);
    return defaultOf(d->cache.of(direction));
}

bool AudioDeviceMonitor::find(AudioDirection direction, const std::string &id,
                              AudioDevice &out) const
{
    // The device is copied out under the lock, since publish() may replace the list right after.
    // `out` stays untouched when the id is not listed.
    Zq::RMutexLocker cache(d->cacheLock);
    const AudioDevice *dev = findIn(d->cache.of(direction), id);
    if (dev)
        out = *dev;
    return dev != nullptr;
}

int AudioDeviceMonitor::volume(AudioDirection direction, const std::string &id) const
{
    AudioDevice dev;
    return find(direction, id, dev) ? dev.volume : -1;
}

namespace {
struct VolumeAnswer
{
    PulseLoop *loop;
    int success;
};
void volumeAnswered(pa_context *, int success, void *self)
{
    static_cast<VolumeAnswer *>(self)->success = success;
}
} // namespace

// Looks the device up in the cache first, to turn down unknown ids and to learn its channel count,
// then asks the server to set each channel to the same volume. A negative percent becomes 0.
bool AudioDeviceMonitor::setVolume(AudioDirection direction, const std::string &id, int percent)
{
    AudioDevice dev;
    if (!find(direction, id, dev))
        return false;
    percent = std::max(0, percent);
    pa_cvolume cv;
    // pa_cvolume_set() needs a channel count of at least one.
    pa_cvolume_set(&cv, static_cast<unsigned>(std::max(1, dev.channels)),
                   audio::volumeOfPercent(percent));
    const auto issue = [&](pa_context_success_cb_t cb, void *user) {
        return direction == AudioDirection::Capture
                   ? pa_context_set_source_volume_by_name(d->loop.context(), id.c_str(), &cv, cb,
                                                          user)
                   : pa_context_set_sink_volume_by_name(d->loop.context(), id.c_str(), &cv, cb,
                                                        user);
    };
    bool ok;
    if (d->loop.inLoopThread()) {
        // From a listener: the answer cannot be waited for here.
        d->loop.assertHeld();
        // Without a callback, ok says just that the request was made, not that the server accepted
        // it.
        pa_operation *op = issue(nullptr, nullptr);
        ok = op != nullptr;
        if (op)
            pa_operation_unref(op);
    } else {
        // This branch waits for an answer that the sound thread delivers, and holds api meanwhile;
        // that is why the branch above does without api.
        Zq::RMutexLocker api(d->api);
        if (!d->running)
            return false;
        PulseLoopLocker lock(d->loop);
        VolumeAnswer answer{&d->loop, 0};
        ok = d->loop.finish(issue(&volumeAnswered, &answer), PulseLoop::kAnswerLimitMs) &&
             answer.success;
    }
    if (!ok) {
        rtraceLog(3, "AudioDeviceMonitor::setVolume {0} {1}: refused", id, percent);
        return false;
    }
    // Entered at once, so volume() gives the new value without waiting for the next listing. When
    // that listing reports the same percent, changes() finds no difference and no VolumeChanged
    // goes out.
    Zq::RMutexLocker cache(d->cacheLock);
    for (AudioDevice &entry : d->cache.of(direction))
        if (entry.id == id)
            entry.volume = std::min(percent, 100);
    return true;
}

int AudioDeviceMonitor::addListener(Listener listener)
{
    Zq::RRecursiveMutexLocker lock(d->listenLock);
    // Handles count up from 1, and removing a listener does not free its number for a later one.
    const int handle = d->nextHandle++;
    d->listeners[handle] = std::move(listener);
    return handle;
}

void AudioDeviceMonitor::removeListener(int handle)
{
    // dispatch() holds this lock while it calls listeners, so another thread waits here until the
    // batch under way is done. From inside a listener the recursive lock lets the call through.
    Zq::RRecursiveMutexLocker lock(d->listenLock);
    d->listeners.erase(handle);
}

// Starts a listing unless one is under way. An event during a listing only sets dirty, so ten
// events in that time cost one more listing, not ten.
void AudioDeviceMonitor::Impl::refresh()
{
    if (refreshing) {
        dirty = true;
        return;
    }
    refreshing = true;
    dirty = false;
    next = Lists();
    // Set before the requests are made: one that fails at once is counted by answered() below, and
    // the count reaches 0 only when all three are accounted for.
    pending = 3;
    pa_context *c = loop.context();
    pa_operation *ops[] = {pa_context_get_sink_info_list(c, &Impl::sinkListed, this),
                           pa_context_get_source_info_list(c, &Impl::sourceListed, this),
                           pa_context_get_server_info(c, &Impl::serverListed, this)};
    for (pa_operation *op : ops) {
        if (op)
            pa_operation_unref(op);
        else
            answered();
    }
}

void AudioDeviceMonitor::Impl::answered()
{
    if (--pending > 0)
        return;
    // Must be cleared before the refresh() below, which would otherwise just set dirty and return.
    refreshing = false;
    // Something changed while the answers came in, so they may not fit together. They are dropped
    // and all three are asked for again; `listed` stays as it was.
    if (dirty) {
        refresh();
        return;
    }
    Lists lists = std::move(next);
    // Defaults can be marked only now, when both the device lists and the server's names have been
    // answered.
    markDefault(lists.capture, lists.serverSource);
    markDefault(lists.playout, lists.serverSink);
    // The first listing fills the cache silently: a listener gets no Added events for devices that
    // were there at start().
    const bool notify = listed;
    listed = true;
    publish(std::move(lists), notify);
    // Wakes start(), which waits for `listed`.
    loop.signal();
}

void AudioDeviceMonitor::Impl::publish(Lists lists, bool notify)
{
    std::vector<AudioDeviceEvent> events;
    {
        // The differences are taken before the old cache is overwritten. The lock ends with this
        // block, ahead of dispatch(), so a listener can call devices() or find(), which take the
        // same lock.
        Zq::RMutexLocker lock(cacheLock);
        if (notify)
            events = changes(cache, lists);
        cache = std::move(lists);
    }
    for (const AudioDeviceEvent &e : events)
        rtraceLog(2, "AudioDeviceMonitor: {0} {1} {2} \"{3}\"",
                  e.direction == AudioDirection::Capture ? "capture" : "playout",
                  e.type == AudioDeviceEvent::Added            ? "added"
                  : e.type == AudioDeviceEvent::Removed        ? "removed"
                  : e.type == AudioDeviceEvent::DefaultChanged ? "default"
                                                               : "volume",
                  e.device.id, e.device.description);
    dispatch(events);
}

void AudioDeviceMonitor::Impl::dispatch(const std::vector<AudioDeviceEvent> &events)
{
    if (events.empty())
        return;
    Zq::RRecursiveMutexLocker lock(listenLock);
    for (const AudioDeviceEvent &e : events) {
        // Handles are copied because a listener may change the map during the loop. They are
        // collected anew for each event, so a listener added during one event is called from the
        // next event on.
        std::vector<int> handles;
        for (const auto &entry : listeners)
            handles.push_back(entry.first);
        for (int h : handles) {
            // A listener removed by an earlier one is not called.
            auto it = listeners.find(h);
            if (it == listeners.end())
                continue;
            // A copy is called, since a listener that removes itself would otherwise destroy the
            // function while it runs.
            const Listener call = it->second;
            call(e);
        }
    }
}

void AudioDeviceMonitor::Impl::sinkListed(pa_context *, const pa_sink_info *info, int eol,
                                          void *self)
{
    auto *d = static_cast<Impl *>(self);
    d->loop.assertHeld();
    // eol is positive after the last device and negative on an error. Either way this request is
    // done and info holds no device.
    if (eol != 0) {
        d->answered();
        return;
    }
    d->next.playout.push_back(deviceOf(info->name, info->description, info->volume, info->mute,
                                       info->channel_map.channels));
}

void AudioDeviceMonitor::Impl::sourceListed(pa_context *, const pa_source_info *info, int eol,
                                            void *self)
{
    auto *d = static_cast<Impl *>(self);
    d->loop.assertHeld();
    if (eol != 0) {
        d->answered();
        return;
    }
    // A valid index here marks the source as a sink's monitor.
    if (info->monitor_of_sink != PA_INVALID_INDEX)
        return;
    d->next.capture.push_back(deviceOf(info->name, info->description, info->volume, info->mute,
                                       info->channel_map.channels));
}

void AudioDeviceMonitor::Impl::serverListed(pa_context *, const pa_server_info *info, void *self)
{
    auto *d = static_cast<Impl *>(self);
    d->loop.assertHeld();
    // On a failed request info is null. The answer is still counted, or the listing would never
    // end, and markDefault() falls back on the first devices.
    if (info) {
        d->next.serverSink = info->default_sink_name ? info->default_sink_name : "";
        d->next.serverSource = info->default_source_name ? info->default_source_name : "";
    }
    d->answered();
}

// The kind of event and the index are ignored: whatever changed, everything is listed again and
// changes() works out what is new.
void AudioDeviceMonitor::Impl::event(pa_context *, pa_subscription_event_type_t, uint32_t,
                                     void *self)
{
    auto *d = static_cast<Impl *>(self);
    d->loop.assertHeld();
    d->refresh();
}

} // namespace emvarin

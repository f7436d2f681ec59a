// The media SDK stand-in: the machine's sound devices (the sound server's,
// through the audio layer's AudioDeviceMonitor), the device in use of each
// kind, their volumes, the speaker and microphone tests, the noise
// suppression mode, and the device events reported to the audio plug
// callback. A test may put a list of names of its own in place of a kind's
// devices (setAudioDevices): nothing is opened for such a kind.
//
// Names: the SDK names devices by what a user reads (the server's
// descriptions; a second device of the same description gets " (2)"), and
// opens them by the server's own ids.

#include "platform/mediasdk/EmvarinAudio.h"
#include "platform/mediasdk/EmvarinAudioControl.h"
#include "platform/mediasdk/EmvarinAudioWatch.h"
#include "platform/mediasdk/EmvarinState.h"
#include "platform/mediasdk/audio/AudioCapture.h"
#include "platform/mediasdk/audio/AudioDeviceMonitor.h"
#include "platform/mediasdk/audio/AudioFile.h"
#include "platform/mediasdk/audio/AudioFormat.h"
#include "platform/mediasdk/audio/AudioLevel.h"
#include "platform/mediasdk/audio/AudioPlayout.h"

#include "platform/corelib/RLog.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <memory>

using namespace emvarin::detail;
using emvarin::AudioDirection;

namespace {

AudioDirection directionOf(int kind)
{
    return kind == emvarin::kAudioPlayout ? AudioDirection::Playout : AudioDirection::Capture;
}

// One device as the SDK lists it.
struct Listed
{
    std::string name; // what the SDK calls it
    std::string id;   // the sound server's name of it
    bool isDefault = false;
    int volume = -1; // percent
};

struct Kind
{
    // A test's list in place of the machine's devices.
    bool scripted = false;
    std::vector<std::string> devices;
    std::string systemDefault; // empty: the first device
    int scriptedVolume = 50;
    // The device chosen by name; empty (or gone): the default.
    std::string chosen;
    // The last volume (0..255) set on a device and the percent the device
    // took, so that reading it back gives the value set, not its rounding.
    std::string volumeDevice;
    int volumeSet = -1;
    int volumePercent = -1;

    std::string scriptedDefault() const
    {
        if (!systemDefault.empty())
            return systemDefault;
        return devices.empty() ? std::string() : devices.front();
    }
    bool has(const std::string &name) const
    {
        return std::find(devices.begin(), devices.end(), name) != devices.end();
    }
};

// What a running test plays or hears, shared with its stream's sound thread.
struct TestSignal
{
    Zq::RMutex m;
    emvarin::AudioLevelMeter meter ZQ_GUARDED_BY(m);
    std::vector<int16_t> sound ZQ_GUARDED_BY(m); // the speaker test's file
    size_t at ZQ_GUARDED_BY(m) = 0;
    bool loop ZQ_GUARDED_BY(m) = true;
    // The speaker test without a file plays what the microphone hears.
    std::deque<int16_t> heard ZQ_GUARDED_BY(m);
    bool fromMicrophone ZQ_GUARDED_BY(m) = false;
};

struct AudioState
{
    Zq::RMutex m;
    Kind record ZQ_GUARDED_BY(m);
    Kind playout ZQ_GUARDED_BY(m);
    bool speakerTest ZQ_GUARDED_BY(m) = false;
    bool micTest ZQ_GUARDED_BY(m) = false;
    int playoutLevel ZQ_GUARDED_BY(m) = 0; // a scripted kind's test levels
    int recordLevel ZQ_GUARDED_BY(m) = 0;
    std::map<std::string, int> forced ZQ_GUARDED_BY(m);
    // The running tests' streams. They are closed with m released: a
    // close waits for the stream's sound thread, which takes the signal's
    // lock only.
    std::unique_ptr<emvarin::AudioPlayout> speaker ZQ_GUARDED_BY(m);
    std::unique_ptr<emvarin::AudioCapture> speakerMic ZQ_GUARDED_BY(m);
    std::unique_ptr<emvarin::AudioCapture> mic ZQ_GUARDED_BY(m);
    std::shared_ptr<TestSignal> speakerSignal ZQ_GUARDED_BY(m);
    std::shared_ptr<TestSignal> micSignal ZQ_GUARDED_BY(m);

    AudioState() { resetLocked(); }
    void resetLocked() ZQ_REQUIRES(m)
    {
        record = Kind();
        playout = Kind();
        speakerTest = micTest = false;
        playoutLevel = recordLevel = 0;
        forced.clear();
    }
    Kind *kind(int k) ZQ_REQUIRES(m)
    {
        return k == emvarin::kAudioRecord    ? &record
               : k == emvarin::kAudioPlayout ? &playout
                                             : nullptr;
    }
    bool forcedResult(const char *fn, int &out) ZQ_REQUIRES(m)
    {
        auto it = forced.find(fn);
        if (it == forced.end())
            return false;
        out = it->second;
        return true;
    }
};

AudioState &as()
{
    // Never destroyed: calls may come during process exit.
    static AudioState *s = new AudioState();
    return *s;
}

void onDeviceEvent(const emvarin::AudioDeviceEvent &e);

// The machine's devices, watched from the first call on. A machine without a
// sound server is asked again at each listing, so that a server started
// later (a test's own) is found.
emvarin::AudioDeviceMonitor &monitor()
{
    static emvarin::AudioDeviceMonitor *m = [] {
        auto *created = new emvarin::AudioDeviceMonitor();
        created->addListener(&onDeviceEvent);
        return created;
    }();
    if (!m->running())
        m->start();
    return *m;
}

// The machine's devices of a kind as the SDK names them.
std::vector<Listed> machineDevices(int kind)
{
    std::vector<Listed> out;
    std::map<std::string, int> seen;
    for (const emvarin::AudioDevice &d : monitor().devices(directionOf(kind))) {
        Listed l;
        l.id = d.id;
        l.isDefault = d.isDefault;
        l.volume = d.volume;
        const int n = ++seen[d.description];
        l.name = n == 1 ? d.description : d.description + " (" + std::to_string(n) + ")";
        out.push_back(l);
    }
    return out;
}

const Listed *findName(const std::vector<Listed> &list, const std::string &name)
{
    for (const Listed &l : list)
        if (l.name == name)
            return &l;
    return nullptr;
}

std::string defaultName(const std::vector<Listed> &list)
{
    for (const Listed &l : list)
        if (l.isDefault)
            return l.name;
    return std::string();
}

// The name of the device in use of a kind: the chosen one while it is
// listed, else the default; empty when there is none. For a machine kind
// `list` holds its devices.
std::string currentName(const Kind &k, const std::vector<Listed> &list)
{
    if (k.scripted)
        return k.has(k.chosen) ? k.chosen : k.scriptedDefault();
    if (!k.chosen.empty() && findName(list, k.chosen))
        return k.chosen;
    return defaultName(list);
}

bool isScripted(int kind)
{
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    Kind *k = s.kind(kind);
    return k && k->scripted;
}

// The sound server's id of the device in use; false when there is none.
bool currentId(int kind, std::string &id)
{
    const std::vector<Listed> list = machineDevices(kind);
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    const Listed *l = findName(list, currentName(*s.kind(kind), list));
    if (!l)
        return false;
    id = l->id;
    return true;
}

// The talk's voice opens its streams anew on the devices in use now.
void tellChange(int kind)
{
    rtraceLog(2, "Emvarin: the {0} in use changed",
              kind == emvarin::kAudioPlayout ? "speaker" : "microphone");
    emvarin::detail::voiceDevicesChanged();
}

// The server's events as the SDK's audio plug callback reports them (on
// the media thread): the kind that changed and the default devices' names.
void onDeviceEvent(const emvarin::AudioDeviceEvent &e)
{
    const int kind =
        e.direction == AudioDirection::Playout ? emvarin::kAudioPlayout : emvarin::kAudioRecord;
    if (isScripted(kind))
        return;
    if (e.type == emvarin::AudioDeviceEvent::VolumeChanged) {
        // A volume is no device change: the streams stay where they are, and
        // the volume's own notice goes up, for the device in use only (the
        // one whose volume the level calls read).
        std::string inUse;
        if (!currentId(kind, inUse) || inUse != e.device.id)
            return;
        const std::vector<Listed> list = machineDevices(kind);
        const auto it = std::find_if(list.begin(), list.end(),
                                     [&](const Listed &l) { return l.id == e.device.id; });
        if (it == list.end())
            return;
        rtraceLog(1, "Emvarin: the volume of \"{0}\" is {1} %", it->name, e.device.volume);
        emvarin::injectAudioPlug(EMV_AUDIO_VOLUME_CHANGED,
                                 kind == emvarin::kAudioRecord ? it->name : std::string(),
                                 kind == emvarin::kAudioPlayout ? it->name : std::string());
        return;
    }
    int type = 10;
    if (e.type == emvarin::AudioDeviceEvent::Added)
        type = kind == emvarin::kAudioRecord ? 5 : 6;
    else if (e.type == emvarin::AudioDeviceEvent::Removed)
        type = kind == emvarin::kAudioRecord ? 8 : 9;
    const std::string record = isScripted(emvarin::kAudioRecord)
                                   ? std::string()
                                   : defaultName(machineDevices(emvarin::kAudioRecord));
    const std::string play = isScripted(emvarin::kAudioPlayout)
                                 ? std::string()
                                 : defaultName(machineDevices(emvarin::kAudioPlayout));
    rtraceLog(2, "Emvarin: audio device event {0} ({1} \"{2}\"), defaults \"{3}\" and \"{4}\"",
              type, e.device.id, e.device.description, record, play);
    // The device in use went, or the default it followed changed: the
    // streams on it move, on the media thread (before the plug callback).
    // Not here: this runs with the monitor's sound thread's lock held, and
    // the voice holds its own lock around device look-ups that may start the
    // monitor again, taking that lock (a lost server reports its devices
    // removed while the talk's switches look them up).
    if (e.type != emvarin::AudioDeviceEvent::Added)
        post([kind] { tellChange(kind); });
    emvarin::injectAudioPlug(type, record, play);
}

int listDevices(const char *fn, int kind, EmvDeviceList *list)
{
    record(fn);
    const bool machine = !isScripted(kind);
    const std::vector<Listed> found = machine ? machineDevices(kind) : std::vector<Listed>();
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    int forced;
    if (s.forcedResult(fn, forced))
        return forced;
    if (!list)
        return -1;
    std::memset(list, 0, sizeof(*list));
    const Kind &k = *s.kind(kind);
    std::vector<std::string> names;
    std::string def;
    if (k.scripted) {
        names = k.devices;
        def = k.scriptedDefault();
    } else {
        for (const Listed &l : found)
            names.push_back(l.name);
        def = defaultName(found);
    }
    for (const std::string &name : names) {
        if (list->count == EMV_MAX_DEVICES)
            break;
        std::strncpy(list->names[list->count++], name.c_str(), EMV_NAME_LEN - 1);
    }
    std::strncpy(list->defaultName, def.c_str(), EMV_NAME_LEN - 1);
    return list->count;
}

// The name stays valid on the calling thread until its next call.
const char *currentDevice(const char *fn, int kind)
{
    record(fn);
    thread_local std::string copy;
    const std::vector<Listed> found =
        isScripted(kind) ? std::vector<Listed>() : machineDevices(kind);
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    copy = currentName(*s.kind(kind), found);
    return copy.empty() ? nullptr : copy.c_str();
}

int chooseDevice(const char *fn, int kind, const char *name)
{
    record(fn, {}, {{"name", text(name)}});
    const std::vector<Listed> found =
        isScripted(kind) ? std::vector<Listed>() : machineDevices(kind);
    bool changed = false;
    {
        AudioState &s = as();
        Zq::RMutexLocker lock(s.m);
        int forced;
        if (s.forcedResult(fn, forced))
            return forced;
        Kind &k = *s.kind(kind);
        const bool listed = name && (k.scripted ? k.has(name) : findName(found, name) != nullptr);
        if (!listed) {
            rtraceLog(3, "Emvarin {0}: no device \"{1}\"", fn, name ? name : "");
            return -1;
        }
        changed = currentName(k, found) != name;
        k.chosen = name;
    }
    if (changed)
        tellChange(kind);
    return 0;
}

// Volumes are 0..255; the device takes them as a percent of its nominal level.
int getVolume(const char *fn, int kind)
{
    record(fn);
    const bool machine = !isScripted(kind);
    const std::vector<Listed> found = machine ? machineDevices(kind) : std::vector<Listed>();
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    int forced;
    if (s.forcedResult(fn, forced))
        return forced;
    Kind &k = *s.kind(kind);
    if (k.scripted)
        return k.scriptedVolume;
    const Listed *l = findName(found, currentName(k, found));
    if (!l || l->volume < 0)
        return -1;
    if (l->id == k.volumeDevice && l->volume == k.volumePercent)
        return k.volumeSet;
    return std::min(255, (l->volume * 255 + 50) / 100);
}

int setVolume(const char *fn, int kind, int volume)
{
    record(fn, {{"volume", volume}});
    std::string id;
    {
        AudioState &s = as();
        Zq::RMutexLocker lock(s.m);
        int forced;
        if (s.forcedResult(fn, forced))
            return forced;
        if (volume < 0 || volume > 255)
            return -1;
        Kind &k = *s.kind(kind);
        if (k.scripted) {
            k.scriptedVolume = volume;
            // No device to set: the talk's playout takes it.
            if (kind == emvarin::kAudioPlayout)
                emvarin::detail::setVoiceVolume((volume * 100 + 127) / 255);
            return 0;
        }
    }
    if (!currentId(kind, id)) {
        rtraceLog(3, "Emvarin {0}: no device", fn);
        return -1;
    }
    const int percent = (volume * 100 + 127) / 255;
    // Not under the state's lock: the device's answer comes on the
    // monitor's sound thread, whose events take that lock.
    if (!monitor().setVolume(directionOf(kind), id, percent))
        return -1;
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    Kind &k = *s.kind(kind);
    k.volumeDevice = id;
    k.volumeSet = volume;
    k.volumePercent = percent;
    return 0;
}

// What a device at that volume (percent, on the mixers' cubic scale) makes
// of an amplitude.
int atVolume(int amplitude, int percent)
{
    if (percent < 0)
        return amplitude;
    const double f = std::min(1.0, percent / 100.0);
    return static_cast<int>(std::lround(amplitude * f * f * f));
}

// Stops the tests' streams (taken out of the state by the caller).
void closeStreams(std::unique_ptr<emvarin::AudioPlayout> speaker,
                  std::unique_ptr<emvarin::AudioCapture> speakerMic,
                  std::unique_ptr<emvarin::AudioCapture> mic)
{
    if (speaker)
        speaker->close();
    if (speakerMic)
        speakerMic->close();
    if (mic)
        mic->close();
}

// Ends the speaker test (with the microphone it plays) or the microphone
// test; -1 when it does not run.
int stopTest(const char *fn, bool speakerTest)
{
    std::unique_ptr<emvarin::AudioPlayout> speaker;
    std::unique_ptr<emvarin::AudioCapture> speakerMic, mic;
    {
        AudioState &s = as();
        Zq::RMutexLocker lock(s.m);
        int forced;
        if (s.forcedResult(fn, forced))
            return forced;
        if (!(speakerTest ? s.speakerTest : s.micTest))
            return -1;
        if (speakerTest) {
            s.speakerTest = false;
            speaker = std::move(s.speaker);
            speakerMic = std::move(s.speakerMic);
            s.speakerSignal.reset();
        } else {
            s.micTest = false;
            mic = std::move(s.mic);
            s.micSignal.reset();
        }
    }
    closeStreams(std::move(speaker), std::move(speakerMic), std::move(mic));
    return 0;
}

} // namespace

namespace emvarin {

namespace detail {

bool audioStreamDevice(int kind, std::string &id)
{
    if (isScripted(kind))
        return false;
    return currentId(kind, id);
}

void connectVoiceDevices()
{
    // The system default where there is nothing to open (a test's own list):
    // the stream then says whether the machine has one.
    setVoiceDevices([](int kind) {
        std::string id;
        return audioStreamDevice(kind, id) ? id : std::string();
    });
}

void stopAudioTests()
{
    std::unique_ptr<AudioPlayout> speaker;
    std::unique_ptr<AudioCapture> speakerMic, mic;
    {
        AudioState &s = as();
        Zq::RMutexLocker lock(s.m);
        speaker = std::move(s.speaker);
        speakerMic = std::move(s.speakerMic);
        mic = std::move(s.mic);
        s.speakerSignal.reset();
        s.micSignal.reset();
        s.speakerTest = s.micTest = false;
    }
    closeStreams(std::move(speaker), std::move(speakerMic), std::move(mic));
}

} // namespace detail

// The SDK's own listener came first (monitor()), so the lists and the plug
// callback have the change when a watcher hears of it.
int watchAudioDevices(std::function<void(const AudioDeviceEvent &)> listener)
{
    return monitor().addListener(std::move(listener));
}

void unwatchAudioDevices(int handle)
{
    monitor().removeListener(handle);
}

void resetAudioDevices()
{
    detail::stopAudioTests();
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    s.resetLocked();
}

void useLoopbackAudioDevices()
{
    setAudioDevices(kAudioRecord, {"Loopback Microphone"});
    setAudioDevices(kAudioPlayout, {"Loopback Speaker"});
}

void setAudioDevices(int kind, const std::vector<std::string> &names)
{
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    if (Kind *k = s.kind(kind)) {
        k->scripted = true;
        k->devices = names;
        if (!k->has(k->chosen))
            k->chosen.clear();
    }
}

void useMachineAudioDevices(int kind)
{
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    if (Kind *k = s.kind(kind)) {
        k->scripted = false;
        k->devices.clear();
        k->systemDefault.clear();
        k->chosen.clear();
    }
}

bool addAudioDevice(int kind, const std::string &name)
{
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    Kind *k = s.kind(kind);
    if (!k || !k->scripted || k->has(name))
        return false;
    k->devices.push_back(name);
    return true;
}

bool removeAudioDevice(int kind, const std::string &name)
{
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    Kind *k = s.kind(kind);
    if (!k || !k->scripted || !k->has(name))
        return false;
    k->devices.erase(std::find(k->devices.begin(), k->devices.end(), name));
    if (k->systemDefault == name)
        k->systemDefault.clear();
    if (k->chosen == name)
        k->chosen.clear();
    return true;
}

std::vector<std::string> audioDevices(int kind)
{
    if (kind != kAudioRecord && kind != kAudioPlayout)
        return {};
    if (!isScripted(kind)) {
        std::vector<std::string> names;
        for (const Listed &l : machineDevices(kind))
            names.push_back(l.name);
        return names;
    }
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    return s.kind(kind)->devices;
}

void setAudioDefaultDevice(int kind, const std::string &name)
{
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    if (Kind *k = s.kind(kind))
        k->systemDefault = name;
}

std::string currentAudioDevice(int kind)
{
    if (kind != kAudioRecord && kind != kAudioPlayout)
        return std::string();
    const std::vector<Listed> found =
        isScripted(kind) ? std::vector<Listed>() : machineDevices(kind);
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    return currentName(*s.kind(kind), found);
}

int audioVolume(int kind)
{
    if (kind != kAudioRecord && kind != kAudioPlayout)
        return -1;
    if (!isScripted(kind))
        return getVolume("audioVolume", kind);
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    return s.kind(kind)->scriptedVolume;
}

void setAudioTestLevels(int playout, int record)
{
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    s.playoutLevel = playout;
    s.recordLevel = record;
}

bool speakerTestRunning()
{
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    return s.speakerTest;
}

bool micTestRunning()
{
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    return s.micTest;
}

int audioNsMode()
{
    return voiceState().noiseMode;
}

void forceAudioResult(const std::string &function, int result)
{
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    s.forced[function] = result;
}

void clearAudioResults()
{
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    s.forced.clear();
}

} // namespace emvarin

extern "C" {

int MediaCoreGetAudioCaptureDevices(EmvDeviceList *list)
{
    return listDevices("MediaCoreGetAudioCaptureDevices", emvarin::kAudioRecord, list);
}

int MediaCoreGetAudioOutputDevices(EmvDeviceList *list)
{
    return listDevices("MediaCoreGetAudioOutputDevices", emvarin::kAudioPlayout, list);
}

const char *MediaCoreGetCurrentAudioCaptureDev(void)
{
    return currentDevice("MediaCoreGetCurrentAudioCaptureDev", emvarin::kAudioRecord);
}

const char *MediaCoreGetCurrentAudioOutputDev(void)
{
    return currentDevice("MediaCoreGetCurrentAudioOutputDev", emvarin::kAudioPlayout);
}

int MediaCoreSetAudioCaptureDev(const char *name)
{
    return chooseDevice("MediaCoreSetAudioCaptureDev", emvarin::kAudioRecord, name);
}

int MediaCoreSetAudioOutputDev(const char *name)
{
    return chooseDevice("MediaCoreSetAudioOutputDev", emvarin::kAudioPlayout, name);
}

int MediaCoreMulTalkRunningChgAudioRecordDev(const char *name)
{
    return chooseDevice("MediaCoreMulTalkRunningChgAudioRecordDev", emvarin::kAudioRecord, name);
}

int MediaCoreMulTalkRunningChgAudioPlayoutDev(const char *name)
{
    return chooseDevice("MediaCoreMulTalkRunningChgAudioPlayoutDev", emvarin::kAudioPlayout, name);
}

int GetMicLevel(void)
{
    return getVolume("GetMicLevel", emvarin::kAudioRecord);
}

int GetSpeakerLevel(void)
{
    return getVolume("GetSpeakerLevel", emvarin::kAudioPlayout);
}

int SetMicLevel(int volume)
{
    return setVolume("SetMicLevel", emvarin::kAudioRecord, volume);
}

int SetSpeakerLevel(int volume)
{
    return setVolume("SetSpeakerLevel", emvarin::kAudioPlayout, volume);
}

int TestSpeakerStart(int reserved, const char *file, int loop)
{
    record("TestSpeakerStart", {{"reserved", reserved}, {"loop", loop}}, {{"file", text(file)}});
    {
        AudioState &s = as();
        Zq::RMutexLocker lock(s.m);
        int forced;
        if (s.forcedResult("TestSpeakerStart", forced))
            return forced;
        if (s.playout.scripted) {
            if (s.playout.devices.empty())
                return -1;
            s.speakerTest = true;
            return 0;
        }
    }
    std::string id;
    if (!currentId(emvarin::kAudioPlayout, id)) {
        rtraceLog(3, "TestSpeakerStart: no output device");
        return -1;
    }
    auto signal = std::make_shared<TestSignal>();
    const bool fromMicrophone = !file || !*file;
    {
        Zq::RMutexLocker lock(signal->m);
        signal->loop = loop != 0;
        signal->fromMicrophone = fromMicrophone;
        if (!fromMicrophone) {
            std::string error;
            if (!emvarin::AudioFile::load(file, signal->sound, error)) {
                rtraceLog(3, "TestSpeakerStart {0}: {1}", file, error);
                return -1;
            }
        }
    }
    // Without a file the speaker plays what the microphone hears, a
    // quarter of a second later at most.
    std::unique_ptr<emvarin::AudioCapture> mic;
    if (fromMicrophone) {
        std::string micId;
        if (!currentId(emvarin::kAudioRecord, micId)) {
            rtraceLog(3, "TestSpeakerStart: no file and no input device");
            return -1;
        }
        mic = std::make_unique<emvarin::AudioCapture>();
        if (!mic->open(micId, [signal](const int16_t *samples, size_t count) {
                Zq::RMutexLocker lock(signal->m);
                signal->heard.insert(signal->heard.end(), samples, samples + count);
                while (signal->heard.size() > static_cast<size_t>(emvarin::kAudioRate / 4))
                    signal->heard.pop_front();
            }))
            return -1;
    }
    auto speaker = std::make_unique<emvarin::AudioPlayout>();
    const bool opened = speaker->open(id, [signal](int16_t *out, size_t count) {
        Zq::RMutexLocker lock(signal->m);
        for (size_t i = 0; i < count; ++i) {
            if (signal->fromMicrophone) {
                if (signal->heard.empty()) {
                    out[i] = 0;
                } else {
                    out[i] = signal->heard.front();
                    signal->heard.pop_front();
                }
                continue;
            }
            if (signal->at >= signal->sound.size()) {
                if (!signal->loop) {
                    out[i] = 0;
                    continue;
                }
                signal->at = 0;
            }
            out[i] = signal->sound[signal->at++];
        }
        signal->meter.feed(out, count);
    });
    if (!opened) {
        if (mic)
            mic->close();
        return -1;
    }
    std::unique_ptr<emvarin::AudioPlayout> oldSpeaker;
    std::unique_ptr<emvarin::AudioCapture> oldMic;
    {
        AudioState &s = as();
        Zq::RMutexLocker lock(s.m);
        oldSpeaker = std::move(s.speaker);
        oldMic = std::move(s.speakerMic);
        s.speaker = std::move(speaker);
        s.speakerMic = std::move(mic);
        s.speakerSignal = signal;
        s.speakerTest = true;
    }
    closeStreams(std::move(oldSpeaker), std::move(oldMic), nullptr);
    rtraceLog(2, "TestSpeakerStart: playing {0} on {1}", fromMicrophone ? "the microphone" : file,
              id);
    return 0;
}

int TestSpeakerStop(int reserved)
{
    record("TestSpeakerStop", {{"reserved", reserved}});
    return stopTest("TestSpeakerStop", true);
}

int MediaCoreGetPlayoutDataLevel(void)
{
    record("MediaCoreGetPlayoutDataLevel");
    std::shared_ptr<TestSignal> signal;
    {
        AudioState &s = as();
        Zq::RMutexLocker lock(s.m);
        if (!s.speakerTest)
            return 0;
        if (s.playout.scripted)
            return s.playoutLevel;
        signal = s.speakerSignal;
    }
    if (!signal)
        return 0;
    int level;
    {
        Zq::RMutexLocker lock(signal->m);
        level = signal->meter.level();
    }
    // What leaves the speaker: the device's volume scales it.
    std::string id;
    if (!currentId(emvarin::kAudioPlayout, id))
        return level;
    return atVolume(level, monitor().volume(AudioDirection::Playout, id));
}

int TestMicStart(int reserved, int *level, int a, int b)
{
    record("TestMicStart", {{"reserved", reserved}, {"a", a}, {"b", b}});
    std::shared_ptr<TestSignal> signal;
    {
        AudioState &s = as();
        Zq::RMutexLocker lock(s.m);
        int forced;
        if (s.forcedResult("TestMicStart", forced))
            return forced;
        if (s.record.scripted) {
            if (s.record.devices.empty())
                return -1;
            s.micTest = true;
            if (level)
                *level = s.recordLevel;
            return 0;
        }
        signal = s.micSignal;
    }
    // A running test: the call reads its level.
    if (signal) {
        Zq::RMutexLocker lock(signal->m);
        if (level)
            *level = signal->meter.level();
        return 0;
    }
    std::string id;
    if (!currentId(emvarin::kAudioRecord, id)) {
        rtraceLog(3, "TestMicStart: no input device");
        return -1;
    }
    signal = std::make_shared<TestSignal>();
    auto mic = std::make_unique<emvarin::AudioCapture>();
    if (!mic->open(id, [signal](const int16_t *samples, size_t count) {
            Zq::RMutexLocker lock(signal->m);
            signal->meter.feed(samples, count);
        }))
        return -1;
    std::unique_ptr<emvarin::AudioCapture> old;
    {
        AudioState &s = as();
        Zq::RMutexLocker lock(s.m);
        old = std::move(s.mic);
        s.mic = std::move(mic);
        s.micSignal = signal;
        s.micTest = true;
    }
    closeStreams(nullptr, nullptr, std::move(old));
    if (level)
        *level = 0;
    rtraceLog(2, "TestMicStart: listening on {0}", id);
    return 0;
}

int TestMicStop(int reserved)
{
    record("TestMicStop", {{"reserved", reserved}});
    return stopTest("TestMicStop", false);
}

} // extern "C"

// The media SDK stand-in: the audio devices of the machine as an in-process
// list that tests change, the device in use, volumes and device tests.

#include "platform/mediasdk/EmvarinAudioControl.h"
#include "platform/mediasdk/EmvarinState.h"

#include <algorithm>
#include <cstring>
#include <map>

using namespace emvarin::detail;

namespace {

struct Kind
{
    std::vector<std::string> devices;
    std::string systemDefault; // empty: the first device
    std::string current;
    int volume = 50;

    std::string defaultDevice() const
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

struct AudioState
{
    Zq::RMutex m;
    Kind record ZQ_GUARDED_BY(m);
    Kind playout ZQ_GUARDED_BY(m);
    bool speakerTest ZQ_GUARDED_BY(m) = false;
    bool micTest ZQ_GUARDED_BY(m) = false;
    int playoutLevel ZQ_GUARDED_BY(m) = 0;
    int recordLevel ZQ_GUARDED_BY(m) = 0;
    std::map<std::string, int> forced ZQ_GUARDED_BY(m);

    AudioState() { resetLocked(); }
    void resetLocked() ZQ_REQUIRES(m)
    {
        record = Kind();
        record.devices = {"Loopback Microphone"};
        record.current = "Loopback Microphone";
        playout = Kind();
        playout.devices = {"Loopback Speaker"};
        playout.current = "Loopback Speaker";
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
    static AudioState s;
    return s;
}

int listDevices(const char *fn, int kind, EmvDeviceList *list)
{
    record(fn);
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    int forced;
    if (s.forcedResult(fn, forced))
        return forced;
    if (!list)
        return -1;
    std::memset(list, 0, sizeof(*list));
    const Kind &k = *s.kind(kind);
    for (const std::string &name : k.devices) {
        if (list->count == EMV_MAX_DEVICES)
            break;
        std::strncpy(list->names[list->count++], name.c_str(), EMV_NAME_LEN - 1);
    }
    std::strncpy(list->defaultName, k.defaultDevice().c_str(), EMV_NAME_LEN - 1);
    return list->count;
}

// The name stays valid on the calling thread until its next call.
const char *currentDevice(const char *fn, int kind)
{
    record(fn);
    thread_local std::string copy;
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    copy = s.kind(kind)->current;
    return copy.empty() ? nullptr : copy.c_str();
}

int chooseDevice(const char *fn, int kind, const char *name)
{
    record(fn, {}, {{"name", text(name)}});
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    int forced;
    if (s.forcedResult(fn, forced))
        return forced;
    Kind &k = *s.kind(kind);
    if (!name || !k.has(name))
        return -1;
    k.current = name;
    return 0;
}

int getVolume(const char *fn, int kind)
{
    record(fn);
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    int forced;
    if (s.forcedResult(fn, forced))
        return forced;
    return s.kind(kind)->volume;
}

int setVolume(const char *fn, int kind, int volume)
{
    record(fn, {{"volume", volume}});
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    int forced;
    if (s.forcedResult(fn, forced))
        return forced;
    if (volume < 0 || volume > 255)
        return -1;
    s.kind(kind)->volume = volume;
    return 0;
}

} // namespace

namespace emvarin {

void resetAudioDevices()
{
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    s.resetLocked();
}

void setAudioDevices(int kind, const std::vector<std::string> &names)
{
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    if (Kind *k = s.kind(kind)) {
        k->devices = names;
        if (!k->has(k->current))
            k->current = k->defaultDevice();
    }
}

bool addAudioDevice(int kind, const std::string &name)
{
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    Kind *k = s.kind(kind);
    if (!k || k->has(name))
        return false;
    k->devices.push_back(name);
    if (k->current.empty())
        k->current = k->defaultDevice();
    return true;
}

bool removeAudioDevice(int kind, const std::string &name)
{
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    Kind *k = s.kind(kind);
    if (!k || !k->has(name))
        return false;
    k->devices.erase(std::find(k->devices.begin(), k->devices.end(), name));
    if (k->systemDefault == name)
        k->systemDefault.clear();
    if (k->current == name)
        k->current = k->defaultDevice();
    return true;
}

std::vector<std::string> audioDevices(int kind)
{
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    Kind *k = s.kind(kind);
    return k ? k->devices : std::vector<std::string>();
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
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    Kind *k = s.kind(kind);
    return k ? k->current : std::string();
}

int audioVolume(int kind)
{
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    Kind *k = s.kind(kind);
    return k ? k->volume : -1;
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
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    int forced;
    if (s.forcedResult("TestSpeakerStart", forced))
        return forced;
    if (s.playout.current.empty())
        return -1;
    s.speakerTest = true;
    return 0;
}

int TestSpeakerStop(int reserved)
{
    record("TestSpeakerStop", {{"reserved", reserved}});
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    int forced;
    if (s.forcedResult("TestSpeakerStop", forced))
        return forced;
    if (!s.speakerTest)
        return -1;
    s.speakerTest = false;
    return 0;
}

int MediaCoreGetPlayoutDataLevel(void)
{
    record("MediaCoreGetPlayoutDataLevel");
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    return s.speakerTest ? s.playoutLevel : 0;
}

int TestMicStart(int reserved, int *level, int a, int b)
{
    record("TestMicStart", {{"reserved", reserved}, {"a", a}, {"b", b}});
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    int forced;
    if (s.forcedResult("TestMicStart", forced))
        return forced;
    if (s.record.current.empty())
        return -1;
    s.micTest = true;
    if (level)
        *level = s.recordLevel;
    return 0;
}

int TestMicStop(int reserved)
{
    record("TestMicStop", {{"reserved", reserved}});
    AudioState &s = as();
    Zq::RMutexLocker lock(s.m);
    int forced;
    if (s.forcedResult("TestMicStop", forced))
        return forced;
    if (!s.micTest)
        return -1;
    s.micTest = false;
    return 0;
}

} // extern "C"

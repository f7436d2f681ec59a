/*
 * Turns calls on microphones and speakers into calls on the attached engine device manager,
 * converting between its fixed char arrays and std::string. Simple operations go through one macro
 * that loads the manager pointer, checks it and returns the result; methods that need a buffer, a
 * default value or a second call load it themselves. The name lists are built on the device lists,
 * and the test level of the microphone on testRecordLevel. Device names are cut at the array's end
 * if no terminator is found.
 */
#include "rtcbusiness/meeting/room/IZQAudioDeviceManager.h"

#include "rtcenginesdk/ZQAudioDeviceManager.h"

#include <cstring>

namespace ZQ {

namespace {
// The manager fills at most this many bytes, terminator included.
constexpr size_t kNameBuffer = VimoroRtc::ZQ_MAX_DEVICE_ID_LENGTH;

// The name a device record holds, never read past its array.
std::string nameOf(const VimoroRtc::ZQAudioDevInfo &info)
{
    // strnlen stops at the array's size, so a name that fills the array without a terminator still
    // gives a valid string.
    return std::string(info.name, strnlen(info.name, sizeof info.name));
}
} // namespace

// Returns from the enclosing method, so nothing after it runs. The pointer is loaded once into a
// local: a bind() on another thread between the null check and the call cannot turn the checked
// pointer into null. The local is named d, so an argument must not use a caller's variable of that
// name.
#define ZQ_AUDIO_CALL(call)                                                                        \
    do {                                                                                           \
        VimoroRtc::ZQAudioDeviceManager *d = m_devices.load();                                     \
        return d ? d->call : -1;                                                                   \
    } while (0)

int IZQAudioDeviceManager::getRecordDevList(std::list<VimoroRtc::ZQAudioDevInfo> &list)
{
    ZQ_AUDIO_CALL(getDevList(list, VimoroRtc::kZQAudioRecordDevice));
}

int IZQAudioDeviceManager::getPlayoutDevList(std::list<VimoroRtc::ZQAudioDevInfo> &list)
{
    ZQ_AUDIO_CALL(getDevList(list, VimoroRtc::kZQAudioPlayoutDevice));
}

// Appends to the caller's list without clearing it. The names are copied whatever the code says,
// so a caller must look at the returned code and not at the list's size to tell failure from no
// devices.
int IZQAudioDeviceManager::names(std::list<std::string> &out, bool playout)
{
    std::list<VimoroRtc::ZQAudioDevInfo> list;
    const int r = playout ? getPlayoutDevList(list) : getRecordDevList(list);
    for (const VimoroRtc::ZQAudioDevInfo &info : list)
        out.push_back(nameOf(info));
    return r;
}

int IZQAudioDeviceManager::getRecordDevNames(std::list<std::string> &names)
{
    // The parameter hides the method of the same name, hence this->.
    return this->names(names, false);
}

// The speakers' names as the microphones' are listed: callers that ask for
// the output devices take the speakers, never an empty list on success.
int IZQAudioDeviceManager::getPlayoutDevNames(std::list<std::string> &names)
{
    return this->names(names, true);
}

int IZQAudioDeviceManager::setRecordDevice(const std::string &name)
{
    ZQ_AUDIO_CALL(setRecordDevice(name.c_str()));
}

std::string IZQAudioDeviceManager::recordDevice()
{
    VimoroRtc::ZQAudioDeviceManager *d = m_devices.load();
    char name[kNameBuffer] = {};
    // No manager and a failed query both give the empty string.
    if (!d || d->getRecordDevice(name) != 0)
        return std::string();
    return std::string(name, strnlen(name, sizeof name));
}

int IZQAudioDeviceManager::setPlayoutDevice(const std::string &name)
{
    ZQ_AUDIO_CALL(setPlayoutDevice(name.c_str()));
}

std::string IZQAudioDeviceManager::playoutDevice()
{
    VimoroRtc::ZQAudioDeviceManager *d = m_devices.load();
    char name[kNameBuffer] = {};
    if (!d || d->getPlayoutDevice(name) != 0)
        return std::string();
    return std::string(name, strnlen(name, sizeof name));
}

int IZQAudioDeviceManager::setRecordVolume(int volume)
{
    // The manager takes an unsigned volume: -5 becomes 0 here, where a bare cast would make it
    // 4294967291. There is no upper limit at this point.
    ZQ_AUDIO_CALL(setRecordDeviceVolume(static_cast<uint32_t>(volume < 0 ? 0 : volume)));
}

int IZQAudioDeviceManager::recordVolume(int32_t *volume)
{
    ZQ_AUDIO_CALL(getRecordDeviceVolume(volume));
}

int IZQAudioDeviceManager::getRecordVolume()
{
    // The manager's code is dropped, so 0 can mean a volume of zero or no manager; recordVolume
    // tells them apart by its code.
    int32_t volume = 0;
    VimoroRtc::ZQAudioDeviceManager *d = m_devices.load();
    if (d)
        d->getRecordDeviceVolume(&volume);
    return volume;
}

int IZQAudioDeviceManager::setPlayoutVolume(int volume)
{
    ZQ_AUDIO_CALL(setPlayoutDeviceVolume(static_cast<uint32_t>(volume < 0 ? 0 : volume)));
}

int IZQAudioDeviceManager::playoutVolume(int32_t *volume)
{
    ZQ_AUDIO_CALL(getPlayoutDeviceVolume(volume));
}

int IZQAudioDeviceManager::getPlayoutVolume()
{
    int32_t volume = 0;
    VimoroRtc::ZQAudioDeviceManager *d = m_devices.load();
    if (d)
        d->getPlayoutDeviceVolume(&volume);
    return volume;
}

int IZQAudioDeviceManager::startPlayoutTest(const std::string &file)
{
    VimoroRtc::ZQAudioDeviceManager *d = m_devices.load();
    if (!d)
        return -1;
    // The test needs a device name, so the speaker in use is asked for first, and a failure there
    // is returned before any test starts.
    char device[kNameBuffer] = {};
    const int r = d->getPlayoutDevice(device);
    if (r != 0)
        return r;
    // An empty file name is passed on as null, not as an empty string.
    return d->startPlayoutDeviceTest(device, file.empty() ? nullptr : file.c_str());
}

int IZQAudioDeviceManager::startPlayoutTest(const std::string &device, const std::string &file)
{
    ZQ_AUDIO_CALL(startPlayoutDeviceTest(device.c_str(), file.c_str()));
}

int IZQAudioDeviceManager::stopPlayoutTest()
{
    ZQ_AUDIO_CALL(stopPlayoutDeviceTest());
}

int IZQAudioDeviceManager::startRecordTest(const std::string &name)
{
    VimoroRtc::ZQAudioDeviceManager *d = m_devices.load();
    if (!d)
        return -1;
    // Zeroed in full, so the copy below, which writes at most one byte less than the size, leaves
    // a terminator in place.
    char device[kNameBuffer] = {};
    // An empty name means the microphone in use.
    if (name.empty()) {
        const int r = d->getRecordDevice(device);
        if (r != 0)
            return r;
    } else {
        // Bounded: a name the engine could not hold is cut, never overrun.
        std::strncpy(device, name.c_str(), sizeof device - 1);
    }
    return d->startRecordDeviceTest(device);
}

int IZQAudioDeviceManager::stopRecordTest()
{
    ZQ_AUDIO_CALL(stopRecordDeviceTest());
}

int IZQAudioDeviceManager::testRecordLevel(int32_t *level)
{
    ZQ_AUDIO_CALL(getTestRecordingLevel(level));
}

int IZQAudioDeviceManager::getTestRecordingLevel(int &level)
{
    int32_t value = 0;
    const int r = testRecordLevel(&value);
    // Written on failure too: without a manager the caller's level becomes 0 and the code is -1.
    level = value;
    return r;
}

int IZQAudioDeviceManager::getTestPlayoutLevel(int &level)
{
    VimoroRtc::ZQAudioDeviceManager *d = m_devices.load();
    int32_t value = 0;
    const int r = d ? d->getTestPlayoutLevel(&value) : -1;
    level = value;
    return r;
}

int IZQAudioDeviceManager::setDefaultRecordDevice()
{
    ZQ_AUDIO_CALL(reapplyRecordDevice());
}

bool IZQAudioDeviceManager::isDefaultRecordDevice()
{
    VimoroRtc::ZQAudioDeviceManager *d = m_devices.load();
    // Tells whether the manager has a microphone; no name is compared with a system default.
    return d && d->hasRecordDevice();
}

int IZQAudioDeviceManager::setDefaultPlayoutDevice()
{
    ZQ_AUDIO_CALL(reapplyPlayoutDevice());
}

bool IZQAudioDeviceManager::isDefaultPlayoutDevice()
{
    VimoroRtc::ZQAudioDeviceManager *d = m_devices.load();
    return d && d->hasPlayoutDevice();
}

int IZQAudioDeviceManager::reserved(int)
{
    return -1;
}

int IZQAudioDeviceManager::reserved()
{
    return -1;
}

} // namespace ZQ

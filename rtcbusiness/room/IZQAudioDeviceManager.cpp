#include "rtcbusiness/room/IZQAudioDeviceManager.h"

#include "enginesdk/ZQAudioDeviceManager.h"

#include <cstring>

namespace ZQ {

namespace {
// The manager fills at most this many bytes, terminator included.
constexpr size_t kNameBuffer = VimoroRtc::ZQ_MAX_DEVICE_ID_LENGTH;
} // namespace

#define ZQ_AUDIO_CALL(call)                                                                        \
    do {                                                                                           \
        VimoroRtc::ZQAudioDeviceManager *d = m_devices.load();                                     \
        return d ? d->call : -1;                                                                   \
    } while (0)

int IZQAudioDeviceManager::setRecordDevice(const std::string &name)
{
    ZQ_AUDIO_CALL(setRecordDevice(name.c_str()));
}

std::string IZQAudioDeviceManager::recordDevice()
{
    VimoroRtc::ZQAudioDeviceManager *d = m_devices.load();
    char name[kNameBuffer] = {};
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
    ZQ_AUDIO_CALL(setRecordDeviceVolume(static_cast<uint32_t>(volume < 0 ? 0 : volume)));
}

int IZQAudioDeviceManager::recordVolume(int32_t *volume)
{
    ZQ_AUDIO_CALL(getRecordDeviceVolume(volume));
}

int IZQAudioDeviceManager::setPlayoutVolume(int volume)
{
    ZQ_AUDIO_CALL(setPlayoutDeviceVolume(static_cast<uint32_t>(volume < 0 ? 0 : volume)));
}

int IZQAudioDeviceManager::playoutVolume(int32_t *volume)
{
    ZQ_AUDIO_CALL(getPlayoutDeviceVolume(volume));
}

int IZQAudioDeviceManager::startPlayoutTest(const std::string &device, const std::string &file)
{
    ZQ_AUDIO_CALL(startPlayoutDeviceTest(device.c_str(), file.c_str()));
}

int IZQAudioDeviceManager::stopPlayoutTest()
{
    ZQ_AUDIO_CALL(stopPlayoutDeviceTest());
}

int IZQAudioDeviceManager::startRecordTest(const std::string &device)
{
    ZQ_AUDIO_CALL(startRecordDeviceTest(device.c_str()));
}

int IZQAudioDeviceManager::stopRecordTest()
{
    ZQ_AUDIO_CALL(stopRecordDeviceTest());
}

int IZQAudioDeviceManager::testRecordLevel(int32_t *level)
{
    ZQ_AUDIO_CALL(getTestRecordingLevel(level));
}

} // namespace ZQ

#pragma once

#include "corvend_export.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace VimoroRtc {
class ZQAudioDeviceManager;
}

namespace ZQ {

// Microphones and speakers over the engine SDK's audio-device manager: -1
// (or empty text) without one, else its code.
class CORVEND_EXPORT IZQAudioDeviceManager
{
public:
    IZQAudioDeviceManager() = default;
    virtual ~IZQAudioDeviceManager() = default;
    IZQAudioDeviceManager(const IZQAudioDeviceManager &) = delete;
    IZQAudioDeviceManager &operator=(const IZQAudioDeviceManager &) = delete;

    void bind(VimoroRtc::ZQAudioDeviceManager *devices) { m_devices.store(devices); }

    virtual int setRecordDevice(const std::string &name);
    virtual std::string recordDevice();
    virtual int setPlayoutDevice(const std::string &name);
    virtual std::string playoutDevice();
    virtual int setRecordVolume(int volume);
    virtual int recordVolume(int32_t *volume);
    virtual int setPlayoutVolume(int volume);
    virtual int playoutVolume(int32_t *volume);
    virtual int startPlayoutTest(const std::string &device, const std::string &file);
    virtual int stopPlayoutTest();
    virtual int startRecordTest(const std::string &device);
    virtual int stopRecordTest();
    virtual int testRecordLevel(int32_t *level);

private:
    std::atomic<VimoroRtc::ZQAudioDeviceManager *> m_devices{nullptr};
};

} // namespace ZQ

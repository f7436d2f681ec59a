#pragma once

#include "corvend_export.h"
#include "rtcbusiness/shared/components/RRtcAudioDevices.h"
#include "rtcengine/devices/audio/ZQAudioDeviceMgr.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <string>

namespace VimoroRtc {
class ZQAudioDeviceManager;
}

namespace ZQ {

// Microphones and speakers over the engine SDK's audio-device manager, which
// the engine wrapper points it at on every request for it: each operation is
// one call of that manager, -1 (volumes 0, the default queries false) while
// none is attached, else the manager's code unchanged. Callers run on the
// bus handlers' and the engine callbacks' threads; the manager pointer is
// atomic and the object keeps nothing else.
class CORVEND_EXPORT IZQAudioDeviceManager : public Zq::RRtc::RRtcAudioDevices
{
public:
    IZQAudioDeviceManager() = default;
    ~IZQAudioDeviceManager() override = default;
    IZQAudioDeviceManager(const IZQAudioDeviceManager &) = delete;
    IZQAudioDeviceManager &operator=(const IZQAudioDeviceManager &) = delete;

    void bind(VimoroRtc::ZQAudioDeviceManager *devices) { m_devices.store(devices); }

    virtual int getRecordDevList(std::list<VimoroRtc::ZQAudioDevInfo> &list);
    int getRecordDevNames(std::list<std::string> &names) override;
    virtual int getPlayoutDevList(std::list<VimoroRtc::ZQAudioDevInfo> &list);
    int getPlayoutDevNames(std::list<std::string> &names) override;

    int setRecordDevice(const std::string &name) override;
    std::string recordDevice() override;
    int setPlayoutDevice(const std::string &name) override;
    std::string playoutDevice() override;
    int setRecordVolume(int volume) override;
    int getRecordVolume() override;
    virtual int recordVolume(int32_t *volume);
    int setPlayoutVolume(int volume) override;
    int getPlayoutVolume() override;
    virtual int playoutVolume(int32_t *volume);

    int startPlayoutTest(const std::string &file) override;
    virtual int startPlayoutTest(const std::string &device, const std::string &file);
    int stopPlayoutTest() override;
    int startRecordTest(const std::string &name) override;
    int stopRecordTest() override;
    int getTestRecordingLevel(int &level) override;
    virtual int testRecordLevel(int32_t *level);
    int getTestPlayoutLevel(int &level) override;

    int setDefaultRecordDevice() override;
    bool isDefaultRecordDevice() override;
    int setDefaultPlayoutDevice() override;
    bool isDefaultPlayoutDevice() override;

    // The two operations the engine keeps reserved: nothing, -1.
    virtual int reserved(int value);
    virtual int reserved();

private:
    int names(std::list<std::string> &out, bool playout);

    std::atomic<VimoroRtc::ZQAudioDeviceManager *> m_devices{nullptr};
};

} // namespace ZQ

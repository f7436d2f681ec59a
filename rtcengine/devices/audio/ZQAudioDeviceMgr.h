#pragma once

// The engine's audio-device manager: the microphones (record devices) and
// speakers (playout devices) the media SDK sees, the device used for each,
// their volumes, and the local speaker and microphone tests. Results: 0
// success, -1 failure, -9 not supported.

#include "ferolin_export.h"

#include <cstdint>
#include <list>

namespace VimoroRtc {

// Device names are at most this long, terminator included.
constexpr int ZQ_MAX_DEVICE_ID_LENGTH = 128;

enum ZQAudioDeviceType : int32_t { kZQAudioRecordDevice = 1, kZQAudioPlayoutDevice = 2 };
enum ZQAudioDeviceState : int32_t { kZQAudioDeviceAdded = 0, kZQAudioDeviceRemoved = 1 };

struct ZQAudioDevInfo
{
    char name[ZQ_MAX_DEVICE_ID_LENGTH] = {0};
};

// Implemented by the application; told when a device is plugged in or pulled
// out, when the system's default device changes and when the volume of the
// device in use changes.
class ZQAudioDeviceCallback
{
public:
    virtual void onAudioDeviceStateChanged(const char *name, ZQAudioDeviceType type,
                                           ZQAudioDeviceState state) = 0;
    virtual void onAudioDefaultDeviceChanged(const char *name, ZQAudioDeviceType type) = 0;
    // The volume of the device in use (0..255, as the volume calls take it)
    // changed, on the desktop's mixer or by a volume call.
    virtual void onAudioDeviceVolumeChanged(const char *, ZQAudioDeviceType, int32_t) {}

protected:
    ~ZQAudioDeviceCallback() = default;
};

class ZQAudioDeviceMgr
{
public:
    virtual int setObserver(ZQAudioDeviceCallback *observer) = 0;
    virtual ZQAudioDeviceCallback *observer() = 0;
    // Appends the devices of the type (1 record, 2 playout) to the list.
    virtual int getDevList(std::list<ZQAudioDevInfo> &list, ZQAudioDeviceType type) = 0;
    virtual int setRecordDevice(const char *name) = 0;
    virtual int reapplyRecordDevice() = 0;
    // 1 when a current record device is known, else 0.
    virtual int hasRecordDevice() = 0;
    // Fills a buffer of ZQ_MAX_DEVICE_ID_LENGTH bytes.
    virtual int getRecordDevice(char *name) = 0;
    virtual int setPlayoutDevice(const char *name) = 0;
    virtual int reapplyPlayoutDevice() = 0;
    virtual int hasPlayoutDevice() = 0;
    virtual int getPlayoutDevice(char *name) = 0;
    // Volumes 0 to 255.
    virtual int setRecordDeviceVolume(uint32_t volume) = 0;
    virtual int getRecordDeviceVolume(int32_t *volume) = 0;
    virtual int setPlayoutDeviceVolume(uint32_t volume) = 0;
    virtual int getPlayoutDeviceVolume(int32_t *volume) = 0;
    virtual int reserved15(int32_t value) = 0;
    virtual int getRecordingLevel(int32_t value) = 0;
    virtual int reserved17(int32_t value) = 0;
    // Plays the file (or, without one, what the microphone records) on the device.
    virtual int startPlayoutDeviceTest(const char *device, const char *file) = 0;
    virtual int stopPlayoutDeviceTest() = 0;
    virtual int startRecordDeviceTest(const char *device) = 0;
    virtual int stopRecordDeviceTest() = 0;
    virtual int getTestPlayoutLevel(int32_t *level) = 0;
    virtual int getTestRecordingLevel(int32_t *level) = 0;
    virtual ~ZQAudioDeviceMgr() = default;
};

} // namespace VimoroRtc

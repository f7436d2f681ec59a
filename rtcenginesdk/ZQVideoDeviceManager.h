#pragma once

#include "rtcengine/managers/ZQMediaRecords.h"

#include <cstdint>
#include <list>
#include <string>

namespace VimoroRtc {

class ZQVideoRenderCallback;
class ZQCameraController;
class RudvaneExternalVideoCapturer;

// One video device: id (NUL-terminated, 128 bytes) and name (256 bytes).
struct ZQVideoDevInfo
{
    char id[128] = {};
    char name[256] = {};
};

enum ZQVideoDeviceType : int32_t {
    kZQVideoDeviceCamera = 1,
};

enum ZQVideoDeviceState : int32_t {
    kZQVideoDeviceAdded = 0,
    kZQVideoDeviceRemoved = 1,
};

// The capture profile getCurrentDeviceProfile fills.
struct ZQVideoDeviceProfile
{
    uint8_t leading[40] = {};
    int32_t width = 0;
    int32_t height = 0;
    int32_t frameRate = 0;
    int32_t reserved = 0;
    int32_t filled = 0;
    // The pixel format the camera delivers: "I420", "YUY2", "NV12",
    // "MJPG", "RGB24"; empty before its first frame.
    char format[8] = {};
};

// The SDK's view of the local video devices. Results: 0 success, -1 failure, -3 an empty
// device id, -9 not supported.
class ZQVideoDeviceManager
{
public:
    class ZQCallback
    {
    public:
        virtual void onVideoDeviceStateChanged(ZQVideoDevInfo info, ZQVideoDeviceType type,
                                               ZQVideoDeviceState state) = 0;
        virtual void reserved(int32_t, int32_t) {}

    protected:
        virtual ~ZQCallback() = default;
    };

    virtual int32_t setCallback(ZQCallback *callback) = 0;
    virtual int32_t getDevList(std::list<ZQVideoDevInfo> &devices) = 0;
    virtual int32_t setCurrentDevice(const char *deviceId) = 0;
    virtual int32_t getCurrentDevice(char deviceId[128]) = 0;
    virtual int32_t startPreview(const char *deviceId, ZQVideoRenderCallback *render,
                                 ZQVideoProfileType profile) = 0;
    virtual int32_t stopPreview(const char *deviceId) = 0;
    virtual RudvaneExternalVideoCapturer *createExternalVideoCapturer() = 0;
    virtual int32_t setDeviceParameter(const char *deviceId, int32_t parameter, const void *value,
                                       int32_t size) = 0;
    virtual int32_t unsupported(int32_t, int32_t, int32_t, int32_t) = 0;
    virtual ZQCameraController *getCameraController(const char *deviceId) = 0;
    virtual void getCurrentDeviceProfile(std::string deviceId, ZQVideoDeviceProfile *profile) = 0;
    virtual bool hasDevices() = 0;
    // 0 camera, 1 external capturer, 2 unknown.
    virtual int32_t getDeviceType(std::string deviceId) = 0;
    virtual ~ZQVideoDeviceManager() = default;
    virtual int32_t openDevice(const char *deviceId, ZQVideoRenderCallback *render,
                               ZQVideoProfileType profile, int32_t streamId) = 0;
    virtual int32_t muteDevice(const char *deviceId) = 0;
    virtual int32_t unmuteDevice(const char *deviceId) = 0;
    virtual int32_t closeDevice(const char *deviceId, int32_t streamId) = 0;

    // Not part of the interface's slots: used inside the SDK.
    virtual void refreshDeviceList(int32_t mode) = 0;
    // Whether an external device of that id was listed.
    virtual bool removeExternalDevice(const std::string &deviceId) = 0;
};

} // namespace VimoroRtc

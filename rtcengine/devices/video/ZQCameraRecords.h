#pragma once

// The engine's camera records: a capture device as the media SDK lists it,
// the inputs of a capture card, and the settings a device is opened with.
// Plain copyable values.

#include "rtcengine/devices/card/ZQSignalSource.h"

#include <cstdint>
#include <list>
#include <string>

namespace VimoroRtc {

// Device kinds of ZQCameraDevice::type.
enum ZQCameraType : int32_t {
    kZQCameraLocal = 40,
    kZQCameraRtsp = 41,
    kZQCameraVhd = 42,
    kZQCameraCaptureCard = 43,
    kZQCameraVirtual = 44,
};

// One capture device.
struct ZQCameraDevice
{
    int32_t srcid = 0;
    int32_t type = kZQCameraLocal;
    std::string name;
    std::string uniqueId; // for network cameras the device address
    std::string hw_uniqueid;
    std::list<ZQSignalSource> signalSources; // a capture card's inputs
    bool isSupportSVC = false;
};

// A device with the settings it is opened with.
struct ZQCameraOpenParam
{
    ZQCameraDevice camera;
    bool isPreview = false;
    int32_t expectCaptureResolution = 7; // video profile number, 7 is 640 x 360
    int32_t expectCaptureFps = 25;
    bool isSendConference = false;
    int32_t rotation = 0; // 0, 90, 180 or 270 degrees
    bool ismirror = false;
    bool isRemoteMirror = false;
};

// One pan-tilt-zoom request for an open device.
struct ZQCameraPtzParam
{
    ZQCameraDevice camera;
    int32_t ptzType = 0;      // the action
    int32_t value = 0;        // preset index of the preset actions
    int32_t protocolType = 0; // port and protocol; other codes go to UVC control
};

// Rotation and mirror of an open device.
struct ZQCameraVideoAttribute
{
    ZQCameraDevice camera;
    int32_t rotation = 0;
    bool ismirror = false;
    bool isRemoteMirror = false;
};

// Change types of ZQVideoCustomDeviceMgr::ZQCallBack::OnCameraChange.
enum ZQCameraDeviceChange : int32_t {
    ZQ_CAMERA_DEVICE_CHANGE_ADD = 0,
    ZQ_CAMERA_DEVICE_CHANGE_REMOVE = 1,
    ZQ_NETCAMERA_DEVICE_CHANGE_DISCONNECT = 2,
    ZQ_NETCAMERA_DEVICE_CHANGE_CONNECT = 3,
};

// The capture size of a video profile number; 0 x 0 for an unknown number.
inline void ZQProfileCaptureSize(int32_t profile, int32_t *width, int32_t *height)
{
    static const int32_t sizes[][2] = {{0, 0},       {180, 90},    {256, 144},  {320, 180},
                                       {384, 216},   {432, 240},   {480, 270},  {640, 360},
                                       {846, 480},   {960, 540},   {1280, 720}, {1920, 1080},
                                       {1920, 1080}, {3840, 2160}, {3840, 2160}};
    const bool known = profile >= 1 && profile <= 14;
    *width = known ? sizes[profile][0] : 0;
    *height = known ? sizes[profile][1] : 0;
}

} // namespace VimoroRtc

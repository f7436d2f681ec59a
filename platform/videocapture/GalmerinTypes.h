#pragma once

// The records and callback interfaces of the camera-capture library that the engine SDK
// captures local cameras through.

#include <cstdint>
#include <string>

namespace galmerinmodule {

// Pixel formats of a captured frame.
enum GalmerinFormat : int32_t {
    kGalmerinI420 = 0,  // planar, chroma (w+1)/2 x (h+1)/2, rows packed
    kGalmerinYUY2 = 1,  // packed Y0 U Y1 V, rows of 4*((w+1)/2) bytes
    kGalmerinNV12 = 2,  // Y rows of w bytes, then UV rows of 2*((w+1)/2) bytes
    kGalmerinMJPG = 3,  // one JPEG picture
    kGalmerinRGB24 = 4, // bytes B G R, rows of 3*w bytes
};

// One captured picture as the library hands it to a sink; valid only during the call.
struct GalmerinCapturedFrame
{
    const uint8_t *data = nullptr;
    uint32_t length = 0;
    int32_t width = 0;
    int32_t height = 0; // negative: the rows run bottom-up
    int32_t format = kGalmerinI420;
};

// What a device is asked to capture at. `reserved` is not read.
struct GalmerinCapability
{
    int32_t width = 0;
    int32_t height = 0;
    float frameRate = 0.f;
    int32_t reserved = 0;
};

// Current capture size and rate of an opened device.
struct GalmerinCurrentCapability
{
    int32_t width = 0;
    int32_t height = 0;
    float frameRate = 0.f;
    // The GalmerinFormat of the frames it delivers; -1 before the first.
    int32_t format = -1;
};

// A pan, tilt or zoom command. `command`: 1 stop everything, 2/3 pan, 4 stop panning, 5/6 tilt,
// 7 stop tilting, 8 stop zooming, 9/10 zoom; `direction` +1, -1 or 0 gives the sense.
struct GalmerinPtzCommand
{
    int32_t command = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t direction = 0;
    int32_t value4 = 0;
};

// Receives every frame of one opened device, on a thread of the library.
class IGalmerinSink
{
public:
    virtual void OnCapturedFrame(const GalmerinCapturedFrame &frame) = 0;
    virtual ~IGalmerinSink() = default;
};

// Told, on a thread of the library, when capture on a device fails.
class IGalmerinObserver
{
public:
    virtual void OnCaptureError(const std::string &deviceId) = 0;
    virtual ~IGalmerinObserver() = default;
};

// What the manager is made with: a mode value (3: cameras captured in the library's threads)
// and the observer of capture errors (not owned, may be null).
struct GalmerinProfile
{
    int32_t mode = 3;
    IGalmerinObserver *observer = nullptr;
};

} // namespace galmerinmodule

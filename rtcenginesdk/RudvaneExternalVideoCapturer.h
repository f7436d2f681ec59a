#pragma once

#include "rtcengine/managers/ZQMediaRecords.h"

#include <cstdint>

namespace VimoroRtc {

struct ZQVideoDevInfo;

// A video device that is not a camera: the business library pushes its own frames, which go
// to the engine through the stream bound to the capturer's id. Delete it before the SDK object.
class RudvaneExternalVideoCapturer
{
public:
    // The frame is not copied: -1 while no started stream is bound to the capturer.
    virtual int32_t putFrame(uint8_t *data, int32_t length, ZQMediaFormat *format) = 0;
    virtual int32_t getDeviceInfo(ZQVideoDevInfo *info) = 0;
    virtual bool removeFromDeviceManager() = 0;
    virtual ~RudvaneExternalVideoCapturer() = default;
};

} // namespace VimoroRtc

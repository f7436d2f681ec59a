#pragma once

#include <cstdint>

namespace VimoroRtc {

// Pan, tilt and zoom of one local camera, obtained from the video-device manager's
// getCameraController.
class ZQCameraController
{
public:
    virtual bool querySupportA() = 0;
    virtual int32_t controlA(int32_t, int32_t) = 0;
    virtual bool querySupportB() = 0;
    virtual int32_t controlB(int32_t, int32_t) = 0;
    virtual bool isPtzSupported() = 0;
    // 0 on success, -1 on failure.
    virtual int32_t ptzControl(int32_t command) = 0;
    virtual ~ZQCameraController() = default;
};

} // namespace VimoroRtc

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
    // How the camera the controller is aimed at is steered, kept for that
    // camera: a port and protocol code of a camera on a serial line (3, 7,
    // 11 the first line with VISCA, Pelco-D or Pelco-P; 4, 8, 12 the second;
    // 5, 6, 9, 10, 13, 14 a USB adapter) sends its commands over that line
    // through the engine; any other code (0) through the capture library, as
    // without a code. 0, or -9 where the controller has no serial line.
    virtual int32_t setControlProtocol(int32_t protocolType)
    {
        (void)protocolType;
        return -9;
    }
    virtual ~ZQCameraController() = default;
};

} // namespace VimoroRtc

#pragma once

#include "screencapture/RAbstractScreenCapturer.h"
#include "talvox_export.h"

namespace Zq {

// Windows Graphics Capture: a Windows service this system does not have. It reports itself
// unavailable (Init false) and delivers no frame.
class TALVOX_EXPORT ScreenCapturerWGC : public RAbstractScreenCapturer
{
public:
    ScreenCapturerWGC();
    ~ScreenCapturerWGC() override;

    bool Init() override;
    void StartCapture() override;
    void StopCapture() override;
};

} // namespace Zq

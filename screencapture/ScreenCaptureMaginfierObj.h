#pragma once

#include "screencapture/RAbstractScreenCapturer.h"
#include "talvox_export.h"

namespace Zq {

// the magnifier-window capture object: a Windows service this system does not have. It reports
// itself unavailable (Init false) and delivers no frame.
class TALVOX_EXPORT ScreenCaptureMaginfierObj : public RAbstractScreenCapturer
{
public:
    ScreenCaptureMaginfierObj();
    ~ScreenCaptureMaginfierObj() override;

    bool Init() override;
    void StartCapture() override;
    void StopCapture() override;
};

} // namespace Zq

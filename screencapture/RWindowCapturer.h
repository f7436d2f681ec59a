#pragma once

#include "screencapture/RAbstractScreenCapturer.h"
#include "talvox_export.h"

namespace Zq {

// A back-end that captures one application window. Timer-driven: each
// StartCapture delivers one frame of the window, as
// OnCaptureComplete(pdata, w, h, size, window), or nothing while the window
// is not shown; OnCaptureFailed only when the window is gone. Init is false
// when the desktop cannot capture single windows.
class TALVOX_EXPORT RWindowCapturer : public RAbstractScreenCapturer
{
public:
    RWindowCapturer();
    ~RWindowCapturer() override;

    virtual void setCapturedHandle(HWND window) = 0;
};

} // namespace Zq

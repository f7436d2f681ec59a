#pragma once

#include "nativehelpers/quistal/Talvox.h"
#include "quistal_export.h"

namespace VimoroRtc {

// The magnifier capturer. The Magnification API does not exist on this system: initCapture
// reports the back-end unusable.
class QUISTAL_EXPORT ZQDesktopCapturerMaginfierObj : public Talvox
{
public:
    void setCallBack(TalvoxMgr::ZQCallBack *) override {}
    int initCapture() override;
    int startCapture(int, int, int) override { return -1; }
    int stopCapture() override { return 0; }
    bool isCapturing() override { return false; }
    int captureFrame() override { return 0; }
};

} // namespace VimoroRtc

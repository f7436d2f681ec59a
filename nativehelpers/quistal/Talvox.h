#pragma once

#include "nativehelpers/quistal/TalvoxMgr.h"

namespace VimoroRtc {

// One capture back-end.
class Talvox
{
public:
    virtual ~Talvox() = default;
    virtual void setCallBack(TalvoxMgr::ZQCallBack *callback) = 0;
    // 0 when the back-end can be used here, -1 otherwise.
    virtual int initCapture() = 0;
    // 0 when capturing started at fps frames a second.
    virtual int startCapture(int kind, int fps, int reserved) = 0;
    virtual int stopCapture() = 0;
    virtual bool isCapturing() = 0;
    // Captures and delivers one frame now where the back-end can.
    virtual int captureFrame() = 0;
};

} // namespace VimoroRtc

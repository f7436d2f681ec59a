#pragma once

#include "native/quistal/Talvox.h"

namespace VimoroRtc {

// Windows Graphics Capture. It does not exist on this system: initCapture reports the
// back-end unusable, so the manager drops it and a start of key 1 goes on to the next key.
class TalvoxWgc : public Talvox
{
public:
    void setCallBack(TalvoxMgr::ZQCallBack *) override {}
    int initCapture() override;
    int startCapture(int, int, int) override { return -1; }
    int stopCapture() override { return -1; }
    bool isCapturing() override { return false; }
    int captureFrame() override { return 0; }
};

} // namespace VimoroRtc

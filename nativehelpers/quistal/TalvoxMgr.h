#pragma once

#include "quistal_export.h"

namespace VimoroRtc {

// The desktop-capture manager made by createDesktopCaptureMgr. It keeps one capturer per key
// (1 Windows Graphics Capture, 2 magnifier, 3 desktop duplication; on this system key 3 is the
// X display's capturer) and one current capturer, which the later operations go to.
class TalvoxMgr
{
public:
    // Receives each captured picture: 32-bit pixels (bytes B G R A), rows top to bottom, no
    // padding, size = width * height * 4. Called on the capturer's thread (or on the thread
    // of captureFrame); data is valid only during the call; the result is not used.
    class ZQCallBack
    {
    public:
        virtual ~ZQCallBack() = default;
        virtual int onFrame(void *data, int width, int height, int size) = 0;
    };

    // Stops every capturer and waits for its thread: no callback runs after it.
    virtual ~TalvoxMgr() = default;
    // Hands the callback (not owned; null stops the calls) to the current capturer; when it
    // returns, a callback taken away is no longer called. Nothing without a current capturer.
    virtual void setCallBack(ZQCallBack *callback) = 0;
    // Starts the capturer of key `type` (then those of the higher keys, in turn, when it
    // refuses) at fps frames a second (1 to 60; fewer is 1, more 60): 0 when one started, -1
    // for a key without a capturer, else the last capturer's refusal.
    virtual int startCapture(int type, int kind, int fps, int reserved) = 0;
    // The current capturer's answer, -1 without one.
    virtual int stopCapture() = 0;
    // Captures and delivers one frame now; the current capturer's answer, -1 without one.
    virtual int captureFrame() = 0;
};

} // namespace VimoroRtc

extern "C" QUISTAL_EXPORT VimoroRtc::TalvoxMgr *createDesktopCaptureMgr();

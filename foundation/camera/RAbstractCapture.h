#pragma once

#include "lomadex_export.h"

namespace Zq {

class RRenderFrame;

// The sink of a frame source; a source never deletes it.
class LOMADEX_EXPORT RCaptureDataCallback
{
public:
    virtual int onCaptureData(unsigned int captureId, RRenderFrame &frame) = 0;

protected:
    virtual ~RCaptureDataCallback();
};

// Notifications of a frame source; no source calls them.
class LOMADEX_EXPORT RCaptureFeedBack
{
public:
    virtual void onCaptureStarted(unsigned int captureId) = 0;
    virtual void onCaptureStopped(unsigned int captureId) = 0;

protected:
    virtual ~RCaptureFeedBack();
};

// A frame source. Results: 0 success, -1 failure.
class LOMADEX_EXPORT RAbstractCapture
{
public:
    RAbstractCapture() = default;
    RAbstractCapture(const RAbstractCapture &) = default;
    RAbstractCapture &operator=(const RAbstractCapture &) = default;
    virtual ~RAbstractCapture();
    virtual int startCapture() = 0;
    virtual int stopCapture() = 0;
    virtual int registerCaptureDataCallback(RCaptureDataCallback *callback) = 0;
    virtual int deregisterCaptureDataCallback() = 0;
    virtual int registerCaptureFeedback(RCaptureFeedBack *feedback) = 0;
    virtual int deregisterCaptureFeedback() = 0;
};

} // namespace Zq

#pragma once

#include "platform/corelib/RMutex.h"
#include "qtcore/geometry/RRect.h"
#include "screencapture/RScreenCaptureCallback.h"
#include "talvox_export.h"

#include <atomic>

namespace Zq {

// A capture back-end. Timer-driven back-ends capture one frame per
// StartCapture; self-driven ones start capturing. The capturing flag only
// marks the back-end the controller selected: only setIsCapture changes it.
class TALVOX_EXPORT RAbstractScreenCapturer
{
public:
    RAbstractScreenCapturer();
    virtual ~RAbstractScreenCapturer();

    virtual void registerCaptureCallback(RScreenCaptureCallback *callback)
        ZQ_EXCLUDES(m_callbackLock);
    virtual void deregisterCaptureCallback() ZQ_EXCLUDES(m_callbackLock);
    virtual bool Init();
    virtual void release();
    virtual void StartCapture() = 0;
    virtual void StopCapture() = 0;
    void setIsCapture(bool capturing) { m_capturing = capturing; }
    bool isCapturing() const { return m_capturing; }
    virtual void appendExcludedWindow(unsigned int winId);
    virtual void removeExcludedWindow(unsigned int winId);
    virtual void setCaptureRect(RRect rect);
    virtual void setScreenIndex(int index);
    virtual void setIsSaveToFile(bool save);

protected:
    RScreenCaptureCallback *callback() const ZQ_EXCLUDES(m_callbackLock);

private:
    mutable Zq::RMutex m_callbackLock;
    RScreenCaptureCallback *m_callback ZQ_GUARDED_BY(m_callbackLock) = nullptr;
    std::atomic<bool> m_capturing{false};
};

} // namespace Zq

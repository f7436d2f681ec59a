#pragma once

#include "platform/corelib/RMutex.h"
#include "screencapture/RAbstractScreenCapturer.h"
#include "talvox_export.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace VimoroRtc {
class ZQX11ShmReader;
}

namespace Zq {

// The screen grab: each StartCapture reads the capture rectangle of the
// display through the desktop capturer's shared-memory reader and delivers
// it as an image; without an X display, Qt's screen grab of the screen. The
// release lets go of the reader and its buffers (a screen's size each),
// which the next frame opens again.
class TALVOX_EXPORT ScreenCapturerGrab : public RAbstractScreenCapturer
{
public:
    ScreenCapturerGrab();
    ~ScreenCapturerGrab() override;

    void StartCapture() override ZQ_EXCLUDES(m_lock);
    void StopCapture() override ZQ_EXCLUDES(m_lock);
    void release() override ZQ_EXCLUDES(m_lock);
    void setCaptureRect(RRect rect) override ZQ_EXCLUDES(m_lock);
    void setScreenIndex(int index) override ZQ_EXCLUDES(m_lock);

private:
    Zq::RMutex m_lock;
    RRect m_rect ZQ_GUARDED_BY(m_lock);
    int m_screenIndex ZQ_GUARDED_BY(m_lock) = 0;
    // m_screenIndex named a screen when it was given.
    bool m_screenValid ZQ_GUARDED_BY(m_lock) = true;
    unsigned m_frames ZQ_GUARDED_BY(m_lock) = 0;
    bool m_readerTried ZQ_GUARDED_BY(m_lock) = false;
    std::unique_ptr<VimoroRtc::ZQX11ShmReader> m_reader ZQ_GUARDED_BY(m_lock);
    std::vector<uint8_t> m_frame ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq

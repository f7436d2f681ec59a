#pragma once

#include "platform/corelib/RMutex.h"
#include "screencapture/RWindowCapturer.h"
#include "talvox_export.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

struct xcb_connection_t;

namespace Zq {

// The capture of one window of the X display through the Composite
// extension: the window is redirected (automatically, so it stays on the
// screen as before) and each frame is read from the window's own pixmap,
// so parts covered by other windows still read as the window draws them.
// A window that is not mapped delivers nothing; a window that is gone
// reports OnCaptureFailed. Init is false without a display or without the
// extension (version 0.2 or later).
class TALVOX_EXPORT WindowCapturerComposite : public RWindowCapturer
{
public:
    WindowCapturerComposite();
    ~WindowCapturerComposite() override;

    bool Init() override ZQ_EXCLUDES(m_lock);
    void release() override ZQ_EXCLUDES(m_lock);
    void StartCapture() override ZQ_EXCLUDES(m_lock);
    void StopCapture() override ZQ_EXCLUDES(m_lock);
    void setCapturedHandle(HWND window) override ZQ_EXCLUDES(m_lock);

private:
    enum class Frame {
        Delivered,
        Skipped,
        Gone,
    };
    Frame grabLocked() ZQ_REQUIRES(m_lock);
    void unredirectLocked() ZQ_REQUIRES(m_lock);

    Zq::RMutex m_lock;
    xcb_connection_t *m_connection ZQ_GUARDED_BY(m_lock) = nullptr;
    uint32_t m_window ZQ_GUARDED_BY(m_lock) = 0;
    uint32_t m_redirected ZQ_GUARDED_BY(m_lock) = 0;
    int m_width ZQ_GUARDED_BY(m_lock) = 0;
    int m_height ZQ_GUARDED_BY(m_lock) = 0;
    // The last image reply (malloc'd by xcb) and its pixels in it.
    std::unique_ptr<void, void (*)(void *)> m_reply ZQ_GUARDED_BY(m_lock){nullptr, std::free};
    uint8_t *m_pixels ZQ_GUARDED_BY(m_lock) = nullptr;
    size_t m_bytes ZQ_GUARDED_BY(m_lock) = 0;
};

} // namespace Zq

#pragma once

#include "native/quistal/Talvox.h"
#include "platform/corelib/RMutex.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace VimoroRtc {

// The desktop capturer of this system, kept under the desktop-duplication key: the whole
// screen of the X display through the shared-memory extension (a plain image read where the
// extension is missing), or, where no display can be opened, a moving test pattern of
// 1280 x 720, so that screen sharing runs on a machine without a desktop.
//
// startCapture delivers one frame at once and then one every 1000 / fps ms on a thread of its
// own; captureFrame delivers one on the caller's thread. Captures, deliveries and the
// callback are serialised by one lock, so setCallBack and stopCapture return only after a
// delivery in progress has ended.
class QUISTAL_EXPORT ZQDesktopCapturerX11 : public Talvox
{
public:
    // `display` names the X display to open; empty: $DISPLAY.
    explicit ZQDesktopCapturerX11(std::string display = std::string());
    ~ZQDesktopCapturerX11() override;

    void setCallBack(TalvoxMgr::ZQCallBack *callback) override ZQ_EXCLUDES(m_lock);
    int initCapture() override ZQ_EXCLUDES(m_lock);
    int startCapture(int kind, int fps, int reserved) override ZQ_EXCLUDES(m_lock);
    int stopCapture() override ZQ_EXCLUDES(m_lock);
    bool isCapturing() override { return m_running.load(); }
    int captureFrame() override ZQ_EXCLUDES(m_lock);

    // Whether frames come from an X display (false: the test pattern).
    bool usesDisplay() const { return m_usesDisplay.load(); }
    // Whether the display's pictures come through the shared-memory extension.
    bool usesSharedMemory() const { return m_usesShm.load(); }
    int width() const { return m_width.load(); }
    int height() const { return m_height.load(); }
    // The test pattern's frame `index`, BGRA.
    static std::vector<uint8_t> pattern(int width, int height, int64_t index);

private:
    struct X11State;
    // Captures into the frame buffer and calls the callback; 0 when a frame was delivered.
    int deliverLocked() ZQ_REQUIRES(m_lock);
    bool grabLocked() ZQ_REQUIRES(m_lock);
    // The display's screen is now w x h: the capture image and the frame follow it.
    bool resizeLocked(int w, int h) ZQ_REQUIRES(m_lock);
    void run(int periodMs) ZQ_EXCLUDES(m_lock);
    void stopThread() ZQ_EXCLUDES(m_lock);
    void releaseDisplayLocked() ZQ_REQUIRES(m_lock);

    const std::string m_displayName;
    Zq::RMutex m_lock;
    std::condition_variable m_wake;
    TalvoxMgr::ZQCallBack *m_callback ZQ_GUARDED_BY(m_lock) = nullptr;
    X11State *m_x11 ZQ_GUARDED_BY(m_lock) = nullptr;
    bool m_initialised ZQ_GUARDED_BY(m_lock) = false;
    bool m_stop ZQ_GUARDED_BY(m_lock) = false;
    int64_t m_index ZQ_GUARDED_BY(m_lock) = 0;
    std::vector<uint8_t> m_frame ZQ_GUARDED_BY(m_lock);
    // Started and joined by the API caller's thread, under m_threadLock.
    Zq::RMutex m_threadLock;
    std::thread m_thread ZQ_GUARDED_BY(m_threadLock);
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_usesDisplay{false};
    std::atomic<bool> m_usesShm{false};
    std::atomic<int> m_width{0};
    std::atomic<int> m_height{0};
};

} // namespace VimoroRtc

#pragma once

#include "nativehelpers/orbenti/ZQXMonitors.h"
#include "nativehelpers/quistal/ScreenCapture.h"
#include "nativehelpers/quistal/ZQX11ShmReader.h"
#include "orbenti_export.h"
#include "platform/corelib/RMutex.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace wgccapturemodule {

// One running capture of one X monitor, from the capturer's start to its stop: the monitor's
// rectangle read through the shared X reader on a thread of its own, one frame at once and
// then one per period (1000 / rate ms, the rate held to 1..60), each handed to the owner.
// The monitor is looked up again before every frame, so a monitor that moves or changes size
// is followed; the reader's image is made again only when the size changes.
//
// Set-up (owner, rate) happens before startCapture on the caller's thread; the window handle
// may change while capturing. close stops and joins the thread, so no owner call runs after it
// returns.
class ORBENTI_EXPORT WGCCaptureSession
{
public:
    WGCCaptureSession(std::string display, MonitorRecord monitor);
    ~WGCCaptureSession();
    WGCCaptureSession(const WGCCaptureSession &) = delete;
    WGCCaptureSession &operator=(const WGCCaptureSession &) = delete;

    void setOwner(RScreenCaptureWGCCallback *owner) { m_owner = owner; }
    void setFrameRate(int fps) { m_fps = fps; }
    void setWindowHandle(HWND window) { m_window.store(window); }
    // False (with the reason in `error`) when the display or the monitor cannot be read.
    bool startCapture(std::string &error);
    void close() ZQ_EXCLUDES(m_lock);
    // One frame now on the caller's thread, for a session that was made but not started;
    // false when the display or the monitor cannot be read.
    bool captureOnce();

    static int periodMs(int fps);

private:
    // Opens the reader and the query connection once; false when the display cannot be used.
    bool openDisplay();
    void run() ZQ_EXCLUDES(m_lock);
    bool deliver();

    const std::string m_displayName;
    // Owned by the caller's thread until startCapture, then by the capture thread until close
    // has joined it.
    MonitorRecord m_monitor;
    VimoroRtc::ZQX11ShmReader m_reader;
    Display *m_query = nullptr;
    std::vector<uint8_t> m_frame;
    std::chrono::steady_clock::time_point m_lastLookUp;
    RScreenCaptureWGCCallback *m_owner = nullptr;
    int m_fps = 1;

    std::atomic<HWND> m_window{nullptr};
    std::atomic<bool> m_closed{false};
    Zq::RMutex m_lock;
    std::condition_variable m_wake;
    bool m_stop ZQ_GUARDED_BY(m_lock) = false;
    std::thread m_thread; // started and joined by the caller's thread
};

} // namespace wgccapturemodule

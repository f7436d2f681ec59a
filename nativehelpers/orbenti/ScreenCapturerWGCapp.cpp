/*
 * Captures one X11 monitor through a WGCCaptureSession and passes results and failures to a
 * registered callback. StartCapture branches on the capture type: the monitor path finds its
 * monitor by name and starts a session, while the window path ends in a reported failure. Screen
 * name and frame rate are read when a session is built, so they must be set before the start. The
 * callback pointer is shared under one lock.
 */
#include "nativehelpers/orbenti/ScreenCapturerWGCapp.h"

#include "nativehelpers/orbenti/WGCLog.h"

#include <X11/Xlib.h>

#include <cerrno>
#include <cstdlib>
#include <new>

namespace wgccapturemodule {

ScreenCapturerWGCapp::ScreenCapturerWGCapp(std::string display)
    : m_displayName(std::move(display))
{
    // A null name makes Xlib take the display from the DISPLAY environment variable. On failure
    // m_display stays null, which the log set-up and the destructor test for.
    m_display = XOpenDisplay(m_displayName.empty() ? nullptr : m_displayName.c_str());
    // A capturer the factory cannot hand out leaves no log file behind.
    if (m_display)
        initLog("WGC", "/logs/WGC/");
}

ScreenCapturerWGCapp::~ScreenCapturerWGCapp()
{
    // Both calls write to the log, so they come before shutdownLog(), which runs only if the
    // constructor opened the log.
    StopCapture();
    reset();
    if (m_display) {
        shutdownLog();
        XCloseDisplay(m_display);
    }
}

void ScreenCapturerWGCapp::reset()
{
    writeLog(LogInfo, "ScreenCapturerMagnifier::reset::start");
    writeLog(LogInfo, "ScreenCapturerMagnifier::reset::end");
}

bool ScreenCapturerWGCapp::Init()
{
    writeLog(LogInfo, "ScreenCapturerMagnifier::Init::start::bMagInitialized:[%d]", 0);
    return true;
}

void ScreenCapturerWGCapp::setCaptureRect(RECT rect)
{
    writeLog(LogInfo, "ScreenCapturerWGCapp::setCaptureRect::[%d : %d : %d : %d]\n", rect.left,
             rect.top, rect.right, rect.bottom);
    m_captureRect = rect;
}

void ScreenCapturerWGCapp::setCapturedHandle(HWND window)
{
    // Kept as well as passed on, since startMonitorCapture gives the stored handle to each session
    // it builds.
    m_capturedHandle = window;
    if (m_session)
        m_session->setWindowHandle(window);
}

void ScreenCapturerWGCapp::SetCallback(RScreenCaptureWGCCallback *callback)
{
    // The forwarding methods hold this lock while they call out, so a swap waits for a call that
    // is running on another thread.
    Zq::RMutexLocker lock(m_callbackLock);
    m_callback = callback;
}

void ScreenCapturerWGCapp::OnCaptureComplete(void *data, int width, int height, int size,
                                             HWND window)
{
    Zq::RMutexLocker lock(m_callbackLock);
    if (m_callback)
        m_callback->OnCaptureComplete(data, width, height, size, window);
}

void ScreenCapturerWGCapp::OnCaptureComplete(void *data, int width, int height, int size)
{
    Zq::RMutexLocker lock(m_callbackLock);
    if (m_callback)
        m_callback->OnCaptureComplete(data, width, height, size);
}

void ScreenCapturerWGCapp::OnCaptureFailed(RECT rect, bool flag)
{
    Zq::RMutexLocker lock(m_callbackLock);
    if (m_callback)
        m_callback->OnCaptureFailed(rect, flag);
}

void ScreenCapturerWGCapp::fail()
{
    // Whatever ran before is over; the caller learns that this start did not happen.
    m_session.reset();
    // The session is gone and the flag is cleared before the callback hears of it, so it finds the
    // capturer already stopped.
    setIsCapture(false);
    OnCaptureFailed(m_captureRect, false);
}

void ScreenCapturerWGCapp::StartCapture()
{
    if (m_capturedType == eCaptureScreen) {
        writeLog(LogInfo, "ScreenCapturerWGC::StartCapture:: CaptureType eCaptureScreen");
        startMonitorCapture();
    } else if (m_capturedType == eCaptureWindow) {
        startWindowCapture();
    }
}

void ScreenCapturerWGCapp::startMonitorCapture()
{
    // Listed afresh at each start, so a change of monitors since the last one is seen.
    m_monitors = listMonitors(m_display);
    const MonitorRecord *chosen = nullptr;
    bool whiteBoard = false, named = false;
    for (const MonitorRecord &m : m_monitors) {
        // The name "WhiteBoard" also matches the first monitor whose dwFlags is 1; otherwise the
        // name must equal the device name. Both flags are set anew for each monitor and the loop
        // stops at a match, so afterwards they describe the chosen one.
        whiteBoard = m_screenName == "WhiteBoard" && m.dwFlags == 1;
        named = m_screenName == m.deviceName;
        if (whiteBoard || named) {
            // Points into m_monitors, so the list must stay unchanged until the session has been
            // built.
            chosen = &m;
            break;
        }
    }
    if (!chosen) {
        writeLog(LogInfo, "ScreenCapturerWGC::StartCapture:: screen isnot invaild [%s]",
                 m_screenName.c_str());
        fail();
        return;
    }
    writeLog(LogInfo,
             "ScreenCapturerWGC::StartCapture:: screen name [%s], WhiteBoardShare [%d], "
             "CurrentScreenShare [%d]",
             m_screenName.c_str(), whiteBoard ? 1 : 0, named ? 1 : 0);
    // The earlier session ends before the new one reads the display.
    m_session.reset();
    // Held locally until it has started, so a session that failed to start never reaches
    // m_session.
    auto session = std::make_unique<WGCCaptureSession>(m_displayName, *chosen);
    session->setOwner(this);
    session->setFrameRate(m_fps);
    session->setWindowHandle(m_capturedHandle);
    std::string error;
    if (!session->startCapture(error)) {
        writeLog(LogInfo, "ScreenCapturerWGC::StartCapture:: start failed [%s]", error.c_str());
        fail();
        return;
    }
    m_session = std::move(session);
    setIsCapture(true);
}

void ScreenCapturerWGCapp::startWindowCapture()
{
    if (!m_capturedHandle) {
        writeLog(LogInfo, "ScreenCapturerWGC::startCaptureForWindow:: handle isnot invaild");
        fail();
        return;
    }
    writeLog(LogInfo, "ScreenCapturerWGC::startCaptureForWindow [%lld]",
             static_cast<long long>(reinterpret_cast<intptr_t>(m_capturedHandle)));
    // X offers no capture of one window's own content as the desktop compositor does.
    writeLog(LogInfo, "ScreenCapturerWGC::startCaptureForWindow:: window capture is not "
                      "available on this system");
    // Ends any running monitor session too, as fail() drops it.
    fail();
}

void ScreenCapturerWGCapp::StopCapture()
{
    writeLog(LogInfo, "ScreenCapturerWGC::StopCapture Start");
    // With no session this is skipped, so a second stop, such as the destructor's after an
    // explicit one, only restores the defaults.
    if (m_session) {
        m_session->close();
        m_session.reset();
    }
    // The next StartCapture takes a screen unless the type is set again; the screen name and the
    // rectangle are kept.
    m_capturedHandle = nullptr;
    m_capturedType = eCaptureScreen;
    m_monitors.clear();
    setIsCapture(false);
    writeLog(LogInfo, "ScreenCapturerWGC::StopCapture End");
}

void ScreenCapturerWGCapp::setExcludedWindow(HWND window)
{
    // X has no per-window exclusion from screen capture: the request fails as it does on a
    // system without it, and nothing is left changed.
    writeLog(LogInfo, "ScreenCapturerWGCapp::setExcludedWindow failed  hwnd %lld :error  %d\n",
             static_cast<long long>(reinterpret_cast<intptr_t>(window)), ENOSYS);
}

void ScreenCapturerWGCapp::removeExcludedWindow(HWND)
{
    // Nothing was excluded, so nothing is to be undone.
}

} // namespace wgccapturemodule

wgccapturemodule::ScreenCapture *CreateScreenCaptureWGCFactory()
{
    // The empty name selects the default display. The caller owns the result, and gets null both
    // when memory runs out and when the capturer is not valid.
    auto *capturer = new (std::nothrow) wgccapturemodule::ScreenCapturerWGCapp(std::string());
    if (capturer && !capturer->valid()) {
        delete capturer;
        return nullptr;
    }
    return capturer;
}

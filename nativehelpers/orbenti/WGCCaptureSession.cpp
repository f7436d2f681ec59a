#include "nativehelpers/orbenti/WGCCaptureSession.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>

namespace wgccapturemodule {

WGCCaptureSession::WGCCaptureSession(std::string display, MonitorRecord monitor)
    : m_displayName(std::move(display))
    , m_monitor(std::move(monitor))
{}

WGCCaptureSession::~WGCCaptureSession()
{
    // The owner is the capture thread's until close has joined it; close also ends every
    // delivery, so the owner needs no clearing here.
    close();
}

int WGCCaptureSession::periodMs(int fps)
{
    return 1000 / std::clamp(fps, 1, 60);
}

bool WGCCaptureSession::openDisplay()
{
    if (m_query)
        return true;
    if (m_monitor.width <= 0 || m_monitor.height <= 0 || !m_reader.open(m_displayName))
        return false;
    m_query = XOpenDisplay(m_displayName.empty() ? nullptr : m_displayName.c_str());
    if (!m_query) {
        m_reader.close();
        return false;
    }
    m_reader.prepare(m_monitor.width, m_monitor.height);
    m_frame.resize(size_t(m_monitor.width) * size_t(m_monitor.height) * 4);
    return true;
}

bool WGCCaptureSession::startCapture(std::string &error)
{
    if (m_closed.load()) {
        error = "the session is closed";
        return false;
    }
    if (m_thread.joinable()) {
        error = "the session is running";
        return false;
    }
    if (m_monitor.width <= 0 || m_monitor.height <= 0) {
        error = "the monitor has no area";
        return false;
    }
    if (!openDisplay()) {
        error = "the display cannot be opened";
        return false;
    }
    m_thread = std::thread(&WGCCaptureSession::run, this);
    return true;
}

void WGCCaptureSession::close()
{
    const bool first = !m_closed.exchange(true);
    {
        Zq::RMutexLocker lock(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    if (first) {
        m_reader.close();
        if (m_query)
            XCloseDisplay(m_query);
        m_query = nullptr;
    }
}

bool WGCCaptureSession::captureOnce()
{
    if (m_thread.joinable() || m_closed.load())
        return false;
    if (!openDisplay())
        return false;
    return deliver();
}

bool WGCCaptureSession::deliver()
{
    // Follow the monitor: where it stands now, and whether its size changed. Asked a few
    // times a second, not for every frame: the question costs a round trip to the server.
    const auto now = std::chrono::steady_clock::now();
    const bool ask = now - m_lastLookUp >= std::chrono::milliseconds(200);
    if (ask)
        m_lastLookUp = now;
    for (const MonitorRecord &m : ask ? listMonitors(m_query) : std::vector<MonitorRecord>()) {
        if (m.handle != m_monitor.handle)
            continue;
        if (m.width != m_monitor.width || m.height != m_monitor.height) {
            if (m.width <= 0 || m.height <= 0)
                return false;
            m_reader.prepare(m.width, m.height);
            m_frame.resize(size_t(m.width) * size_t(m.height) * 4);
        }
        m_monitor = m;
        break;
    }
    const int w = m_monitor.width, h = m_monitor.height;
    if (!m_reader.read(m_monitor.x, m_monitor.y, w, h, m_frame.data()))
        return false;
    if (m_owner)
        m_owner->OnCaptureComplete(m_frame.data(), w, h, w * h * 4, m_window.load());
    return true;
}

void WGCCaptureSession::run()
{
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::milliseconds(periodMs(m_fps));
    auto due = Clock::now();
    for (;;) {
        deliver();
        due += period;
        // A frame that came late moves the deadline on: frames skip, never queue up.
        const auto now = Clock::now();
        if (due < now)
            due = now + period;
        Zq::RUniqueLock lock(m_lock);
        lock.wait_until(m_wake, due, [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_stop; });
        if (m_stop)
            return;
    }
}

} // namespace wgccapturemodule

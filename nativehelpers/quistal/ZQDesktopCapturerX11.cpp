/*
 * Turns the X screen, or a generated picture where no display opens, into 32-bit frames for one
 * callback. initCapture chooses the source and must succeed before a frame can be made; grabLocked
 * then fills m_frame and deliver passes it on, both for captureFrame on the caller's thread and
 * for the timer loop in run. Starting and stopping are serialised by m_threadLock, which the loop
 * never takes, so the loop can be joined while that lock is held.
 */
#include "nativehelpers/quistal/ZQDesktopCapturerX11.h"

#include "platform/corelib/RLog.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace VimoroRtc {

namespace {
constexpr int kPatternWidth = 1280;
constexpr int kPatternHeight = 720;
} // namespace

ZQDesktopCapturerX11::ZQDesktopCapturerX11(std::string display)
    : m_displayName(std::move(display))
{}

ZQDesktopCapturerX11::~ZQDesktopCapturerX11()
{
    // Joined first: the loop uses the callback and the reader, and destroying a std::thread that
    // is still joinable ends the process.
    stopThread();
    {
        Zq::RMutexLocker lock(m_lock);
        m_callback = nullptr;
    }
    Zq::RMutexLocker grab(m_grabLock);
    m_reader.close();
}

std::vector<uint8_t> ZQDesktopCapturerX11::pattern(int width, int height, int64_t index)
{
    std::vector<uint8_t> out(size_t(width) * height * 4);
    const int shift = int(index % 256);
    // The bar moves 16 pixels a frame and wraps: at width 1280, frame 79 puts it at 1264, where
    // only 16 of its 32 columns fit, and frame 80 at 0 again.
    const int bar = width > 0 ? int((index * 16) % width) : 0;
    for (int r = 0; r < height; ++r) {
        uint8_t *row = out.data() + size_t(r) * width * 4;
        for (int c = 0; c < width; ++c) {
            const bool inBar = c >= bar && c < bar + 32;
            row[4 * c + 0] = inBar ? 255 : uint8_t((c + shift) & 0xff);
            row[4 * c + 1] = inBar ? 255 : uint8_t((r + shift) & 0xff);
            row[4 * c + 2] = inBar ? 255 : uint8_t((c + r) & 0xff);
            row[4 * c + 3] = 255;
        }
    }
    return out;
}

int ZQDesktopCapturerX11::initCapture()
{
    Zq::RMutexLocker grab(m_grabLock);
    if (m_initialised)
        return -1;
    int w = 0, h = 0;
    if (m_reader.open(m_displayName) && m_reader.screenSize(w, h)) {
        const bool shm = m_reader.prepare(w, h);
        m_usesDisplay = true;
        m_usesShm = shm;
        m_width = w;
        m_height = h;
        rtraceLog(2, "ZQDesktopCapturerX11::initCapture display {0}x{1} shm {2}", w, h, shm);
    } else {
        m_reader.close();
        m_usesDisplay = false;
        m_width = kPatternWidth;
        m_height = kPatternHeight;
        rtraceLog(2, "ZQDesktopCapturerX11::initCapture no display, test pattern {0}x{1}",
                  kPatternWidth, kPatternHeight);
    }
    m_frame.assign(size_t(m_width.load()) * m_height.load() * 4, 0);
    m_initialised = true;
    return 0;
}

bool ZQDesktopCapturerX11::grabLocked()
{
    // initCapture left the reader closed when it chose the pattern, so a closed reader selects it
    // here.
    if (!m_reader.isOpen()) {
        m_frame = pattern(m_width, m_height, m_index);
        return true;
    }
    int w = 0, h = 0;
    if (!m_reader.screenSize(w, h))
        return false;
    // The screen changed size since the last frame: the frame follows it.
    if (w != m_width || h != m_height) {
        m_width = w;
        m_height = h;
        m_frame.assign(size_t(w) * h * 4, 0);
        m_usesShm = m_reader.prepare(w, h);
        rtraceLog(2, "ZQDesktopCapturerX11::resize display {0}x{1} shm {2}", w, h,
                  m_usesShm.load());
    }
    return m_reader.read(0, 0, w, h, m_frame.data());
}

int ZQDesktopCapturerX11::deliver()
{
    Zq::RMutexLocker grab(m_grabLock);
    if (!m_initialised || !grabLocked())
        return -1;
    // A failed grab returns earlier, so the index counts only frames that were made. The grab lock
    // stays held through the callback, which keeps m_frame from being overwritten while it is
    // read.
    ++m_index;
    Zq::RMutexLocker lock(m_lock);
    if (m_callback)
        m_callback->onFrame(m_frame.data(), m_width, m_height, static_cast<int>(m_frame.size()));
    return 0;
}

void ZQDesktopCapturerX11::setCallBack(TalvoxMgr::ZQCallBack *callback)
{
    Zq::RMutexLocker lock(m_lock);
    m_callback = callback;
}

int ZQDesktopCapturerX11::captureFrame()
{
    return deliver();
}

void ZQDesktopCapturerX11::run(int periodMs)
{
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::milliseconds(periodMs);
    auto next = Clock::now();
    for (;;) {
        {
            Zq::RMutexLocker lock(m_lock);
            if (m_stop)
                return;
        }
        deliver();
        // The next deadline on the grid; the ones already passed are skipped, not made up.
        next += period;
        const auto now = Clock::now();
        // With a 66 ms period, a deadline at 66 and the clock at 150, (150 - 66) / 66 is 1, so two
        // periods are added and the next frame is due at 198.
        if (next <= now)
            next += period * ((now - next) / period + 1);
        Zq::RUniqueLock lock(m_lock);
        lock.wait_until(m_wake, next, [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_stop; });
        if (m_stop)
            return;
    }
}

void ZQDesktopCapturerX11::stopThread()
{
    Zq::RMutexLocker threadLock(m_threadLock);
    stopThreadLocked();
}

void ZQDesktopCapturerX11::stopThreadLocked()
{
    {
        Zq::RMutexLocker lock(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    // False before the first start and after an earlier join, so a stop may be repeated.
    if (m_thread.joinable())
        m_thread.join();
    m_running = false;
}

int ZQDesktopCapturerX11::startCapture(int, int fps, int)
{
    {
        // Released before the loop is joined below: a delivery in progress needs the grab lock to
        // finish, and joining with it held would deadlock.
        Zq::RMutexLocker grab(m_grabLock);
        if (!m_initialised)
            return -1;
    }
    // A rate below 1 would divide by zero, above 60 the period would round to nothing.
    const int rate = std::clamp(fps, 1, 60);
    // Stopped and started under one hold of the thread lock: two starts on
    // two threads must not both find the thread ended and both start one.
    Zq::RMutexLocker threadLock(m_threadLock);
    stopThreadLocked(); // a second start restarts the timer instead of adding one
    {
        Zq::RMutexLocker lock(m_lock);
        // Cleared only once the old loop has been joined, or that loop could miss its stop and run
        // on.
        m_stop = false;
    }
    m_running = true;
    m_thread = std::thread([this, rate] { run(1000 / rate); });
    return 0;
}

int ZQDesktopCapturerX11::stopCapture()
{
    stopThread();
    return 0;
}

} // namespace VimoroRtc

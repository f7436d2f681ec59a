#include "native/quistal/ZQDesktopCapturerX11.h"

#include "platform/corelib/RLog.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace VimoroRtc {

namespace {
constexpr int kPatternWidth = 1280;
constexpr int kPatternHeight = 720;

// Xlib reports errors through a process-wide handler that exits by default; a failed shared
// memory attach must only make the capturer fall back to plain reads.
int quietXErrors(Display *, XErrorEvent *)
{
    return 0;
}
} // namespace

struct ZQDesktopCapturerX11::X11State
{
    Display *display = nullptr;
    Window root = 0;
    XImage *image = nullptr;
    XShmSegmentInfo shm{};
    bool useShm = false;
};

ZQDesktopCapturerX11::ZQDesktopCapturerX11(std::string display)
    : m_displayName(std::move(display))
{}

ZQDesktopCapturerX11::~ZQDesktopCapturerX11()
{
    stopThread();
    Zq::RMutexLocker lock(m_lock);
    m_callback = nullptr;
    releaseDisplayLocked();
}

namespace {
// The shared-memory image of w x h for the root; false (nothing left over) when the extension
// or the segment cannot be used.
bool makeShmImage(Display *display, XImage *&image, XShmSegmentInfo &shm, int w, int h)
{
    Visual *visual = DefaultVisual(display, DefaultScreen(display));
    const int depth = DefaultDepth(display, DefaultScreen(display));
    image = nullptr;
    if (!XShmQueryExtension(display) || depth < 24)
        return false;
    image = XShmCreateImage(display, visual, unsigned(depth), ZPixmap, nullptr, &shm, unsigned(w),
                            unsigned(h));
    if (!image)
        return false;
    shm.shmid = shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * h, IPC_CREAT | 0600);
    shm.shmaddr = shm.shmid >= 0 ? static_cast<char *>(shmat(shm.shmid, nullptr, 0))
                                 : reinterpret_cast<char *>(-1);
    bool attached = false;
    if (shm.shmaddr != reinterpret_cast<char *>(-1)) {
        image->data = shm.shmaddr;
        shm.readOnly = False;
        auto previous = XSetErrorHandler(quietXErrors);
        attached = XShmAttach(display, &shm) && (XSync(display, False), true);
        XSetErrorHandler(previous);
    }
    // Removed now: the segment goes once both sides have detached.
    if (shm.shmid >= 0)
        shmctl(shm.shmid, IPC_RMID, nullptr);
    if (!attached) {
        if (shm.shmaddr != reinterpret_cast<char *>(-1))
            shmdt(shm.shmaddr);
        image->data = nullptr;
        XDestroyImage(image);
        image = nullptr;
    }
    return attached;
}

void destroyShmImage(Display *display, XImage *&image, XShmSegmentInfo &shm)
{
    if (!image)
        return;
    XShmDetach(display, &shm);
    XSync(display, False);
    XDestroyImage(image);
    shmdt(shm.shmaddr);
    image = nullptr;
}
} // namespace

void ZQDesktopCapturerX11::releaseDisplayLocked()
{
    if (!m_x11)
        return;
    if (m_x11->image) {
        if (m_x11->useShm) {
            destroyShmImage(m_x11->display, m_x11->image, m_x11->shm);
        } else {
            XDestroyImage(m_x11->image);
            m_x11->image = nullptr;
        }
    }
    if (m_x11->display)
        XCloseDisplay(m_x11->display);
    delete m_x11;
    m_x11 = nullptr;
}

std::vector<uint8_t> ZQDesktopCapturerX11::pattern(int width, int height, int64_t index)
{
    std::vector<uint8_t> out(size_t(width) * height * 4);
    const int shift = int(index % 256);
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
    Zq::RMutexLocker lock(m_lock);
    if (m_initialised)
        return -1;
    Display *display = XOpenDisplay(m_displayName.empty() ? nullptr : m_displayName.c_str());
    if (display) {
        auto *x = new X11State;
        x->display = display;
        x->root = DefaultRootWindow(display);
        XWindowAttributes attrs{};
        XGetWindowAttributes(display, x->root, &attrs);
        const int w = attrs.width, h = attrs.height;
        const int depth = DefaultDepth(display, DefaultScreen(display));
        x->useShm = makeShmImage(display, x->image, x->shm, w, h);
        m_x11 = x;
        m_usesDisplay = true;
        m_usesShm = x->useShm;
        m_width = w;
        m_height = h;
        rtraceLog(2, "ZQDesktopCapturerX11::initCapture display {0}x{1} depth {2} shm {3}", w, h,
                  depth, x->useShm);
    } else {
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
    const int w = m_width, h = m_height;
    if (!m_x11) {
        m_frame = pattern(w, h, m_index);
        return true;
    }
    // A failed request must fail this frame only: Xlib's default handler ends the process. The
    // screen may have changed size (a resolution change, a monitor unplugged) since the last
    // frame, and a capture of the old size no longer matches the root.
    struct QuietErrors
    {
        QuietErrors()
            : previous(XSetErrorHandler(quietXErrors))
        {}
        ~QuietErrors() { XSetErrorHandler(previous); }
        XErrorHandler previous;
    } quiet;
    XWindowAttributes attrs{};
    if (!XGetWindowAttributes(m_x11->display, m_x11->root, &attrs) || attrs.width <= 0 ||
        attrs.height <= 0)
        return false;
    if (attrs.width != w || attrs.height != h)
        return resizeLocked(attrs.width, attrs.height) && grabLocked();
    XImage *image = nullptr;
    bool own = false;
    if (m_x11->useShm) {
        if (!XShmGetImage(m_x11->display, m_x11->root, m_x11->image, 0, 0, AllPlanes))
            return false;
        image = m_x11->image;
    } else {
        image = XGetImage(m_x11->display, m_x11->root, 0, 0, unsigned(w), unsigned(h), AllPlanes,
                          ZPixmap);
        own = true;
    }
    if (!image)
        return false;
    bool ok = image->bits_per_pixel == 32 && image->width >= w && image->height >= h;
    if (ok)
        for (int r = 0; r < h; ++r) {
            uint8_t *dst = m_frame.data() + size_t(r) * w * 4;
            std::memcpy(dst, image->data + size_t(r) * image->bytes_per_line, size_t(w) * 4);
            // A depth-24 visual leaves the fourth byte undefined: the picture is opaque.
            for (int c = 0; c < w; ++c)
                dst[4 * c + 3] = 255;
        }
    if (own)
        XDestroyImage(image);
    return ok;
}

bool ZQDesktopCapturerX11::resizeLocked(int w, int h)
{
    if (m_x11->useShm) {
        destroyShmImage(m_x11->display, m_x11->image, m_x11->shm);
        m_x11->useShm = makeShmImage(m_x11->display, m_x11->image, m_x11->shm, w, h);
        m_usesShm = m_x11->useShm;
    }
    m_width = w;
    m_height = h;
    m_frame.assign(size_t(w) * h * 4, 0);
    rtraceLog(2, "ZQDesktopCapturerX11::resize display {0}x{1} shm {2}", w, h, m_x11->useShm);
    return true;
}

int ZQDesktopCapturerX11::deliverLocked()
{
    if (!m_initialised || !grabLocked())
        return -1;
    ++m_index;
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
    Zq::RMutexLocker lock(m_lock);
    return deliverLocked();
}

void ZQDesktopCapturerX11::run(int periodMs)
{
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::milliseconds(periodMs);
    auto next = Clock::now();
    Zq::RUniqueLock lock(m_lock);
    while (!m_stop) {
        deliverLocked();
        next += period;
        lock.wait_until(m_wake, next, [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_stop; });
    }
}

void ZQDesktopCapturerX11::stopThread()
{
    Zq::RMutexLocker threadLock(m_threadLock);
    {
        Zq::RMutexLocker lock(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    m_running = false;
}

int ZQDesktopCapturerX11::startCapture(int, int fps, int)
{
    {
        Zq::RMutexLocker lock(m_lock);
        if (!m_initialised)
            return -1;
    }
    // A rate below 1 would divide by zero, above 60 the period would round to nothing.
    const int rate = std::clamp(fps, 1, 60);
    stopThread(); // a second start restarts the timer instead of adding one
    Zq::RMutexLocker threadLock(m_threadLock);
    {
        Zq::RMutexLocker lock(m_lock);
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

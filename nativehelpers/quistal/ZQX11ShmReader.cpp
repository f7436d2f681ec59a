#include "nativehelpers/quistal/ZQX11ShmReader.h"

#include "platform/corelib/RMutex.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>

namespace VimoroRtc {

namespace {
// Xlib reports errors through a process-wide handler that exits by default; a failed request
// must only fail the read (or make the reader fall back to plain reads).
int quietXErrors(Display *, XErrorEvent *)
{
    return 0;
}

// The handler is one for the whole process, and readers read on threads of their own: the quiet
// handler goes in with the first reader that needs it and the handler found then comes back
// with the last. Swapped by each reader on its own, one reader's restore would undo another's
// quiet handler in the middle of its read, or leave the quiet one in for good.
Zq::RMutex g_errorsLock;
int g_quietReaders ZQ_GUARDED_BY(g_errorsLock) = 0;
XErrorHandler g_previousHandler ZQ_GUARDED_BY(g_errorsLock) = nullptr;

struct QuietErrors
{
    QuietErrors()
    {
        Zq::RMutexLocker lock(g_errorsLock);
        if (g_quietReaders++ == 0)
            g_previousHandler = XSetErrorHandler(quietXErrors);
    }
    ~QuietErrors()
    {
        Zq::RMutexLocker lock(g_errorsLock);
        if (--g_quietReaders == 0)
            XSetErrorHandler(g_previousHandler);
    }
};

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
        QuietErrors quiet;
        attached = XShmAttach(display, &shm) && (XSync(display, False), true);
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

struct ZQX11ShmReader::State
{
    Display *display = nullptr;
    Window root = 0;
    // The shared-memory image, kept while reads keep its size.
    XImage *image = nullptr;
    XShmSegmentInfo shm{};
    int imageWidth = 0;
    int imageHeight = 0;
    // The size the shared-memory image was last made (or tried) for.
    int triedWidth = 0;
    int triedHeight = 0;
    bool shmUsable = false;
    bool lastShm = false;
};

ZQX11ShmReader::ZQX11ShmReader() = default;

ZQX11ShmReader::~ZQX11ShmReader()
{
    close();
}

bool ZQX11ShmReader::open(const std::string &display)
{
    close();
    Display *d = XOpenDisplay(display.empty() ? nullptr : display.c_str());
    if (!d)
        return false;
    m_state = new State;
    m_state->display = d;
    m_state->root = DefaultRootWindow(d);
    return true;
}

void ZQX11ShmReader::close()
{
    if (!m_state)
        return;
    destroyShmImage(m_state->display, m_state->image, m_state->shm);
    XCloseDisplay(m_state->display);
    delete m_state;
    m_state = nullptr;
}

bool ZQX11ShmReader::isOpen() const
{
    return m_state != nullptr;
}

bool ZQX11ShmReader::usesSharedMemory() const
{
    return m_state && m_state->shmUsable && m_state->image;
}

bool ZQX11ShmReader::prepare(int w, int h)
{
    if (!m_state || w <= 0 || h <= 0)
        return false;
    State &s = *m_state;
    if (s.triedWidth == w && s.triedHeight == h)
        return s.shmUsable && s.image;
    s.triedWidth = w;
    s.triedHeight = h;
    QuietErrors quiet;
    destroyShmImage(s.display, s.image, s.shm);
    s.shmUsable = makeShmImage(s.display, s.image, s.shm, w, h);
    s.imageWidth = s.shmUsable ? w : 0;
    s.imageHeight = s.shmUsable ? h : 0;
    return s.shmUsable;
}

bool ZQX11ShmReader::screenSize(int &width, int &height)
{
    if (!m_state)
        return false;
    QuietErrors quiet;
    XWindowAttributes attrs{};
    if (!XGetWindowAttributes(m_state->display, m_state->root, &attrs) || attrs.width <= 0 ||
        attrs.height <= 0)
        return false;
    width = attrs.width;
    height = attrs.height;
    return true;
}

const uint8_t *ZQX11ShmReader::readShared(int x, int y, int w, int h, int &stride)
{
    if (!m_state || w <= 0 || h <= 0 || x < 0 || y < 0)
        return nullptr;
    int sw = 0, sh = 0;
    if (!screenSize(sw, sh) || x + w > sw || y + h > sh)
        return nullptr;
    State &s = *m_state;
    if (s.triedWidth != w || s.triedHeight != h)
        prepare(w, h);
    if (!s.shmUsable || !s.image || s.imageWidth != w || s.imageHeight != h)
        return nullptr;
    QuietErrors quiet;
    if (!XShmGetImage(s.display, s.root, s.image, x, y, AllPlanes))
        return nullptr;
    s.lastShm = true;
    if (s.image->bits_per_pixel != 32)
        return nullptr;
    stride = s.image->bytes_per_line;
    return reinterpret_cast<const uint8_t *>(s.image->data);
}

bool ZQX11ShmReader::read(int x, int y, int w, int h, uint8_t *bgra)
{
    if (!m_state || !bgra || w <= 0 || h <= 0 || x < 0 || y < 0)
        return false;
    int sw = 0, sh = 0;
    // The screen may have changed size (a resolution change, a monitor unplugged) since the
    // last read: a rectangle that no longer fits is refused rather than read short.
    if (!screenSize(sw, sh) || x + w > sw || y + h > sh)
        return false;
    State &s = *m_state;
    // A new size gets a new segment; once the extension failed, reads stay plain until the
    // size changes.
    if (s.triedWidth != w || s.triedHeight != h)
        prepare(w, h);
    QuietErrors quiet;
    XImage *image = nullptr;
    bool own = false;
    if (s.shmUsable && s.image && s.imageWidth == w && s.imageHeight == h &&
        XShmGetImage(s.display, s.root, s.image, x, y, AllPlanes)) {
        image = s.image;
        s.lastShm = true;
    } else {
        image = XGetImage(s.display, s.root, x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
        own = true;
        s.lastShm = false;
    }
    if (!image)
        return false;
    const bool ok = image->bits_per_pixel == 32 && image->width >= w && image->height >= h;
    if (ok) {
        // A depth-24 visual leaves the fourth byte undefined: the picture is opaque. Copied
        // and made opaque in one pass, a pixel at a time as one 32-bit word.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        constexpr uint32_t kAlpha = 0x000000ffu;
#else
        constexpr uint32_t kAlpha = 0xff000000u;
#endif
        for (int r = 0; r < h; ++r) {
            uint8_t *dst = bgra + size_t(r) * w * 4;
            const char *src = image->data + size_t(r) * image->bytes_per_line;
            for (int c = 0; c < w; ++c) {
                uint32_t pixel;
                std::memcpy(&pixel, src + 4 * c, 4);
                pixel |= kAlpha;
                std::memcpy(dst + 4 * c, &pixel, 4);
            }
        }
    }
    if (own)
        XDestroyImage(image);
    return ok;
}

} // namespace VimoroRtc

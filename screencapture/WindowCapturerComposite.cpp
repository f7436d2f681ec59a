/*
 * Reads one X window frame by frame through the Composite extension. Init opens the connection,
 * setCapturedHandle picks the window, and each StartCapture has grabLocked redirect it if needed,
 * name its pixmap and fetch the image. The outcome decides between a frame, silence and a failure
 * report. One mutex guards the connection, the redirection and the last reply, whose memory is the
 * delivered frame.
 */
#include "screencapture/WindowCapturerComposite.h"

#include "platform/corelib/RLog.h"

#include <xcb/composite.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace Zq {

namespace {

// xcb replies and errors come from malloc, so delete would be wrong for them.
template <typename T> struct FreeDeleter
{
    void operator()(T *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter<T>>;

} // namespace

WindowCapturerComposite::WindowCapturerComposite() = default;

WindowCapturerComposite::~WindowCapturerComposite()
{
    release();
}

bool WindowCapturerComposite::Init()
{
    Zq::RMutexLocker lock(m_lock);
    if (m_connection)
        return true;
    // xcb_connect does not return null on failure; even a connection in error has to be
    // disconnected.
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        rtraceLog(3, "WindowCapturerComposite::Init no X display");
        return false;
    }
    // This reply belongs to the connection's cache and must not be freed, hence no Reply around
    // it.
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_composite_id);
    if (!ext || !ext->present) {
        xcb_disconnect(c);
        rtraceLog(3, "WindowCapturerComposite::Init no Composite extension");
        return false;
    }
    Reply<xcb_composite_query_version_reply_t> version(xcb_composite_query_version_reply(
        c, xcb_composite_query_version(c, XCB_COMPOSITE_MAJOR_VERSION, XCB_COMPOSITE_MINOR_VERSION),
        nullptr));
    // Naming a window's pixmap came with version 0.2.
    if (!version || (version->major_version == 0 && version->minor_version < 2)) {
        xcb_disconnect(c);
        rtraceLog(3, "WindowCapturerComposite::Init Composite extension too old");
        return false;
    }
    m_connection = c;
    return true;
}

void WindowCapturerComposite::release()
{
    Zq::RMutexLocker lock(m_lock);
    // Must precede the disconnect, since the request needs the connection. The window id is kept,
    // so a later Init can resume with it.
    unredirectLocked();
    if (m_connection)
        xcb_disconnect(m_connection);
    m_connection = nullptr;
    m_reply.reset();
    m_pixels = nullptr;
    m_bytes = 0;
}

void WindowCapturerComposite::setCapturedHandle(HWND window)
{
    Zq::RMutexLocker lock(m_lock);
    const auto id = reinterpret_cast<uintptr_t>(window);
    if (id != m_window)
        unredirectLocked();
    // X ids have 32 bits. A wider handle becomes 0, which grabLocked reports as Gone; plain
    // truncation would turn 0x100000005 into window 5.
    m_window = id <= 0xffffffffu ? uint32_t(id) : 0;
}

void WindowCapturerComposite::StopCapture()
{
    Zq::RMutexLocker lock(m_lock);
    unredirectLocked();
}

void WindowCapturerComposite::unredirectLocked()
{
    if (m_connection && m_redirected) {
        xcb_composite_unredirect_window(m_connection, m_redirected,
                                        XCB_COMPOSITE_REDIRECT_AUTOMATIC);
        // xcb only queues requests; without the flush this one could wait until some later call.
        xcb_flush(m_connection);
    }
    m_redirected = 0;
}

WindowCapturerComposite::Frame WindowCapturerComposite::grabLocked()
{
    xcb_connection_t *c = m_connection;
    if (!c || xcb_connection_has_error(c))
        return Frame::Gone;
    if (m_window == 0)
        return Frame::Gone;
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, m_window), nullptr));
    if (!attributes)
        return Frame::Gone;
    // Redirects once per window; after a stop m_redirected is 0, so the next frame does it again.
    if (m_redirected != m_window) {
        unredirectLocked();
        // Automatic: the server keeps the window's pixmap and still shows
        // the window itself. A compositing manager that already redirected
        // it makes this fail, and its pixmap is there all the same.
        Reply<xcb_generic_error_t> error(xcb_request_check(
            c,
            xcb_composite_redirect_window_checked(c, m_window, XCB_COMPOSITE_REDIRECT_AUTOMATIC)));
        // On other errors m_redirected stays 0, so nothing is undone later that this connection
        // did not set up, and the next frame tries again.
        if (!error)
            m_redirected = m_window;
        else if (error->error_code == XCB_WINDOW)
            return Frame::Gone;
    }
    // Minimised or hidden: no picture, which pauses the share.
    if (attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return Frame::Skipped;
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, m_window), nullptr));
    if (!geometry)
        return Frame::Gone;
    const int w = geometry->width, h = geometry->height;
    if (w <= 0 || h <= 0)
        return Frame::Skipped;
    // Named afresh for each frame, because a resized window gets a new pixmap and an old name
    // would keep showing the old one.
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    Reply<xcb_generic_error_t> named(
        xcb_request_check(c, xcb_composite_name_window_pixmap_checked(c, m_window, pixmap)));
    // XCB_WINDOW is the bad-window error: the window vanished since the checks above. Other
    // errors, such as its being unmapped meanwhile, cost just this frame.
    if (named)
        return named->error_code == XCB_WINDOW ? Frame::Gone : Frame::Skipped;
    Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, 0, 0, uint16_t(w), uint16_t(h), ~0u),
        nullptr));
    // Drops our name before the result is checked, so a failed read does not leak a pixmap.
    xcb_free_pixmap(c, pixmap);
    if (!image)
        return Frame::Skipped;
    const size_t bytes = size_t(w) * h * 4;
    // Depths 24 and 32 come as 32 bits a pixel, BGRX in memory; others are
    // not read.
    if ((image->depth != 24 && image->depth != 32) ||
        size_t(xcb_get_image_data_length(image.get())) != bytes) {
        rtraceLog(3, "WindowCapturerComposite::StartCapture unsupported depth {0}",
                  int(image->depth));
        return Frame::Skipped;
    }
    // The reply is the frame: kept until the next read and delivered from
    // where the server's answer landed, made opaque in place, not copied.
    uint8_t *pixels = xcb_get_image_data(image.get());
    // At depth 24 the fourth byte is undefined, so bytes 3, 7, 11 and so on become 255; depth 32
    // keeps the window's own alpha.
    if (image->depth == 24)
        for (size_t i = 3; i < bytes; i += 4)
            pixels[i] = 255;
    // Frees the previous frame, so pixels handed out earlier end here; the new pointer stays valid
    // as only ownership moves.
    m_reply.reset(image.release());
    m_pixels = pixels;
    m_bytes = bytes;
    m_width = w;
    m_height = h;
    return Frame::Delivered;
}

void WindowCapturerComposite::StartCapture()
{
    Frame frame;
    void *data = nullptr;
    int w = 0, h = 0, size = 0;
    uintptr_t window = 0;
    RRect rect;
    {
        Zq::RMutexLocker lock(m_lock);
        frame = grabLocked();
        if (frame == Frame::Delivered) {
            data = m_pixels;
            w = m_width;
            h = m_height;
            size = int(m_bytes);
        }
        window = m_window;
        rect = RRect(0, 0, m_width, m_height);
    }
    // Called without the lock, so the receiver may call StopCapture or another locking method from
    // its callback.
    RScreenCaptureCallback *cb = callback();
    if (!cb)
        return;
    if (frame == Frame::Delivered)
        cb->OnCaptureComplete(data, w, h, size, reinterpret_cast<HWND>(window));
    else if (frame == Frame::Gone)
        cb->OnCaptureFailed(rect, false);
}

} // namespace Zq

/*
 * Asks the X server whether a window exists, whether it is minimised or visible, and where its
 * outer edges lie. The connection opens on the first query and is then kept, together with the
 * root window and the WM_STATE atom that every query needs. A mutex covers each whole query, so
 * threads take turns on the one connection. Without a display, or for an id that names no window,
 * the answer is a default-constructed state.
 */
#include "platform/system/NativeWindows.h"

#include "platform/corelib/RLog.h"
#include "platform/system/private/XcbReply.h"

#include <xcb/xcb.h>

#include <cstring>

namespace Zq {

namespace {

// One connection, used by one thread at a time under its lock.
class XcbNativeWindows final : public NativeWindows
{
public:
    ~XcbNativeWindows() override
    {
        if (m_c)
            xcb_disconnect(m_c);
    }

    NativeWindowState state(quint64 window) override ZQ_EXCLUDES(m_lock)
    {
        Zq::RMutexLocker lock(m_lock);
        NativeWindowState s;
        // X window ids are 29-bit values; anything else names no window.
        if (window == 0 || window > 0x1fffffffu || !open())
            return s;
        const xcb_window_t w = xcb_window_t(window);
        // All four asked at once, then answered: one round trip.
        const auto attributesCookie = xcb_get_window_attributes(m_c, w);
        const auto geometryCookie = xcb_get_geometry(m_c, w);
        const auto stateCookie = xcb_get_property(m_c, 0, w, m_wmState, m_wmState, 0, 2);
        // Where the window's inside begins on the desktop: its geometry is
        // relative to its parent, which a window manager's frame may be.
        const auto placeCookie = xcb_translate_coordinates(m_c, w, m_root, 0, 0);
        // All four replies are collected before any is judged, since xcb would keep an uncollected
        // one queued. The window can vanish between requests, so each reply may be null on its
        // own. Attributes and geometry are required; the other two only add detail.
        XcbReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(m_c, attributesCookie, nullptr));
        XcbReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_c, geometryCookie, nullptr));
        XcbReply<xcb_get_property_reply_t> wmState(
            xcb_get_property_reply(m_c, stateCookie, nullptr));
        XcbReply<xcb_translate_coordinates_reply_t> place(
            xcb_translate_coordinates_reply(m_c, placeCookie, nullptr));
        if (!attributes || !geometry)
            return s; // gone
        s.exists = true;
        // WM_STATE's first value: 3 is iconic (minimised).
        if (wmState && wmState->format == 32 && xcb_get_property_value_length(wmState.get()) >= 4) {
            // Format 32 means 32-bit values, and the length check ensures that at least one is
            // there. Without the property the window counts as not minimised.
            std::uint32_t value = 0;
            std::memcpy(&value, xcb_get_property_value(wmState.get()), 4);
            s.minimized = value == 3;
        }
        // A minimised window is normally unmapped, so the map state alone would report it as
        // hidden.
        s.visible = attributes->map_state == XCB_MAP_STATE_VIEWABLE || s.minimized;
        if (!s.minimized) {
            // X gives the size without the border, which lies on both sides: a width of 800 with a
            // border of 2 makes 804.
            s.outerSize = QSize(geometry->width + 2 * geometry->border_width,
                                geometry->height + 2 * geometry->border_width);
            // The translated point is the corner inside the border, so the border is taken off:
            // 100 becomes 98 with a border of 2. If the translation failed, only the size is
            // filled in.
            if (place)
                s.outerGeometry = QRect(QPoint(place->dst_x - geometry->border_width,
                                               place->dst_y - geometry->border_width),
                                        s.outerSize);
        }
        return s;
    }

private:
    bool open() ZQ_REQUIRES(m_lock)
    {
        if (m_tried)
            return m_c != nullptr;
        // Set before the attempt, so a failure is remembered and later queries return at once
        // instead of connecting again.
        m_tried = true;
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            rtraceLog(3, "NativeWindows: no X display");
            return false;
        }
        m_c = c;
        const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        // Uses the first screen's root window, the reference for the desktop positions in state().
        m_root = screens.rem > 0 ? screens.data->root : xcb_window_t(XCB_WINDOW_NONE);
        const char name[] = "WM_STATE";
        // The 0 asks the server to create the atom if nobody has yet, so the stored id stays
        // usable when a window manager starts later. The length, 8, leaves out the terminating
        // zero.
        XcbReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
            m_c, xcb_intern_atom(m_c, 0, uint16_t(sizeof name - 1), name), nullptr));
        m_wmState = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
        return true;
    }

    Zq::RMutex m_lock;
    // Stays null until open() succeeds, which is also how the destructor knows whether there is
    // anything to disconnect.
    xcb_connection_t *m_c ZQ_GUARDED_BY(m_lock) = nullptr;
    bool m_tried ZQ_GUARDED_BY(m_lock) = false;
    xcb_atom_t m_wmState ZQ_GUARDED_BY(m_lock) = xcb_atom_t(XCB_ATOM_NONE);
    xcb_window_t m_root ZQ_GUARDED_BY(m_lock) = xcb_window_t(XCB_WINDOW_NONE);
};

} // namespace

NativeWindows::~NativeWindows() = default;

// Each call makes a separate object with its own connection, and the display is not contacted
// until the first state() query.
std::shared_ptr<NativeWindows> NativeWindows::createXcb()
{
    return std::make_shared<XcbNativeWindows>();
}

} // namespace Zq

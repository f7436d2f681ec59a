/*
 * Opens a connection of its own for each call and closes it again, so the answer is current but
 * costs several round trips.
 */
#include "platform/system/RXcbCompositor.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

namespace Zq {

bool xcbCompositorRunning(const QString &display)
{
    const QByteArray name = display.toLocal8Bit();
    if (name.isEmpty() && !std::getenv("DISPLAY"))
        return false;
    int screen = 0;
    xcb_connection_t *c = xcb_connect(name.isEmpty() ? nullptr : name.constData(), &screen);
    bool running = false;
    if (!xcb_connection_has_error(c)) {
        const std::string atomName = "_NET_WM_CM_S" + std::to_string(screen);
        // The 1 asks only for an existing atom: on screen 0, if nobody ever interned
        // _NET_WM_CM_S0, nobody can own it.
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(atomName.size()), atomName.c_str()),
            nullptr);
        if (atom && atom->atom != XCB_ATOM_NONE) {
            xcb_get_selection_owner_reply_t *owner =
                xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
            running = owner && owner->owner != XCB_WINDOW_NONE;
            std::free(owner);
        }
        std::free(atom);
    }
    // xcb_connect returns an object even on failure, so both paths must release it.
    xcb_disconnect(c);
    return running;
}

} // namespace Zq

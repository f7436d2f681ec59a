// The state of another program's window on the X display, as the share
// window's watch reads it: shown, minimised (as a window manager marks it),
// withdrawn and gone.
#include "platform/system/NativeWindows.h"

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// Another program's window, driven over a connection of the test's own.
class Foreign
{
public:
    Foreign()
    {
        c = xcb_connect(nullptr, nullptr);
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        window = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 40, 30, 300, 200, 2,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        sync();
    }
    ~Foreign() { xcb_disconnect(c); }
    // Once answered, the server has done everything asked before.
    void sync() { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }
    void wmState(uint32_t state)
    {
        const char name[] = "WM_STATE";
        xcb_intern_atom_reply_t *r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
        const uint32_t value[2] = {state, 0};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, r->atom, r->atom, 32, 2, value);
        std::free(r);
    }
    xcb_connection_t *c = nullptr;
    xcb_window_t window = 0;
};

TEST(NativeWindows, ShownMinimisedWithdrawnAndGone)
{
    std::shared_ptr<Zq::NativeWindows> windows = Zq::NativeWindows::createXcb();
    Foreign app;
    Zq::NativeWindowState s = windows->state(app.window);
    EXPECT_TRUE(s.exists);
    EXPECT_FALSE(s.visible); // created, never mapped
    EXPECT_FALSE(s.minimized);

    xcb_map_window(app.c, app.window);
    app.wmState(1);
    app.sync();
    s = windows->state(app.window);
    EXPECT_TRUE(s.visible);
    EXPECT_FALSE(s.minimized);
    EXPECT_EQ(s.outerSize, QSize(304, 204)); // the border on both sides
    EXPECT_EQ(s.outerGeometry, QRect(40, 30, 304, 204));

    // Minimised as a manager does it: unmapped and marked iconic.
    xcb_unmap_window(app.c, app.window);
    app.wmState(3);
    app.sync();
    s = windows->state(app.window);
    EXPECT_TRUE(s.exists);
    EXPECT_TRUE(s.visible);
    EXPECT_TRUE(s.minimized);
    EXPECT_EQ(s.outerSize, QSize(0, 0));
    EXPECT_TRUE(s.outerGeometry.isNull());

    // Withdrawn: unmapped and no longer iconic.
    app.wmState(0);
    app.sync();
    s = windows->state(app.window);
    EXPECT_TRUE(s.exists);
    EXPECT_FALSE(s.visible);

    xcb_destroy_window(app.c, app.window);
    app.sync();
    EXPECT_FALSE(windows->state(app.window).exists);
    // Ids no X window can have.
    EXPECT_FALSE(windows->state(0).exists);
    EXPECT_FALSE(windows->state(quint64(1) << 40).exists);
}

// Where the window lies on the desktop while it moves, also inside a frame
// a window manager put round it.
TEST(NativeWindows, TheWindowsPlaceOnTheDesktopFollowsItAndItsFrame)
{
    std::shared_ptr<Zq::NativeWindows> windows = Zq::NativeWindows::createXcb();
    Foreign app;
    xcb_map_window(app.c, app.window);
    app.wmState(1);
    app.sync();
    const uint32_t moved[] = {200, 120};
    xcb_configure_window(app.c, app.window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, moved);
    app.sync();
    EXPECT_EQ(windows->state(app.window).outerGeometry, QRect(200, 120, 304, 204));

    // Framed: the frame at (100, 50), the window 5 and 20 pixels into it.
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(app.c)).data;
    const xcb_window_t frame = xcb_generate_id(app.c);
    xcb_create_window(app.c, XCB_COPY_FROM_PARENT, frame, screen->root, 100, 50, 400, 300, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(app.c, frame);
    xcb_reparent_window(app.c, app.window, frame, 5, 20);
    xcb_map_window(app.c, app.window);
    app.sync();
    EXPECT_EQ(windows->state(app.window).outerGeometry, QRect(105, 70, 304, 204));
    xcb_destroy_window(app.c, frame);
    app.sync();
    EXPECT_FALSE(windows->state(app.window).exists);
}

} // namespace

/*
 * Checks the window source against a private Xvfb server, where Desktop plays both the window
 * manager and the programs that own the windows. Desktop writes properties, pictures and the
 * stacking list over its own connection, and a sync or publish makes the server carry them out
 * before the source, connected separately, is asked. The tests then compare what the source lists,
 * pictures and raises with what Desktop made. They share one display, save the last test, so each
 * Desktop destroys its windows and removes the client list when it goes.
 */
#include "platform/system/RXcbWindowSource.h"

#include "testsupport/PrivateXvfb.h"

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A display of the test's own, so that the client list it writes on the root
// meets no other program's windows: Xvfb with Composite, no window manager,
// kept alive between tests (-noreset) as every test closes its connections.
testsupport::PrivateXvfb &display()
{
    // Built on the first call, which SetUp makes, so the test that works without a display does
    // not start it.
    static testsupport::PrivateXvfb d(
        "800x600x24", {"-noreset", "+extension", "Composite", "+extension", "RANDR"});
    return d;
}

// Plays the window manager and the other programs: makes windows over its
// own connection, each painted by the server in its own colour, and keeps
// the EWMH client list on the root.
class Desktop
{
public:
    Desktop()
    {
        c = xcb_connect(display().name().c_str(), nullptr);
        screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        root = screen->root;
        // Fixes the desktop in view as 0, so that a window whose _NET_WM_DESKTOP is 1 counts as
        // being elsewhere.
        setCardinal(root, "_NET_CURRENT_DESKTOP", 0);
    }
    ~Desktop()
    {
        // A test may have destroyed some of these itself; the server then answers with an error
        // event that nothing here reads, and the rest still go.
        for (xcb_window_t w : made)
            xcb_destroy_window(c, w);
        // The root's properties outlive this connection, and with -noreset the server keeps them,
        // so a list left behind would reach the next test.
        xcb_delete_property(c, root, atom("_NET_CLIENT_LIST_STACKING"));
        sync();
        xcb_disconnect(c);
    }
    xcb_atom_t atom(const char *name)
    {
        // The 0 has the server create a name it does not know yet. Each call waits for its reply,
        // which means the server has by then also handled the requests sent before it.
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        std::free(r);
        return a;
    }
    // Leaves the window unmapped and on top of its siblings; colour becomes the background the
    // server paints once it is mapped. overrideRedirect counts only for a depth other than 32.
    xcb_window_t make(int x, int y, int w, int h, uint32_t colour, uint8_t depth = 0,
                      xcb_visualid_t visual = XCB_COPY_FROM_PARENT, bool overrideRedirect = false)
    {
        const xcb_window_t id = xcb_generate_id(c);
        if (depth == 32) {
            // A window whose depth differs from its parent's needs a colormap of its own visual
            // and a border pixel of its own; left to copy the parent's, the request fails with a
            // match error.
            const xcb_colormap_t map = xcb_generate_id(c);
            xcb_create_colormap(c, XCB_COLORMAP_ALLOC_NONE, map, root, visual);
            const uint32_t values[] = {colour, 0, map};
            xcb_create_window(c, 32, id, root, int16_t(x), int16_t(y), uint16_t(w), uint16_t(h), 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, visual,
                              XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_COLORMAP, values);
        } else {
            // xcb reads the values in the order of the mask bits, lowest first: background pixel,
            // then override-redirect.
            const uint32_t values[] = {colour, overrideRedirect ? 1u : 0u};
            xcb_create_window(c, XCB_COPY_FROM_PARENT, id, root, int16_t(x), int16_t(y),
                              uint16_t(w), uint16_t(h), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                              XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT,
                              values);
        }
        made.push_back(id);
        // Counted after the push, so the first window gets 7001 and the second 7002; a test may
        // write another value over it.
        setCardinal(id, "_NET_WM_PID", 7000 + uint32_t(made.size()));
        return id;
    }
    void setUtf8(xcb_window_t w, const char *property, const std::string &text)
    {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(property), atom("UTF8_STRING"), 8,
                            uint32_t(text.size()), text.data());
    }
    // Takes a ready atom, for the predefined WM_NAME and WM_CLASS, and the length from the string,
    // so that zero bytes inside it are kept.
    void setString(xcb_window_t w, xcb_atom_t property, const std::string &text)
    {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, XCB_ATOM_STRING, 8,
                            uint32_t(text.size()), text.data());
    }
    void setCardinal(xcb_window_t w, const char *property, uint32_t value)
    {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(property), XCB_ATOM_CARDINAL, 32, 1,
                            &value);
    }
    void setAtoms(xcb_window_t w, const char *property, const std::vector<std::string> &names)
    {
        std::vector<xcb_atom_t> atoms;
        for (const std::string &n : names)
            atoms.push_back(atom(n.c_str()));
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(property), XCB_ATOM_ATOM, 32,
                            uint32_t(atoms.size()), atoms.data());
    }
    void setWmState(xcb_window_t w, uint32_t state)
    {
        // The ICCCM pair of state and icon window: 1 is normal, 3 iconic, and the 0 means there is
        // no icon window.
        const uint32_t values[] = {state, 0};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("WM_STATE"), atom("WM_STATE"), 32, 2,
                            values);
    }
    void setTransientFor(xcb_window_t w, xcb_window_t owner)
    {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                            32, 1, &owner);
    }
    void show(xcb_window_t w)
    {
        setWmState(w, 1);
        xcb_map_window(c, w);
    }
    // The client list as a manager keeps it, bottom first.
    void publish()
    {
        // Windows are created on top, so the order of creation is the stacking order until
        // something is raised. The id of a destroyed window stays in made and is published as
        // well.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, atom("_NET_CLIENT_LIST_STACKING"),
                            XCB_ATOM_WINDOW, 32, uint32_t(made.size()), made.data());
        sync();
    }
    // A reply comes only after the server has handled the earlier requests of this connection, and
    // asking for one also flushes them. Another connection, such as the source's, sees the changes
    // for certain only after this.
    void sync() { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }
    // Draws black columns one pixel wide, every second column, over the
    // window's white: fine detail no thumbnail can show.
    void stripes(xcb_window_t w, int width, int height)
    {
        // The window must be on screen by now, since drawing into an unmapped one is lost.
        const xcb_gcontext_t gc = xcb_generate_id(c);
        const uint32_t white[] = {0x00ffffff};
        xcb_create_gc(c, gc, w, XCB_GC_FOREGROUND, white);
        const xcb_rectangle_t all = {0, 0, uint16_t(width), uint16_t(height)};
        xcb_poly_fill_rectangle(c, w, gc, 1, &all);
        const uint32_t black[] = {0};
        xcb_change_gc(c, gc, XCB_GC_FOREGROUND, black);
        std::vector<xcb_rectangle_t> columns;
        // For a width of 400 this gives 200 columns, at x 0, 2 and so on up to 398; the odd
        // columns stay white.
        for (int x = 0; x < width; x += 2)
            columns.push_back({int16_t(x), 0, 1, uint16_t(height)});
        xcb_poly_fill_rectangle(c, w, gc, uint32_t(columns.size()), columns.data());
        xcb_free_gc(c, gc);
        sync();
    }
    // Takes the first visual of depth 32, or 0 when the server offers none; a caller must check
    // before making a window with it.
    xcb_visualid_t argbVisual()
    {
        for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen); d.rem;
             xcb_depth_next(&d))
            if (d.data->depth == 32) {
                xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data);
                if (v.rem)
                    return v.data->visual_id;
            }
        return 0;
    }
    std::vector<xcb_window_t> stacking()
    {
        std::vector<xcb_window_t> children;
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
        if (tree) {
            // The ids lie inside the reply and run from the bottom window to the topmost, so they
            // are copied before the free, and back() of the result is the top.
            const xcb_window_t *ids = xcb_query_tree_children(tree);
            children.assign(ids, ids + xcb_query_tree_children_length(tree));
            std::free(tree);
        }
        return children;
    }
    QRect geometry(xcb_window_t w)
    {
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
        QRect r;
        if (g)
            r = QRect(g->x, g->y, g->width, g->height);
        std::free(g);
        return r;
    }
    uint8_t mapState(xcb_window_t w)
    {
        xcb_get_window_attributes_reply_t *a =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
        // 0xff is none of the three X map states, so a failed query matches none of them in a
        // comparison.
        const uint8_t state = a ? a->map_state : 0xff;
        std::free(a);
        return state;
    }

    xcb_connection_t *c = nullptr;
    xcb_screen_t *screen = nullptr;
    xcb_window_t root = 0;
    std::vector<xcb_window_t> made;
};

class XcbWindowSource : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_FALSE(display().name().empty()) << "Xvfb did not start"; }
    // The pointer goes into the caller's list and is good only as long as that list; null means
    // the window is not listed.
    const Zq::RWindowEntry *find(const std::vector<Zq::RWindowEntry> &list, xcb_window_t w)
    {
        for (const Zq::RWindowEntry &e : list)
            if (e.id == w)
                return &e;
        return nullptr;
    }
};

QRgb centre(const QImage &image)
{
    return image.pixel(image.width() / 2, image.height() / 2);
}

TEST_F(XcbWindowSource, ListsOnlyWhatAParticipantMayShare)
{
    Desktop desk;
    struct Case
    {
        const char *what;
        std::function<void(Desktop &, xcb_window_t)> setUp;
        bool listed;
        QString title;
    };
    // Captured by reference in the table, which is built before the window exists; it has its id
    // by the time a setUp runs.
    xcb_window_t owner = 0;
    const std::vector<Case> cases = {
        {"normal window", [](Desktop &, xcb_window_t) {}, true, "window"},
        {"desktop",
         [](Desktop &d, xcb_window_t w) {
             d.setAtoms(w, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_DESKTOP"});
         },
         false, ""},
        {"dock",
         [](Desktop &d, xcb_window_t w) {
             d.setAtoms(w, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_DOCK"});
         },
         false, ""},
        {"utility",
         [](Desktop &d, xcb_window_t w) {
             d.setAtoms(w, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_UTILITY"});
         },
         false, ""},
        {"dialog",
         [](Desktop &d, xcb_window_t w) {
             d.setAtoms(w, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_DIALOG"});
         },
         true, "window"},
        {"skip task bar",
         [](Desktop &d, xcb_window_t w) {
             d.setAtoms(w, "_NET_WM_STATE", {"_NET_WM_STATE_SKIP_TASKBAR"});
         },
         false, ""},
        {"transient of a shown window",
         [&owner](Desktop &d, xcb_window_t w) { d.setTransientFor(w, owner); }, false, ""},
        {"transient of a gone window",
         [](Desktop &d, xcb_window_t w) { d.setTransientFor(w, 0x7fffff0); }, true, "window"},
        {"other desktop",
         [](Desktop &d, xcb_window_t w) { d.setCardinal(w, "_NET_WM_DESKTOP", 1); }, false, ""},
        {"every desktop",
         [](Desktop &d, xcb_window_t w) { d.setCardinal(w, "_NET_WM_DESKTOP", 0xFFFFFFFFu); }, true,
         "window"},
        {"own process",
         [](Desktop &d, xcb_window_t w) { d.setCardinal(w, "_NET_WM_PID", uint32_t(getpid())); },
         true, "window"},
        {"no title", [](Desktop &d, xcb_window_t w) { d.setUtf8(w, "_NET_WM_NAME", ""); }, false,
         ""},
        {"UTF-8 title",
         [](Desktop &d, xcb_window_t w) { d.setUtf8(w, "_NET_WM_NAME", "会议纪要 – 草稿"); }, true,
         QString::fromUtf8("会议纪要 – 草稿")},
        {"WM_NAME only",
         [](Desktop &d, xcb_window_t w) {
             // The loop below gives each window a _NET_WM_NAME first, so it has to go before
             // WM_NAME can count.
             xcb_delete_property(d.c, w, d.atom("_NET_WM_NAME"));
             // 0xe9 is é in Latin-1, the encoding of the STRING type; read as UTF-8 it would not
             // give the expected title.
             d.setString(w, XCB_ATOM_WM_NAME, "xterm caf\xe9");
         },
         true, QString::fromUtf8("xterm café")},
        {"withdrawn", [](Desktop &d, xcb_window_t w) { xcb_unmap_window(d.c, w); }, false, ""},
    };
    // Made first, so it is at the bottom of the stack, which the last check relies on. It is shown
    // with a title, so that being its transient is what leaves the other window out.
    owner = desk.make(0, 0, 60, 60, 0x808080);
    desk.setUtf8(owner, "_NET_WM_NAME", "owner");
    desk.show(owner);
    std::vector<xcb_window_t> windows;
    for (const Case &k : cases) {
        const xcb_window_t w = desk.make(10, 10, 40, 30, 0x336699);
        desk.setUtf8(w, "_NET_WM_NAME", "window");
        // The length is given because the text holds zero bytes: inst and its zero are 5, Klass
        // and its zero 6, together 11. The class is the second part.
        desk.setString(w, XCB_ATOM_WM_CLASS, std::string("inst\0Klass\0", 11));
        desk.show(w);
        // Runs after the common set-up so that it can undo part of it: the withdrawn window is
        // unmapped while its WM_STATE still says 1, and must drop out all the same.
        k.setUp(desk, w);
        windows.push_back(w);
    }
    // Mapped, titled and in the client list like the others, but without WM_STATE and out of a
    // manager's hands, as menus are.
    const xcb_window_t popup = desk.make(0, 0, 20, 20, 0xffffff, 0, XCB_COPY_FROM_PARENT, true);
    desk.setUtf8(popup, "_NET_WM_NAME", "menu");
    xcb_map_window(desk.c, popup);
    desk.publish();

    Zq::RXcbWindowSource source(QByteArray::fromStdString(display().name()));
    ASSERT_TRUE(source.supported());
    const std::vector<Zq::RWindowEntry> list = source.list();
    for (size_t i = 0; i < cases.size(); ++i) {
        const Zq::RWindowEntry *e = find(list, windows[i]);
        EXPECT_EQ(e != nullptr, cases[i].listed) << cases[i].what;
        if (e) {
            EXPECT_EQ(e->title, cases[i].title) << cases[i].what;
            EXPECT_EQ(e->appClass, QString("Klass")) << cases[i].what;
            EXPECT_FALSE(e->minimized) << cases[i].what;
        }
    }
    EXPECT_EQ(find(list, popup), nullptr) << "override-redirect";
    // Index 10 is the own process row, counted from 0; a row added above it moves the index.
    ASSERT_NE(find(list, windows[10]), nullptr);
    EXPECT_EQ(find(list, windows[10])->pid, qint64(getpid()));
    // Bottom of the stack first, as the manager reports it.
    ASSERT_NE(find(list, owner), nullptr);
    EXPECT_EQ(list.front().id, owner);
}

TEST_F(XcbWindowSource, ThumbnailsReadTheWindowsOwnPicture)
{
    Desktop desk;
    const xcb_window_t covered = desk.make(100, 100, 300, 200, 0x00ff0000);
    desk.setUtf8(covered, "_NET_WM_NAME", "covered");
    desk.show(covered);
    // Spans (50, 50) to (550, 450) and so holds all of the red window, which ends at (400, 300).
    const xcb_window_t cover = desk.make(50, 50, 500, 400, 0x0000ff00);
    desk.setUtf8(cover, "_NET_WM_NAME", "cover");
    desk.show(cover);
    const xcb_visualid_t argb = desk.argbVisual();
    ASSERT_NE(argb, 0u) << "no 32-bit visual";
    // Starts at x 600, clear of the cover. Its colour carries alpha 0xff, full opacity, so the
    // blue is not dimmed.
    const xcb_window_t translucent = desk.make(600, 10, 120, 90, 0xff0000ff, 32, argb);
    desk.setUtf8(translucent, "_NET_WM_NAME", "argb");
    desk.show(translucent);
    desk.publish();

    Zq::RXcbWindowSource source(QByteArray::fromStdString(display().name()));
    const QImage a = source.thumbnail(covered, QSize(166, 138));
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(a.size(), QSize(166, 138));
    // Covered whole by the green window, yet its own red is read.
    EXPECT_EQ(qRed(centre(a)), 255);
    EXPECT_EQ(qGreen(centre(a)), 0);
    const QImage b = source.thumbnail(translucent, QSize(40, 30));
    ASSERT_FALSE(b.isNull());
    EXPECT_EQ(b.size(), QSize(40, 30));
    EXPECT_EQ(qBlue(centre(b)), 255);
    EXPECT_EQ(qRed(centre(b)), 0);
    EXPECT_TRUE(source.thumbnail(covered, QSize()).isNull());
    // The covering window is left on top: nothing was restacked.
    EXPECT_EQ(desk.stacking().back(), translucent);
}

// A thumbnail averages what it shrinks: columns of one pixel, black and
// white in turn, read as grey all over, whether the window is read as the
// screen shows it (nothing covers it) or from its own pixmap (a corner of it
// covered, where it reads as the window, not as its cover); a thumbnail that
// only picked pixels would show black and white bars.
TEST_F(XcbWindowSource, ThumbnailsAverageWhatTheyShrink)
{
    Desktop desk;
    const xcb_window_t open = desk.make(10, 10, 400, 300, 0x00ffffff);
    desk.setUtf8(open, "_NET_WM_NAME", "open");
    desk.show(open);
    const xcb_window_t cornered = desk.make(420, 10, 360, 280, 0x00ffffff);
    desk.setUtf8(cornered, "_NET_WM_NAME", "cornered");
    desk.show(cornered);
    desk.publish();
    desk.stripes(open, 400, 300);
    desk.stripes(cornered, 360, 280);
    // Over the corner of the second, from (280, 200) of it on.
    const xcb_window_t corner = desk.make(700, 210, 100, 100, 0x000000ff);
    desk.setUtf8(corner, "_NET_WM_NAME", "corner");
    desk.show(corner);
    desk.publish();

    Zq::RXcbWindowSource source(QByteArray::fromStdString(display().name()));
    for (const xcb_window_t w : {open, cornered}) {
        SCOPED_TRACE(w == open ? "nothing covers it" : "a corner covered");
        // The cornered window's 360x280 shrinks by 4 each way, so the cover's corner at (280, 200)
        // falls on (70, 50); the loop leaves out pixels from (68, 48) on, two earlier, where the
        // edge may still blend.
        const QImage t = source.thumbnail(w, QSize(90, 70));
        ASSERT_FALSE(t.isNull());
        ASSERT_EQ(t.size(), QSize(90, 70));
        int far = 0, blue = 0;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) {
                const QRgb p = t.pixel(x, y);
                // Counted before the skip below, so the covered corner is tested for the cover's
                // blue too. Pure blue gives 255 - 0, grey gives 0.
                blue += qBlue(p) - qRed(p) > 40 ? 1 : 0;
                // The covered corner, drawn over by the cover, keeps none of
                // the columns; the rest of the window does.
                if (w == cornered && x >= 68 && y >= 48)
                    continue;
                // A mean of equal parts 0 and 255 is about 128, while a picked pixel would be 0 or
                // 255 and so at least 127 away.
                far += std::abs(qGray(p) - 128) > 40 ? 1 : 0;
            }
        EXPECT_EQ(far, 0) << "pixels far from grey";
        EXPECT_EQ(blue, 0) << "pixels of the cover";
    }
}

// An uncovered window's thumbnail is kept while nothing is drawn in it; each
// change below is read in the next thumbnail, however it came.
TEST_F(XcbWindowSource, AThumbnailIsReadAgainOnceTheWindowChanges)
{
    struct Case
    {
        const char *what;
        std::function<void(Desktop &, xcb_window_t)> change;
    };
    const auto fill = [](Desktop &d, xcb_drawable_t w, uint32_t colour, int width, int height) {
        const xcb_gcontext_t gc = xcb_generate_id(d.c);
        xcb_create_gc(d.c, gc, w, XCB_GC_FOREGROUND, &colour);
        const xcb_rectangle_t all = {0, 0, uint16_t(width), uint16_t(height)};
        xcb_poly_fill_rectangle(d.c, w, gc, 1, &all);
        xcb_free_gc(d.c, gc);
    };
    const std::vector<Case> cases = {
        {"drawn in", [&](Desktop &d, xcb_window_t w) { fill(d, w, 0x0000ff00, 300, 200); }},
        {"drawn in a window inside it",
         [&](Desktop &d, xcb_window_t w) {
             // Covers the whole of w and paints itself red, so the green that follows is drawn in
             // the inner window alone. It is not in made and ends with its parent.
             const xcb_window_t inner = xcb_generate_id(d.c);
             const uint32_t red[] = {0x00ff0000};
             xcb_create_window(d.c, XCB_COPY_FROM_PARENT, inner, w, 0, 0, 300, 200, 0,
                               XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                               XCB_CW_BACK_PIXEL, red);
             xcb_map_window(d.c, inner);
             d.sync();
             fill(d, inner, 0x0000ff00, 300, 200);
         }},
        {"its background cleared to another colour",
         [](Desktop &d, xcb_window_t w) {
             const uint32_t green[] = {0x0000ff00};
             xcb_change_window_attributes(d.c, w, XCB_CW_BACK_PIXEL, green);
             // Changing the background pixel paints nothing by itself; the clear does. Zero width
             // and height reach to the window's far edges, so the whole 300x200 turns green.
             xcb_clear_area(d.c, 0, w, 0, 0, 0, 0);
         }},
        {"resized",
         [&](Desktop &d, xcb_window_t w) {
             const uint32_t size[] = {320, 210};
             xcb_configure_window(d.c, w, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
             d.sync();
             fill(d, w, 0x0000ff00, 320, 210);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Desktop desk;
        const xcb_window_t w = desk.make(100, 100, 300, 200, 0x00ff0000);
        desk.setUtf8(w, "_NET_WM_NAME", "changing");
        desk.show(w);
        desk.publish();
        Zq::RXcbWindowSource source(QByteArray::fromStdString(display().name()));
        const QImage before = source.thumbnail(w, QSize(90, 60));
        ASSERT_FALSE(before.isNull());
        EXPECT_EQ(qRed(centre(before)), 255);
        // Unchanged: the same picture again.
        EXPECT_EQ(source.thumbnail(w, QSize(90, 60)), before);
        c.change(desk, w);
        desk.sync();
        const QImage after = source.thumbnail(w, QSize(90, 60));
        ASSERT_FALSE(after.isNull());
        EXPECT_EQ(qGreen(centre(after)), 255);
        EXPECT_EQ(qRed(centre(after)), 0);
        // Another size is its own thumbnail.
        EXPECT_EQ(source.thumbnail(w, QSize(30, 20)).size(), QSize(30, 20));
    }
}

// A window drawn in only in part has that part read and shrunk into the
// thumbnail kept for it: the result is the thumbnail a whole read gives (to
// one step of a channel), for spots off the blocks' grid, at the edges, many
// at once, in a window inside it, over more than half of it and in a window
// whose sides the server cannot halve evenly; drawn in twice, the second
// drawing is read too.
TEST_F(XcbWindowSource, AWindowDrawnInPartlyHasTheThumbnailOfAWholeRead)
{
    using Fill = std::vector<xcb_rectangle_t>;
    struct Case
    {
        const char *what;
        int width, height;
        std::function<void(Desktop &, xcb_window_t, uint32_t)> draw;
    };
    // One request a rectangle: the server reports the drawing of one
    // request as the one rectangle that holds it.
    const auto fill = [](Desktop &d, xcb_drawable_t w, uint32_t colour, const Fill &spots) {
        const xcb_gcontext_t gc = xcb_generate_id(d.c);
        xcb_create_gc(d.c, gc, w, XCB_GC_FOREGROUND, &colour);
        for (const xcb_rectangle_t &spot : spots)
            xcb_poly_fill_rectangle(d.c, w, gc, 1, &spot);
        xcb_free_gc(d.c, gc);
    };
    const std::vector<Case> cases = {
        {"a spot off the blocks' grid", 400, 300,
         [&](Desktop &d, xcb_window_t w, uint32_t c) {
             // The sides lie at x 37 and 87, neither a multiple of two, so both cut through a
             // block when pixels are averaged in twos from the window's edge.
             fill(d, w, c, {{37, 23, 50, 31}});
         }},
        {"two spots far apart", 400, 300,
         [&](Desktop &d, xcb_window_t w, uint32_t c) {
             fill(d, w, c, {{5, 7, 21, 13}, {301, 211, 43, 29}});
         }},
        {"the bottom right corner", 400, 300,
         [&](Desktop &d, xcb_window_t w, uint32_t c) {
             // 371 + 29 is 400 and 273 + 27 is 300, so the spot ends exactly on the window's far
             // edges.
             fill(d, w, c, {{371, 273, 29, 27}});
         }},
        {"forty small spots, more than are followed apart", 400, 300,
         [&](Desktop &d, xcb_window_t w, uint32_t c) {
             Fill spots;
             // Eight to a row, five rows: spot 9 lies at (12, 16). Each is 3x5 with 6 pixels to
             // the next one either way, so no two touch.
             for (int i = 0; i < 40; ++i)
                 spots.push_back({int16_t(3 + 9 * (i % 8)), int16_t(5 + 11 * (i / 8)), 3, 5});
             fill(d, w, c, spots);
         }},
        {"a window inside it", 400, 300,
         [&](Desktop &d, xcb_window_t w, uint32_t c) {
             // The background is the drawing here. The second round makes another such window on
             // top of the first, so its colour is the one seen.
             const xcb_window_t inner = xcb_generate_id(d.c);
             xcb_create_window(d.c, XCB_COPY_FROM_PARENT, inner, w, 201, 151, 61, 41, 0,
                               XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                               XCB_CW_BACK_PIXEL, &c);
             xcb_map_window(d.c, inner);
         }},
        {"more than half of it", 400, 300,
         [&](Desktop &d, xcb_window_t w, uint32_t c) {
             fill(d, w, c, {{0, 0, 400, 200}});
         }},
        {"sides the server cannot halve evenly", 401, 301,
         [&](Desktop &d, xcb_window_t w, uint32_t c) {
             fill(d, w, c, {{37, 23, 50, 31}});
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Desktop desk;
        const xcb_window_t w = desk.make(20, 20, c.width, c.height, 0x00ffffff);
        desk.setUtf8(w, "_NET_WM_NAME", "drawn in");
        desk.show(w);
        desk.publish();
        desk.stripes(w, c.width, c.height);
        // A band of colour, so that every channel has something to average.
        fill(desk, w, 0x00c08040, {{0, 100, uint16_t(c.width), 60}});
        desk.sync();
        Zq::RXcbWindowSource source(QByteArray::fromStdString(display().name()));
        // Has to come before the drawing: it is the picture into which the parts read later are
        // worked.
        QImage last = source.thumbnail(w, QSize(90, 70));
        ASSERT_EQ(last.size(), QSize(90, 70));
        for (const uint32_t colour : {0x00ff0000u, 0x000000ffu}) {
            c.draw(desk, w, colour);
            desk.sync();
            const QImage drawn = source.thumbnail(w, QSize(90, 70));
            ASSERT_EQ(drawn.size(), QSize(90, 70));
            EXPECT_NE(drawn, last) << "the drawing is not in the thumbnail";
            // A source made for this line has nothing kept and must read the window whole, which
            // gives the picture to measure against.
            const QImage whole = Zq::RXcbWindowSource(QByteArray::fromStdString(display().name()))
                                     .thumbnail(w, QSize(90, 70));
            ASSERT_EQ(whole.size(), QSize(90, 70));
            int apart = 0;
            for (int y = 0; y < 70; ++y)
                for (int x = 0; x < 90; ++x) {
                    const QRgb a = drawn.pixel(x, y), b = whole.pixel(x, y);
                    // The channel that differs most decides: 128 against 127 still counts as
                    // alike, 128 against 126 does not.
                    apart += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                       std::abs(qBlue(a) - qBlue(b))}) > 1
                                 ? 1
                                 : 0;
                }
            EXPECT_EQ(apart, 0) << "pixels unlike the whole read's, drawn in "
                                << (colour == 0x00ff0000u ? "red" : "blue");
            last = drawn;
        }
    }
}

TEST_F(XcbWindowSource, AWindowEndedAsItsDrawnPartIsReadHasNoThumbnail)
{
    // The window's end is reported among the drawing read just before its
    // drawn part, and takes what was kept for it with it: nothing of that
    // may be touched afterwards (the address checker sees it).
    Desktop desk;
    const xcb_window_t w = desk.make(20, 20, 400, 300, 0x00ffffff);
    desk.setUtf8(w, "_NET_WM_NAME", "ends");
    desk.show(w);
    desk.publish();
    desk.stripes(w, 400, 300);
    desk.sync();
    Zq::RXcbWindowSource source(QByteArray::fromStdString(display().name()));
    // Without a first thumbnail nothing is kept, and the next call would have no part to read.
    ASSERT_EQ(source.thumbnail(w, QSize(90, 70)).size(), QSize(90, 70));
    const uint32_t red = 0x00ff0000u;
    const xcb_gcontext_t gc = xcb_generate_id(desk.c);
    xcb_create_gc(desk.c, gc, w, XCB_GC_FOREGROUND, &red);
    // 50x31 is 1550 of 120000 pixels, little enough to be read as a part.
    const xcb_rectangle_t spot{37, 23, 50, 31};
    xcb_poly_fill_rectangle(desk.c, w, gc, 1, &spot);
    xcb_free_gc(desk.c, gc);
    desk.sync();
    int ended = 0;
    source.setBeforePartRead([&](quint64 window) {
        // The count goes up only for w and is 0 at the first such call, which goes on to destroy
        // the window; a later call would stop here but still be counted, and fail the check for 1.
        if (window != w || ended++)
            return;
        xcb_destroy_window(desk.c, w);
        // Waits until the window is gone, so that the read which follows the hook meets its end
        // for certain.
        desk.sync();
    });
    EXPECT_TRUE(source.thumbnail(w, QSize(90, 70)).isNull());
    EXPECT_EQ(ended, 1) << "the drawn part was not read on its own";
    EXPECT_FALSE(source.isAlive(w));
}

TEST_F(XcbWindowSource, AMinimisedWindowIsListedWithNoPictureAndNotMoved)
{
    Desktop desk;
    const xcb_window_t w = desk.make(120, 80, 200, 100, 0x00ffff00);
    desk.setUtf8(w, "_NET_WM_NAME", "minimised");
    // State 3 with no map request: an iconified window as a manager leaves it.
    desk.setWmState(w, 3);
    desk.publish();
    const QRect before = desk.geometry(w);

    Zq::RXcbWindowSource source(QByteArray::fromStdString(display().name()));
    const std::vector<Zq::RWindowEntry> list = source.list();
    const Zq::RWindowEntry *e = find(list, w);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->minimized);
    EXPECT_TRUE(source.isMinimized(w));
    EXPECT_TRUE(source.thumbnail(w, QSize(166, 138)).isNull());
    // Asking for the picture must not have mapped, moved or resized the window to get at its
    // pixels.
    EXPECT_EQ(desk.geometry(w), before);
    EXPECT_EQ(desk.mapState(w), XCB_MAP_STATE_UNMAPPED);
}

TEST_F(XcbWindowSource, IconNearestSixteenPixels)
{
    Desktop desk;
    const xcb_window_t w = desk.make(0, 0, 50, 50, 0);
    desk.setUtf8(w, "_NET_WM_NAME", "icons");
    // Each icon is its width, its height and then width times height ARGB values. The larger one
    // comes first, so taking the first entry would give blue instead of green.
    std::vector<uint32_t> icons = {32, 32};
    icons.insert(icons.end(), 32 * 32, 0xff0000ffu);
    icons.push_back(16);
    icons.push_back(16);
    icons.insert(icons.end(), 16 * 16, 0xff00ff00u);
    xcb_change_property(desk.c, XCB_PROP_MODE_REPLACE, w, desk.atom("_NET_WM_ICON"),
                        XCB_ATOM_CARDINAL, 32, uint32_t(icons.size()), icons.data());
    const xcb_window_t none = desk.make(0, 0, 50, 50, 0);
    // An entry that claims more values than it holds is not read past.
    const uint32_t broken[] = {64, 64, 1, 2, 3};
    xcb_change_property(desk.c, XCB_PROP_MODE_REPLACE, none, desk.atom("_NET_WM_ICON"),
                        XCB_ATOM_CARDINAL, 32, 5, broken);
    desk.sync();

    Zq::RXcbWindowSource source(QByteArray::fromStdString(display().name()));
    const QImage icon = source.icon(w);
    ASSERT_EQ(icon.size(), QSize(16, 16));
    EXPECT_EQ(icon.pixel(8, 8), 0xff00ff00u);
    EXPECT_TRUE(source.icon(none).isNull());
}

TEST_F(XcbWindowSource, AWindowGoneMidWayFailsCleanly)
{
    Desktop desk;
    const xcb_window_t w = desk.make(0, 0, 80, 60, 0x00ff00ff);
    desk.setUtf8(w, "_NET_WM_NAME", "short-lived");
    desk.show(w);
    desk.publish();

    Zq::RXcbWindowSource source(QByteArray::fromStdString(display().name()));
    // The list is a temporary here, so the pointer is only compared with null and not kept.
    ASSERT_NE(find(source.list(), w), nullptr);
    xcb_destroy_window(desk.c, w);
    desk.sync();
    // The client list still names it (the manager has not caught up).
    EXPECT_FALSE(source.isAlive(w));
    EXPECT_TRUE(source.thumbnail(w, QSize(10, 10)).isNull());
    EXPECT_TRUE(source.icon(w).isNull());
    EXPECT_FALSE(source.isMinimized(w));
    EXPECT_FALSE(source.bringToFront(w));
    Zq::RWindowEntry entry;
    EXPECT_FALSE(source.describe(w, entry));
    EXPECT_EQ(find(source.list(), w), nullptr);
    EXPECT_FALSE(source.isAlive(0));
    // Wider than the 32 bits of an X id, and its low 32 bits are 0: no window either way.
    EXPECT_FALSE(source.isAlive(quint64(1) << 40));
}

TEST_F(XcbWindowSource, AReusedIdDescribesTheNewWindow)
{
    Desktop desk;
    const xcb_window_t w = desk.make(0, 0, 80, 60, 0);
    desk.setUtf8(w, "_NET_WM_NAME", "first");
    desk.setString(w, XCB_ATOM_WM_CLASS, std::string("a\0First\0", 8));
    desk.show(w);
    desk.sync();
    Zq::RXcbWindowSource source(QByteArray::fromStdString(display().name()));
    Zq::RWindowEntry before;
    ASSERT_TRUE(source.describe(w, before));
    // The id's second owner is played by writing new properties on the same window, so describe
    // must read them again and not answer from memory.
    desk.setString(w, XCB_ATOM_WM_CLASS, std::string("b\0Second\0", 9));
    desk.setCardinal(w, "_NET_WM_PID", 99);
    desk.sync();
    Zq::RWindowEntry after;
    ASSERT_TRUE(source.describe(w, after));
    EXPECT_EQ(before.appClass, QString("First"));
    EXPECT_EQ(after.appClass, QString("Second"));
    EXPECT_EQ(after.pid, 99);
}

TEST_F(XcbWindowSource, BringToFrontWithoutAManager)
{
    Desktop desk;
    const xcb_window_t below = desk.make(0, 0, 100, 100, 0x00ff0000);
    desk.setUtf8(below, "_NET_WM_NAME", "below");
    desk.show(below);
    const xcb_window_t above = desk.make(0, 0, 100, 100, 0x000000ff);
    desk.setUtf8(above, "_NET_WM_NAME", "above");
    desk.show(above);
    const xcb_window_t iconic = desk.make(0, 0, 100, 100, 0x0000ff00);
    desk.setUtf8(iconic, "_NET_WM_NAME", "iconic");
    desk.setWmState(iconic, 3);
    desk.sync();

    Zq::RXcbWindowSource source(QByteArray::fromStdString(display().name()));
    ASSERT_TRUE(source.bringToFront(below));
    // Asked over the other connection, so the raise must have reached the server before
    // bringToFront returns.
    EXPECT_EQ(desk.stacking().back(), below);
    ASSERT_TRUE(source.bringToFront(iconic));
    // It was never mapped, so being viewable shows that bringToFront mapped it as well as raising
    // it.
    EXPECT_EQ(desk.mapState(iconic), XCB_MAP_STATE_VIEWABLE);
    EXPECT_EQ(desk.stacking().back(), iconic);
}

TEST_F(XcbWindowSource, EachThreadHasItsOwnConnection)
{
    Desktop desk;
    const xcb_window_t w = desk.make(0, 0, 64, 48, 0x00ff0000);
    desk.setUtf8(w, "_NET_WM_NAME", "threads");
    desk.show(w);
    desk.publish();
    Zq::RXcbWindowSource source(QByteArray::fromStdString(display().name()));
    // Written by the worker alone and read only after the join, so it needs no lock.
    std::vector<Zq::RWindowEntry> listed;
    std::thread worker([&] {
        for (int i = 0; i < 20; ++i)
            listed = source.list();
    });
    int pictures = 0;
    for (int i = 0; i < 20; ++i)
        pictures += source.thumbnail(w, QSize(16, 12)).isNull() ? 0 : 1;
    worker.join();
    EXPECT_EQ(pictures, 20);
    EXPECT_NE(find(listed, w), nullptr);
}

// TEST and another suite name, because this case needs no server and gtest does not let TEST and
// TEST_F share a suite.
TEST(XcbWindowSourceNoDisplay, AnswersNothing)
{
    Zq::RXcbWindowSource source(":4095");
    EXPECT_FALSE(source.supported());
    EXPECT_TRUE(source.list().empty());
    EXPECT_TRUE(source.thumbnail(1, QSize(10, 10)).isNull());
    EXPECT_FALSE(source.bringToFront(1));
}

} // namespace

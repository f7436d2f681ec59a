/*
 * Drives Zq::RXcbWindowSystem against a live X display, with a second xcb connection acting as
 * both an application and a window manager. Changes made through that connection end in a round
 * trip, so the X server has handled them before the test looks. The first test asks for titles and
 * identity directly. The second collects callbacks in a vector while waitFor runs Qt's event loop;
 * its steps depend on their order, because it counts each expected event on top of the earlier
 * ones.
 */
#include "platform/system/RXcbWindowSystem.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Another program on the same display: it makes, names and hides a window
// and says which window is at the front, as a window manager would.
class OtherProgram
{
public:
    OtherProgram()
    {
        // A null display name makes xcb take the display from the DISPLAY environment variable.
        c = xcb_connect(nullptr, nullptr);
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        window = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 50, 40, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        // The number is made up; the identity test looks for its digits in the text it gets back.
        const uint32_t pid = 4242;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_PID"),
                            XCB_ATOM_CARDINAL, 32, 1, &pid);
        // WM_CLASS is two null-terminated strings, instance then class. sizeof counts the closing
        // null as well: 5 bytes for "deck" and 5 for "Deck", 10 in all.
        const char wmClass[] = "deck\0Deck";
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            sizeof wmClass, wmClass);
        xcb_map_window(c, window);
        rename("Memo - PowerPoint");
    }
    ~OtherProgram() { xcb_disconnect(c); }
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        // Without a reply the result is atom 0, which X uses for "none".
        const xcb_atom_t a = r ? r->atom : 0;
        std::free(r);
        return a;
    }
    void rename(const std::string &utf8)
    {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_NAME"),
                            atom("UTF8_STRING"), 8, uint32_t(utf8.size()), utf8.data());
        sync();
    }
    void bringToFront()
    {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, atom("_NET_ACTIVE_WINDOW"),
                            XCB_ATOM_WINDOW, 32, 1, &window);
        sync();
    }
    void hide()
    {
        xcb_unmap_window(c, window);
        sync();
    }
    // The server handles a connection's requests in order, so once this reply is in, the requests
    // sent before it have been processed. The focus itself is of no interest and is freed unread.
    void sync() { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }
    xcb_connection_t *c = nullptr;
    xcb_window_t root = 0;
    xcb_window_t window = 0;
};

struct Seen
{
    int event;
    quint64 window;
    bool operator==(const Seen &o) const { return event == o.event && window == o.window; }
};

// Runs the event loop until `seen` holds `n` events (or ten seconds passed).
void waitFor(const std::vector<Seen> &seen, size_t n)
{
    // Running out of time is not reported here, so callers check the size themselves afterwards.
    QDeadlineTimer deadline(10000);
    while (seen.size() < n && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
}

TEST(XcbWindowSystem, WindowsTitlesAndIdentity)
{
    OtherProgram other;
    Zq::RXcbWindowSystem windows;
    EXPECT_TRUE(windows.isWindow(other.window));
    EXPECT_FALSE(windows.isWindow(0));
    EXPECT_FALSE(windows.isWindow(0x7ffffff0));
    EXPECT_EQ(windows.windowTitle(other.window), QString("Memo - PowerPoint"));
    // A second, non-ASCII title shows that the title is read afresh and decoded as UTF-8.
    other.rename("演示 - PowerPoint");
    EXPECT_EQ(windows.windowTitle(other.window), QString::fromUtf8("演示 - PowerPoint"));
    const std::string identity = windows.windowIdentity(other.window);
    EXPECT_NE(identity.find("4242"), std::string::npos) << identity;
    EXPECT_NE(identity.find("Deck"), std::string::npos) << identity;
    EXPECT_EQ(windows.windowIdentity(0x7ffffff0), std::string());
}

TEST(XcbWindowSystem, FrontRenameAndHideArriveAsEvents)
{
    OtherProgram other;
    Zq::RXcbWindowSystem windows;
    std::vector<Seen> seen;
    // Other tests on the same display make their own windows: only this
    // program's window counts.
    ASSERT_TRUE(windows.subscribe([&seen, &other](int e, quint64 w) {
        if (w == other.window)
            seen.push_back({e, w});
    }));
    EXPECT_TRUE(windows.isSubscribed());
    other.bringToFront();
    waitFor(seen, 1);
    // This has to be an ASSERT: after a timeout the vector would be empty and seen[0] out of
    // bounds.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (Seen{Zq::RWindowSystem::eForeground, other.window}));

    // The front window is watched from then on.
    other.rename("PowerPoint 幻灯片放映 - Memo");
    waitFor(seen, 2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], (Seen{Zq::RWindowSystem::eNameChange, other.window}));
    other.hide();
    waitFor(seen, 3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2], (Seen{Zq::RWindowSystem::eHide, other.window}));

    windows.unsubscribe();
    EXPECT_FALSE(windows.isSubscribed());
    // Renaming and raising the window led to events earlier; after unsubscribe the count must stay
    // at 3.
    other.rename("Memo - PowerPoint");
    other.bringToFront();
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.size(), 3u);
}

} // namespace

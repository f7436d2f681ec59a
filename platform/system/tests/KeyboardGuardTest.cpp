#include "platform/system/KeyboardGuard.h"

#include "testsupport/PrivateXvfb.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Zq::KeyboardGuard;

// A server of the test's own without a window manager, so that no other
// client holds the keys the guard asks for (unless a test does so itself).
testsupport::PrivateXvfb &display()
{
    static testsupport::PrivateXvfb d("640x480x24", {"-noreset"});
    return d;
}

// The next event of `c`, waiting for it at most until the safety limit.
xcb_generic_event_t *nextEvent(xcb_connection_t *c)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        if (xcb_generic_event_t *e = xcb_poll_for_event(c))
            return e;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(c))
            return nullptr;
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&p, 1, static_cast<int>(left.count()));
    }
}

// Key codes of the server's default (US) map.
constexpr xcb_keycode_t kEscape = 9;
constexpr xcb_keycode_t kControlL = 37;
constexpr xcb_keycode_t kA = 38;
constexpr xcb_keycode_t kD = 40;
constexpr xcb_keycode_t kM = 58;
constexpr xcb_keycode_t kTab = 23;
constexpr xcb_keycode_t kAltL = 64;
constexpr xcb_keycode_t kNumLock = 77;
constexpr xcb_keycode_t kSuperL = 133;
constexpr xcb_keycode_t kSuperR = 134;

// A focused window of another program that records the keys it is given,
// and a keyboard that types through XTest.
class Desk
{
public:
    Desk()
    {
        observer = xcb_connect(display().name().c_str(), nullptr);
        typist = xcb_connect(display().name().c_str(), nullptr);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(observer)).data;
        root = screen->root;
        window = xcb_generate_id(observer);
        const std::uint32_t mask =
            XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_create_window(observer, XCB_COPY_FROM_PARENT, window, root, 0, 0, 200, 200, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK,
                          &mask);
        xcb_map_window(observer, window);
        xcb_flush(observer);
        while (xcb_generic_event_t *e = nextEvent(observer)) {
            const bool mapped = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(e);
            if (mapped)
                break;
        }
        xcb_set_input_focus(observer, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        std::free(xcb_get_input_focus_reply(observer, xcb_get_input_focus(observer), nullptr));
    }
    ~Desk()
    {
        xcb_disconnect(typist);
        xcb_disconnect(observer);
    }

    void key(xcb_keycode_t code, bool down)
    {
        xcb_test_fake_input(typist, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code, XCB_CURRENT_TIME,
                            root, 0, 0, 0);
    }
    // Holds the modifiers, taps the key, lets the modifiers go.
    void type(std::vector<xcb_keycode_t> held, xcb_keycode_t code)
    {
        for (xcb_keycode_t m : held)
            key(m, true);
        key(code, true);
        key(code, false);
        for (auto it = held.rbegin(); it != held.rend(); ++it)
            key(*it, false);
    }
    // The key presses the observer got up to the end marker, which is typed
    // last: the server hands events on in order, so all before it are in.
    std::vector<xcb_keycode_t> received()
    {
        type({}, kA);
        xcb_flush(typist);
        std::vector<xcb_keycode_t> keys;
        while (xcb_generic_event_t *e = nextEvent(observer)) {
            const int kind = e->response_type & 0x7f;
            const xcb_keycode_t code = reinterpret_cast<xcb_key_press_event_t *>(e)->detail;
            std::free(e);
            if (kind == XCB_KEY_RELEASE && code == kA)
                return keys;
            if (kind == XCB_KEY_PRESS && code != kA)
                keys.push_back(code);
        }
        ADD_FAILURE() << "the end marker never arrived";
        return keys;
    }

    xcb_connection_t *observer = nullptr;
    xcb_connection_t *typist = nullptr;
    xcb_window_t root = 0;
    xcb_window_t window = 0;
};

// Every guarded combination, and the keys of it that a focused window sees
// while it is guarded (only the plain modifiers Alt and Ctrl).
struct Combo
{
    const char *name;
    std::vector<xcb_keycode_t> held;
    xcb_keycode_t key;
    std::vector<xcb_keycode_t> seenWhileGuarded;
};

const std::vector<Combo> &combos()
{
    static const std::vector<Combo> list = {
        {"Super_L", {}, kSuperL, {}},
        {"Super_R", {}, kSuperR, {}},
        {"Super+M", {kSuperL}, kM, {}},
        {"Super+D", {kSuperR}, kD, {}},
        {"Alt+Tab", {kAltL}, kTab, {kAltL}},
        {"Escape", {}, kEscape, {}},
        {"Ctrl+Escape", {kControlL}, kEscape, {kControlL}},
        {"Alt+Escape", {kAltL}, kEscape, {kAltL}},
    };
    return list;
}

class KeyboardGuardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (display().name().empty())
            GTEST_SKIP() << "no Xvfb";
    }
};

TEST_F(KeyboardGuardTest, AFocusedWindowGetsNoneOfTheKeysWhileGuardedAndAllAfter)
{
    Desk desk;
    KeyboardGuard guard(QString::fromStdString(display().name()));
    ASSERT_TRUE(guard.engage());
    EXPECT_TRUE(guard.isEngaged());
    EXPECT_EQ(guard.guardedKeys().size(), static_cast<int>(combos().size()));
    EXPECT_TRUE(guard.refusedKeys().isEmpty());

    // With Num Lock off and on: the grabs cover the lock variants.
    for (bool numLock : {false, true}) {
        for (const Combo &c : combos()) {
            desk.type(c.held, c.key);
            EXPECT_EQ(desk.received(), c.seenWhileGuarded) << c.name << " num lock " << numLock;
        }
        desk.type({}, kNumLock);
        EXPECT_EQ(desk.received(), std::vector<xcb_keycode_t>{kNumLock});
    }
    // Tab, M and D alone pass.
    for (xcb_keycode_t plain : {kTab, kM, kD}) {
        desk.type({}, plain);
        EXPECT_EQ(desk.received(), std::vector<xcb_keycode_t>{plain});
    }

    guard.release();
    EXPECT_FALSE(guard.isEngaged());
    for (const Combo &c : combos()) {
        desk.type(c.held, c.key);
        std::vector<xcb_keycode_t> all = c.held;
        all.push_back(c.key);
        EXPECT_EQ(desk.received(), all) << c.name << " after release";
    }
}

TEST_F(KeyboardGuardTest, AKeyAnotherClientHoldsIsNotGuarded)
{
    Desk desk;
    // Another program (a window manager) holds Escape without modifiers.
    xcb_connection_t *other = xcb_connect(display().name().c_str(), nullptr);
    ASSERT_EQ(
        xcb_request_check(other, xcb_grab_key_checked(other, 0, desk.root, 0, kEscape,
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)),
        nullptr);
    {
        KeyboardGuard guard(QString::fromStdString(display().name()));
        ASSERT_TRUE(guard.engage());
        EXPECT_TRUE(guard.refusedKeys().contains("Escape"));
        EXPECT_FALSE(guard.guardedKeys().contains("Escape"));
        EXPECT_TRUE(guard.guardedKeys().contains("Alt+Tab"));
        // Engaging again changes nothing.
        EXPECT_TRUE(guard.engage());
        EXPECT_EQ(guard.guardedKeys().size(), static_cast<int>(combos().size()) - 1);
        desk.type({kAltL}, kTab);
        EXPECT_EQ(desk.received(), std::vector<xcb_keycode_t>{kAltL});
        // The guard goes without a release: its grabs go with it.
    }
    desk.type({kAltL}, kTab);
    EXPECT_EQ(desk.received(), (std::vector<xcb_keycode_t>{kAltL, kTab}));
    // The variants of Escape the other client did not hold were given back
    // too: with Num Lock on, Escape reaches the window.
    desk.type({}, kNumLock);
    desk.type({}, kEscape);
    EXPECT_EQ(desk.received(), (std::vector<xcb_keycode_t>{kNumLock, kEscape}));
    desk.type({}, kNumLock);
    EXPECT_EQ(desk.received(), std::vector<xcb_keycode_t>{kNumLock});
    xcb_disconnect(other);
}

TEST(KeyboardGuardWithoutDisplay, GuardsNothing)
{
    KeyboardGuard guard(QStringLiteral(":4077"));
    EXPECT_FALSE(guard.engage());
    EXPECT_FALSE(guard.isEngaged());
    guard.release();
    EXPECT_TRUE(guard.guardedKeys().isEmpty());
}

} // namespace

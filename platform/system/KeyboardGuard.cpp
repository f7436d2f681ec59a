/*
 * Places passive X11 grabs on the root window for a fixed table of key combinations and throws the
 * resulting events away. Engaging connects if needed, looks up key codes and modifier masks in the
 * server's current mapping, and tries each combination under four lock states; it counts as
 * guarded only when all its variants are granted. A socket notifier calls drain when the
 * connection has data. Releasing gives the grabs back but keeps the connection and notifier for
 * the next engagement.
 */
#include "platform/system/KeyboardGuard.h"

#include "platform/corelib/RLog.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace Zq {

namespace {

// Key symbols of the guarded keys (X11 keysymdef.h).
constexpr xcb_keysym_t kSuperL = 0xffeb;
constexpr xcb_keysym_t kSuperR = 0xffec;
constexpr xcb_keysym_t kTab = 0xff09;
constexpr xcb_keysym_t kEscape = 0xff1b;
constexpr xcb_keysym_t kNumLock = 0xff7f;
constexpr xcb_keysym_t kLowerM = 0x006d;
constexpr xcb_keysym_t kLowerD = 0x0064;
// The X protocol's BadAccess error; for a key grab it means another client already holds that key
// with those modifiers.
constexpr std::uint8_t kBadAccess = 10;

enum class Mod { None, Super, Alt, Ctrl };

struct Combination
{
    const char *name;
    xcb_keysym_t keysym;
    Mod modifier;
};

// What the desktop would act on while the user draws: leaving the shared
// content (Alt+Tab, Escape and its Ctrl/Alt forms), or the Super key with
// its minimise-all and show-desktop letters.
constexpr Combination kCombinations[] = {
    {"Super_L", kSuperL, Mod::None},     {"Super_R", kSuperR, Mod::None},
    {"Super+M", kLowerM, Mod::Super},    {"Super+D", kLowerD, Mod::Super},
    {"Alt+Tab", kTab, Mod::Alt},         {"Escape", kEscape, Mod::None},
    {"Ctrl+Escape", kEscape, Mod::Ctrl}, {"Alt+Escape", kEscape, Mod::Alt},
};

// A grab is given back by naming the same key and modifiers, so each granted pair is kept.
struct Grab
{
    xcb_keycode_t key;
    std::uint16_t modifiers;
};

} // namespace

// The connection and root window are valid only after connect() has returned true; the mapping,
// ungrab and sync helpers rely on that.
struct KeyboardGuard::State
{
    QString display;
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    std::unique_ptr<QSocketNotifier> notifier;
    bool engaged = false;
    std::vector<Grab> grabs;
    QStringList guarded;
    QStringList refused;

    ~State()
    {
        // The notifier watches the connection's descriptor, so it has to go before the disconnect
        // closes it.
        notifier.reset();
        if (connection)
            xcb_disconnect(connection);
    }

    bool connect()
    {
        // Connects once. A failed attempt leaves the pointer null, so the next engage tries again.
        if (connection)
            return true;
        const QByteArray name = display.toLocal8Bit();
        if (name.isEmpty() && !std::getenv("DISPLAY"))
            return false;
        int screenIndex = 0;
        xcb_connection_t *c =
            xcb_connect(name.isEmpty() ? nullptr : name.constData(), &screenIndex);
        // xcb_connect returns an object even on failure, and that object still has to be released
        // with xcb_disconnect.
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            rtraceLog(2, "KeyboardGuard: no X display, keys are not guarded");
            return false;
        }
        // Steps to the screen the display name selects: ":0.1" gives index 1, so one step. When
        // the list runs out first there is no root window to grab on.
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screenIndex && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem) {
            xcb_disconnect(c);
            return false;
        }
        connection = c;
        root = it.data->root;
        return true;
    }

    // Every key code that produces `keysym` in any column of the mapping.
    std::vector<xcb_keycode_t> keycodes(xcb_keysym_t keysym) const
    {
        std::vector<xcb_keycode_t> out;
        const xcb_setup_t *setup = xcb_get_setup(connection);
        // Both ends of the range are valid codes, hence the + 1: 8 to 255 makes 248 codes.
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t *reply = xcb_get_keyboard_mapping_reply(
            connection,
            xcb_get_keyboard_mapping(connection, setup->min_keycode,
                                     static_cast<std::uint8_t>(count)),
            nullptr);
        if (!reply)
            return out;
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(reply);
        const int perCode = reply->keysyms_per_keycode;
        // The reply is one flat table with `perCode` symbols per key. With 7 columns, the key at
        // index 2 owns entries 14 to 20, and its code is min_keycode + 2.
        for (int code = 0; code < count; ++code)
            for (int col = 0; col < perCode; ++col)
                if (syms[code * perCode + col] == keysym) {
                    out.push_back(static_cast<xcb_keycode_t>(setup->min_keycode + code));
                    // Lists a code once even when the symbol stands in several of its columns.
                    break;
                }
        std::free(reply);
        return out;
    }

    // The modifier mask whose keys include one producing `keysym`, or
    // `fallback` when none does.
    std::uint16_t maskOf(xcb_keysym_t keysym, std::uint16_t fallback) const
    {
        const std::vector<xcb_keycode_t> codes = keycodes(keysym);
        xcb_get_modifier_mapping_reply_t *reply = xcb_get_modifier_mapping_reply(
            connection, xcb_get_modifier_mapping(connection), nullptr);
        if (!reply)
            return fallback;
        const xcb_keycode_t *map = xcb_get_modifier_mapping_keycodes(reply);
        const int perMod = reply->keycodes_per_modifier;
        std::uint16_t mask = 0;
        // The map has one row for each of Shift, Lock, Control and Mod1 to Mod5, in that order,
        // and the row number is the mask's bit: a match in row 4 gives 0x10, which is Mod2. The
        // first matching row wins. Code 0 marks an unused slot and is skipped.
        for (int mod = 0; mod < 8 && !mask; ++mod)
            for (int i = 0; i < perMod; ++i)
                for (xcb_keycode_t code : codes)
                    if (code != 0 && map[mod * perMod + i] == code)
                        mask = static_cast<std::uint16_t>(1u << mod);
        std::free(reply);
        return mask ? mask : fallback;
    }

    void ungrab(const std::vector<Grab> &list)
    {
        for (const Grab &g : list)
            xcb_ungrab_key(connection, g.key, root, g.modifiers);
    }

    // Waits for the server to have handled every request sent so far.
    void sync()
    {
        // The server handles a connection's requests in order, so any request with a reply will
        // do: once the answer is here, everything sent before it has been processed.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
};

KeyboardGuard::KeyboardGuard(const QString &display, QObject *parent)
    : QObject(parent)
    , m_state(std::make_unique<State>())
{
    m_state->display = display;
}

KeyboardGuard::~KeyboardGuard()
{
    release();
}

bool KeyboardGuard::engage()
{
    State &s = *m_state;
    // Repeats the outcome of the current engagement without asking the server again.
    if (s.engaged)
        return !s.guarded.isEmpty();
    if (!s.connect())
        return false;
    // Made on the first successful connect and kept across releases, so the signal is connected
    // only once.
    if (!s.notifier) {
        s.notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(s.connection),
                                                       QSocketNotifier::Read);
        connect(s.notifier.get(), &QSocketNotifier::activated, this, &KeyboardGuard::drain);
    }
    const std::uint16_t numLock = s.maskOf(kNumLock, XCB_MOD_MASK_2);
    const std::uint16_t super = s.maskOf(kSuperL, XCB_MOD_MASK_4);
    // A grab matches the modifier state exactly, so one without the lock bits would miss the key
    // while Caps Lock or Num Lock is on. For Alt+Tab with Num Lock on Mod2 the four masks are
    // 0x08, 0x0a, 0x18 and 0x1a.
    const std::uint16_t locks[] = {0, XCB_MOD_MASK_LOCK, numLock,
                                   static_cast<std::uint16_t>(XCB_MOD_MASK_LOCK | numLock)};
    s.guarded.clear();
    s.refused.clear();
    s.grabs.clear();
    for (const Combination &combo : kCombinations) {
        std::uint16_t base = 0;
        switch (combo.modifier) {
        case Mod::None:
            break;
        case Mod::Super:
            base = super;
            break;
        case Mod::Alt:
            base = XCB_MOD_MASK_1;
            break;
        case Mod::Ctrl:
            base = XCB_MOD_MASK_CONTROL;
            break;
        }
        const std::vector<xcb_keycode_t> codes = s.keycodes(combo.keysym);
        std::vector<Grab> granted;
        // A symbol that no key produces cannot be grabbed, so the combination counts as refused
        // from the start.
        bool refused = codes.empty();
        for (xcb_keycode_t code : codes)
            for (std::uint16_t lock : locks) {
                const auto mods = static_cast<std::uint16_t>(base | lock);
                // Each grab is checked at once, at the cost of a round trip, because the answer
                // decides whether the variant is granted. The asynchronous modes keep keyboard and
                // pointer events flowing while a grabbed key is down.
                xcb_generic_error_t *error = xcb_request_check(
                    s.connection, xcb_grab_key_checked(s.connection, 0, s.root, mods, code,
                                                       XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
                if (error) {
                    // A key held elsewhere is an expected outcome and is not logged here; other
                    // errors are.
                    if (error->error_code != kBadAccess)
                        rtraceLog(2, "KeyboardGuard: grab of {0} failed with error {1}", combo.name,
                                  static_cast<int>(error->error_code));
                    std::free(error);
                    refused = true;
                } else {
                    granted.push_back({code, mods});
                }
            }
        if (refused) {
            // Half a combination would let some lock state through: give
            // its granted variants back and count it as not guarded.
            s.ungrab(granted);
            s.refused << QString::fromLatin1(combo.name);
        } else {
            s.grabs.insert(s.grabs.end(), granted.begin(), granted.end());
            s.guarded << QString::fromLatin1(combo.name);
        }
    }
    s.sync();
    // Set even when every combination was refused, so a new attempt needs a release first.
    s.engaged = true;
    rtraceLog(2, "KeyboardGuard: guarding {0}; held elsewhere: {1}",
              s.guarded.join(' ').toStdString(), s.refused.join(' ').toStdString());
    return !s.guarded.isEmpty();
}

void KeyboardGuard::release()
{
    State &s = *m_state;
    if (!s.engaged)
        return;
    s.ungrab(s.grabs);
    s.grabs.clear();
    // Waits until the server has processed the ungrabs, so the keys are free again when this
    // returns.
    s.sync();
    s.engaged = false;
    rtraceLog(2, "KeyboardGuard: released");
}

bool KeyboardGuard::isEngaged() const
{
    return m_state->engaged;
}

QStringList KeyboardGuard::guardedKeys() const
{
    return m_state->guarded;
}

QStringList KeyboardGuard::refusedKeys() const
{
    return m_state->refused;
}

// One notifier signal can stand for several events, so the queue is read until it is empty. xcb
// hands over ownership of each event, which is why they are freed.
void KeyboardGuard::drain()
{
    // The grabbed presses arrive here; they are swallowed, which is the point.
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_state->connection))
        std::free(event);
}

} // namespace Zq

/*
 * Sends fake pointer and key events over an X connection of its own, through functions looked up
 * in libX11 and libXtst at run time. The constructor opens the display only once the whole
 * function table is filled, so a non-null m_display also means that the table can be called. The
 * public input methods test m_display first and otherwise do nothing or return false. Xlib buffers
 * the events, so each sequence ends in a flush.
 */
#include "testsupport/XTestInput.h"

#include <QTest>

#include <cstring>

#include <dlfcn.h>

namespace testsupport {

// The signatures are written by hand and must match the C ABI of the X libraries: Display pointers
// pass as void *, a KeySym as unsigned long, a KeyCode as unsigned char.
struct XTestInput::Api
{
    using Open = void *(*)(const char *);
    using Close = int (*)(void *);
    using Motion = int (*)(void *, int, int, int, unsigned long);
    using Button = int (*)(void *, unsigned int, int, unsigned long);
    using Key = int (*)(void *, unsigned int, int, unsigned long);
    using StringToKeysym = unsigned long (*)(const char *);
    using KeysymToKeycode = unsigned char (*)(void *, unsigned long);
    Open open = nullptr;
    Close close = nullptr;
    Close flush = nullptr;
    Motion motion = nullptr;
    Button button = nullptr;
    Key key = nullptr;
    StringToKeysym stringToKeysym = nullptr;
    KeysymToKeycode keysymToKeycode = nullptr;
};

XTestInput::XTestInput(const std::string &display)
    : m_api(new Api)
{
    m_x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    m_xtst = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!m_x11 || !m_xtst)
        return;
    Api &a = *m_api;
    a.open = reinterpret_cast<Api::Open>(dlsym(m_x11, "XOpenDisplay"));
    a.close = reinterpret_cast<Api::Close>(dlsym(m_x11, "XCloseDisplay"));
    a.flush = reinterpret_cast<Api::Close>(dlsym(m_x11, "XFlush"));
    a.stringToKeysym = reinterpret_cast<Api::StringToKeysym>(dlsym(m_x11, "XStringToKeysym"));
    a.keysymToKeycode = reinterpret_cast<Api::KeysymToKeycode>(dlsym(m_x11, "XKeysymToKeycode"));
    a.motion = reinterpret_cast<Api::Motion>(dlsym(m_xtst, "XTestFakeMotionEvent"));
    a.button = reinterpret_cast<Api::Button>(dlsym(m_xtst, "XTestFakeButtonEvent"));
    a.key = reinterpret_cast<Api::Key>(dlsym(m_xtst, "XTestFakeKeyEvent"));
    // One symbol not found leaves the display closed, so no method can call through a null entry.
    if (a.open && a.close && a.flush && a.stringToKeysym && a.keysymToKeycode && a.motion &&
        a.button && a.key)
        m_display = a.open(display.empty() ? nullptr : display.c_str());
}

XTestInput::~XTestInput()
{
    // The connection closes while both libraries are still loaded, because the close function
    // lives in libX11.
    if (m_display)
        m_api->close(m_display);
    if (m_xtst)
        dlclose(m_xtst);
    if (m_x11)
        dlclose(m_x11);
    delete m_api;
}

void XTestInput::flush()
{
    m_api->flush(m_display);
}

void XTestInput::move(QPoint to)
{
    if (!m_display)
        return;
    // Screen -1 is the one the pointer is on; the last argument is a delay in milliseconds, here
    // none.
    m_api->motion(m_display, -1, to.x(), to.y(), 0);
    flush();
}

void XTestInput::click(QPoint at)
{
    if (!m_display)
        return;
    move(at);
    // The second argument is the button, the third 1 for down and 0 for up.
    m_api->button(m_display, 1, 1, 0);
    m_api->button(m_display, 1, 0, 0);
    flush();
}

void XTestInput::press(QPoint at)
{
    if (!m_display)
        return;
    move(at);
    m_api->button(m_display, 1, 1, 0);
    flush();
}

void XTestInput::release()
{
    if (!m_display)
        return;
    m_api->button(m_display, 1, 0, 0);
    flush();
}

void XTestInput::drag(const QVector<QPoint> &path)
{
    if (!m_display || path.isEmpty())
        return;
    move(path.front());
    m_api->button(m_display, 1, 1, 0);
    flush();
    // The first point is sent again, now with the button down. Each move flushes, so the points go
    // out one by one.
    for (const QPoint &point : path)
        move(point);
    m_api->button(m_display, 1, 0, 0);
    flush();
}

int XTestInput::keycode(const char *name) const
{
    // Both lookups answer 0 for a name or symbol they do not know, so 0 means no key. Needs an
    // open display.
    const unsigned long sym = m_api->stringToKeysym(name);
    return sym ? m_api->keysymToKeycode(m_display, sym) : 0;
}

bool XTestInput::key(const char *name, bool control)
{
    if (!m_display)
        return false;
    const int code = keycode(name);
    const int ctrl = control ? keycode("Control_L") : 0;
    // Checked before the first event, so a failure leaves no key held down.
    if (code == 0 || (control && ctrl == 0))
        return false;
    if (ctrl)
        m_api->key(m_display, unsigned(ctrl), 1, 0);
    m_api->key(m_display, unsigned(code), 1, 0);
    m_api->key(m_display, unsigned(code), 0, 0);
    if (ctrl)
        m_api->key(m_display, unsigned(ctrl), 0, 0);
    flush();
    return true;
}

bool XTestInput::type(const QString &text)
{
    if (!m_display)
        return false;
    // The keys of the US layout: a character's key, and whether Shift is
    // held for it.
    static const char kShifted[] = "~!@#$%^&*()_+{}|:\"<>?";
    // Runs parallel to kShifted and kNames: '?' is at index 20 of kShifted, '/' at index 20 here,
    // and kNames[20] is "slash".
    static const char kPlain[] = "`1234567890-=[]\\;',./";
    static const char *const kNames[] = {
        "grave",     "1",         "2",          "3",           "4",
        "5",         "6",         "7",          "8",           "9",
        "0",         "minus",     "equal",      "bracketleft", "bracketright",
        "backslash", "semicolon", "apostrophe", "comma",       "period",
        "slash"};
    struct Press
    {
        int code;
        bool shift;
    };
    // The whole text is resolved to key codes first, so an unknown character returns false before
    // anything is typed.
    QVector<Press> presses;
    for (const QChar c : text) {
        const char ch = c.toLatin1();
        std::string name;
        bool shift = false;
        if (ch >= 'a' && ch <= 'z') {
            name = std::string(1, ch);
        } else if (ch >= 'A' && ch <= 'Z') {
            name = std::string(1, char(ch - 'A' + 'a'));
            shift = true;
        } else if (ch == ' ') {
            name = "space";
        } else if (const char *plain = ch ? std::strchr(kPlain, ch) : nullptr) {
            // The test of ch matters: strchr finds the terminating zero too, which would give
            // index 21, one past kNames. A character outside Latin-1 becomes 0 and ends with an
            // empty name.
            name = kNames[plain - kPlain];
        } else if (const char *shifted = ch ? std::strchr(kShifted, ch) : nullptr) {
            name = kNames[shifted - kShifted];
            shift = true;
        }
        const int code = name.empty() ? 0 : keycode(name.c_str());
        if (code == 0)
            return false;
        presses.append({code, shift});
    }
    const int shiftCode = keycode("Shift_L");
    for (const Press &p : presses) {
        if (p.shift)
            m_api->key(m_display, unsigned(shiftCode), 1, 0);
        m_api->key(m_display, unsigned(p.code), 1, 0);
        m_api->key(m_display, unsigned(p.code), 0, 0);
        if (p.shift)
            m_api->key(m_display, unsigned(shiftCode), 0, 0);
    }
    flush();
    return true;
}

bool XTestInput::clickWhenShown(QPoint wake, QPoint at, const std::function<QImage()> &grab,
                                const std::function<bool(const QImage &)> &shown, int limitMs)
{
    if (!m_display)
        return false;
    m_flip = !m_flip;
    // The first call lands 6 pixels right of `wake`, the second on it, the third 6 pixels right
    // again.
    move(wake + QPoint(m_flip ? 6 : 0, 0));
    if (!QTest::qWaitFor(
            [&] {
                // Kept on every poll, so seen() also holds the last picture after a timeout.
                m_seen = grab();
                return shown(m_seen);
            },
            limitMs))
        return false;
    click(at);
    return true;
}

} // namespace testsupport

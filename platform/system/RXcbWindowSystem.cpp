#include "platform/system/RXcbWindowSystem.h"

#include "platform/corelib/RLog.h"
#include "platform/system/private/XcbReply.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <set>

namespace Zq {

struct RXcbWindowSystem::State
{
    xcb_connection_t *connection = nullptr;
    bool tried = false;
    xcb_window_t root = 0;
    xcb_atom_t activeWindow = 0;
    xcb_atom_t netWmName = 0;
    xcb_atom_t utf8String = 0;
    xcb_atom_t netWmPid = 0;
    Handler handler;
    std::unique_ptr<QSocketNotifier> notifier;
    std::set<xcb_window_t> watched;
    bool drainScheduled = false;

    xcb_atom_t atom(const char *name)
    {
        XcbReply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name),
            nullptr));
        return r ? r->atom : 0;
    }

    // The property's bytes; empty when absent or the window is gone.
    QByteArray property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                        xcb_atom_t *typeOut = nullptr)
    {
        XcbReply<xcb_get_property_reply_t> r(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, 4096), nullptr));
        if (!r || r->type == XCB_NONE)
            return QByteArray();
        if (typeOut)
            *typeOut = r->type;
        const int length = xcb_get_property_value_length(r.get());
        return QByteArray(static_cast<const char *>(xcb_get_property_value(r.get())), length);
    }

    void select(xcb_window_t window, uint32_t mask)
    {
        xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
    }
    // Selects and waits until the server has taken it: an event another
    // program causes after this returns is reported, not lost in a race
    // between the two connections.
    void selectNow(xcb_window_t window, uint32_t mask)
    {
        std::free(xcb_request_check(connection, xcb_change_window_attributes_checked(
                                                    connection, window, XCB_CW_EVENT_MASK, &mask)));
    }
};

RXcbWindowSystem::RXcbWindowSystem(QObject *parent)
    : QObject(parent)
    , m_state(std::make_unique<State>())
{}

RXcbWindowSystem::~RXcbWindowSystem()
{
    unsubscribe();
    if (m_state->connection)
        xcb_disconnect(m_state->connection);
}

bool RXcbWindowSystem::connected()
{
    State &s = *m_state;
    if (s.tried)
        return s.connection != nullptr;
    s.tried = true;
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        rtraceLog(3, "RXcbWindowSystem no X display");
        return false;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(c);
        return false;
    }
    s.connection = c;
    s.root = it.data->root;
    s.activeWindow = s.atom("_NET_ACTIVE_WINDOW");
    s.netWmName = s.atom("_NET_WM_NAME");
    s.utf8String = s.atom("UTF8_STRING");
    s.netWmPid = s.atom("_NET_WM_PID");
    return true;
}

bool RXcbWindowSystem::isWindow(WindowId window)
{
    if (window == 0 || window > 0xffffffffu || !connected())
        return false;
    xcb_connection_t *c = m_state->connection;
    XcbReply<xcb_get_window_attributes_reply_t> r(xcb_get_window_attributes_reply(
        c, xcb_get_window_attributes(c, xcb_window_t(window)), nullptr));
    scheduleDrain();
    return r != nullptr;
}

QString RXcbWindowSystem::windowTitle(WindowId window)
{
    if (window == 0 || window > 0xffffffffu || !connected())
        return QString();
    State &s = *m_state;
    const xcb_window_t w = xcb_window_t(window);
    QString title;
    const QByteArray utf8 = s.property(w, s.netWmName, s.utf8String);
    if (!utf8.isEmpty()) {
        title = QString::fromUtf8(utf8);
    } else {
        xcb_atom_t type = 0;
        const QByteArray name = s.property(w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, &type);
        title = type == s.utf8String ? QString::fromUtf8(name) : QString::fromLatin1(name);
    }
    scheduleDrain();
    return title;
}

std::string RXcbWindowSystem::windowIdentity(WindowId window)
{
    if (!isWindow(window))
        return std::string();
    State &s = *m_state;
    const xcb_window_t w = xcb_window_t(window);
    const QByteArray pid = s.property(w, s.netWmPid, XCB_ATOM_CARDINAL);
    const QByteArray wmClass = s.property(w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
    std::string identity = "window";
    if (pid.size() == 4) {
        uint32_t value = 0;
        std::memcpy(&value, pid.constData(), 4);
        identity += " pid " + std::to_string(value);
    }
    if (!wmClass.isEmpty()) {
        QByteArray printable = wmClass;
        printable.replace('\0', ' ');
        identity += " class " + printable.trimmed().toStdString();
    }
    scheduleDrain();
    return identity;
}

bool RXcbWindowSystem::subscribe(Handler handler)
{
    if (!connected())
        return false;
    State &s = *m_state;
    s.handler = std::move(handler);
    if (!s.notifier) {
        s.selectNow(s.root, XCB_EVENT_MASK_PROPERTY_CHANGE);
        s.notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(s.connection),
                                                       QSocketNotifier::Read);
        connect(s.notifier.get(), &QSocketNotifier::activated, this, [this] { drain(); });
    }
    xcb_flush(s.connection);
    return true;
}

void RXcbWindowSystem::watchWindow(WindowId window)
{
    if (window == 0 || window > 0xffffffffu || !m_state->notifier)
        return;
    State &s = *m_state;
    // A window watched already (each time it comes to the front, say) costs
    // no second round trip to the server.
    if (!s.watched.insert(xcb_window_t(window)).second)
        return;
    s.selectNow(xcb_window_t(window),
                XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    scheduleDrain();
}

void RXcbWindowSystem::unsubscribe()
{
    State &s = *m_state;
    s.handler = nullptr;
    if (!s.notifier)
        return;
    s.notifier.reset();
    // Only this connection's selections change; other programs keep theirs.
    s.select(s.root, 0);
    for (xcb_window_t w : s.watched)
        s.select(w, 0);
    s.watched.clear();
    xcb_flush(s.connection);
    // Events already sent belong to the ended subscription.
    while (xcb_generic_event_t *e = xcb_poll_for_event(s.connection))
        std::free(e);
}

bool RXcbWindowSystem::isSubscribed() const
{
    return m_state->notifier != nullptr;
}

void RXcbWindowSystem::scheduleDrain()
{
    // A reply read above may have queued events inside xcb that the socket
    // no longer announces.
    if (!m_state->notifier || m_state->drainScheduled)
        return;
    m_state->drainScheduled = true;
    QMetaObject::invokeMethod(
        this, [this] { drain(); }, Qt::QueuedConnection);
}

void RXcbWindowSystem::drain()
{
    State &s = *m_state;
    s.drainScheduled = false;
    if (!s.connection)
        return;
    if (xcb_connection_has_error(s.connection)) {
        // The display went away: its socket would report readable forever.
        rtraceLog(3, "RXcbWindowSystem lost the X display");
        s.notifier.reset();
        s.handler = nullptr;
        s.watched.clear();
        return;
    }
    while (s.notifier) {
        XcbReply<xcb_generic_event_t> e(xcb_poll_for_event(s.connection));
        if (!e)
            break;
        int event = 0;
        xcb_window_t window = 0;
        switch (e->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto *p = reinterpret_cast<xcb_property_notify_event_t *>(e.get());
            if (p->window == s.root && p->atom == s.activeWindow) {
                const QByteArray value = s.property(s.root, s.activeWindow, XCB_ATOM_WINDOW);
                if (value.size() == 4)
                    std::memcpy(&window, value.constData(), 4);
                if (window != 0) {
                    event = eForeground;
                    // A window at the front may become a slide show by renaming itself.
                    watchWindow(window);
                }
            } else if (p->window != s.root &&
                       (p->atom == s.netWmName || p->atom == XCB_ATOM_WM_NAME)) {
                event = eNameChange;
                window = p->window;
            }
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const auto *u = reinterpret_cast<xcb_unmap_notify_event_t *>(e.get());
            event = eHide;
            window = u->window;
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto *d = reinterpret_cast<xcb_destroy_notify_event_t *>(e.get());
            event = eHide;
            window = d->window;
            s.watched.erase(d->window);
            break;
        }
        default:
            break;
        }
        if (event != 0 && s.handler) {
            const Handler handler = s.handler; // the handler may unsubscribe
            handler(event, window);
        }
    }
}

} // namespace Zq

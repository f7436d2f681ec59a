#include "platform/guikit/RWindow.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

namespace {

// Asks the X server over a connection of our own, so nothing here depends
// on the platform plug-in's private interface.
bool x11CompositingManagerRunning()
{
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection)
            xcb_disconnect(connection);
        return false;
    }
    const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
    bool running = false;
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.c_str()), nullptr);
    if (atom && atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        running = owner && owner->owner != XCB_WINDOW_NONE;
        std::free(owner);
    }
    std::free(atom);
    xcb_disconnect(connection);
    return running;
}

} // namespace

void RWindow::setFramelessWindowHint(QWidget *widget)
{
    if (widget)
        widget->setWindowFlags(widget->windowFlags() | Qt::FramelessWindowHint);
}

void RWindow::setWindowStaysOnTopHint(QWidget *widget)
{
    if (widget)
        widget->setWindowFlags(widget->windowFlags() | Qt::WindowStaysOnTopHint);
}

void RWindow::setPopupFlag(QWidget *widget)
{
    if (widget)
        widget->setWindowFlags(widget->windowFlags() | Qt::Popup);
}

void RWindow::setToolFlag(QWidget *widget)
{
    if (widget)
        widget->setWindowFlags(widget->windowFlags() | Qt::Tool);
}

bool RWindow::hasCompositingManager()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    return x11CompositingManagerRunning();
}

bool RWindow::setTranslucentWhenComposited(QWidget *widget)
{
    if (!widget)
        return false;
    const bool translucent = hasCompositingManager();
    widget->setAttribute(Qt::WA_TranslucentBackground, translucent);
    widget->setAttribute(Qt::WA_NoSystemBackground, translucent);
    widget->setProperty("opaqueFrame", !translucent);
    return translucent;
}

QPoint RWindow::besidePosition(const QRect &anchor, const QRect &available, int width, int height)
{
    int x = anchor.right() + 1;
    if (x + width > available.right() + 1 && anchor.left() - width >= available.left())
        x = anchor.left() - width;
    int y = anchor.top();
    // Inside the area, the right and bottom edges first so that a popup
    // larger than the area keeps its top-left corner visible.
    x = qMax(available.left(), qMin(x, available.right() + 1 - width));
    y = qMax(available.top(), qMin(y, available.bottom() + 1 - height));
    return {x, y};
}

void RWindow::placeBeside(QWidget *popup, const QRect &anchor)
{
    if (!popup)
        return;
    QScreen *screen = QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : anchor;
    const QSize size = popup->size();
    popup->move(besidePosition(anchor, available, size.width(), size.height()));
}

void RWindow::showInFront(QWidget *window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

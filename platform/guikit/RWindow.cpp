/*
 * Static helpers that change a widget's window flags, choose between a translucent and an opaque
 * window, place popups and bring windows to the front. They keep no state, and those that take a
 * widget do nothing when it is null.
 */
#include "platform/guikit/RWindow.h"

#include "platform/system/RXcbCompositor.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QVariant>
#include <QWidget>

void RWindow::setFramelessWindowHint(QWidget *widget)
{
    // setWindowFlags hides a widget that is showing, here and in the three helpers below, so the
    // caller has to show it again.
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
    return Zq::xcbCompositorRunning();
}

bool RWindow::setTranslucentWhenComposited(QWidget *widget)
{
    if (!widget)
        return false;
    const bool translucent = hasCompositingManager();
    widget->setAttribute(Qt::WA_TranslucentBackground, translucent);
    // Qt turns this attribute on along with WA_TranslucentBackground but does not turn it off with
    // it, so it is set explicitly both ways.
    widget->setAttribute(Qt::WA_NoSystemBackground, translucent);
    widget->setProperty("opaqueFrame", !translucent);
    return translucent;
}

QPoint RWindow::besidePosition(const QRect &anchor, const QRect &available, int width, int height)
{
    // QRect::right() is left + width - 1, hence the + 1. With an anchor from 1700 to 1799, an area
    // from 0 to 1919 and a popup 200 wide, x starts at 1800; 2000 passes 1920 and 1500 is inside,
    // so the popup goes left to 1500. If neither side has room, x stays on the right and the clamp
    // below may push the popup over the anchor.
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
    // Null when the anchor's centre lies on no screen; the primary screen then stands in.
    QScreen *screen = QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : anchor;
    // The current size is used, so the popup needs its final size before this call.
    const QSize size = popup->size();
    popup->move(besidePosition(anchor, available, size.width(), size.height()));
}

void RWindow::showInFront(QWidget *window)
{
    if (!window)
        return;
    // Only the minimised bit is cleared, so a window that was maximised comes back maximised.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

#include "meetingui/mainwindow/MeetingPanelPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Zq::RDaveVOView {

namespace {

constexpr int kPanelGap = 8;

QRect freeAreaOf(const QWidget *owner)
{
    QScreen *screen = nullptr;
    if (owner) {
        screen = QGuiApplication::screenAt(owner->frameGeometry().center());
        if (!screen)
            screen = owner->screen();
    }
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

void placePanelBeside(QWidget *panel, const QWidget *owner)
{
    if (!panel)
        return;
    const QRect free = freeAreaOf(owner);
    const QSize size = panel->frameGeometry().size().expandedTo(panel->size());
    QPoint at;
    if (owner && owner->isVisible()) {
        const QRect frame = owner->frameGeometry();
        at = QPoint(frame.right() + 1 + kPanelGap, frame.top());
        if (!free.isEmpty() && at.x() + size.width() - 1 > free.right())
            at.setX(frame.right() - size.width() - kPanelGap);
    } else if (!free.isEmpty()) {
        at = free.center() - QPoint(size.width() / 2, size.height() / 2);
    }
    if (!free.isEmpty()) {
        at.setX(std::clamp(at.x(), free.left(),
                           std::max(free.left(), free.right() - size.width() + 1)));
        at.setY(std::clamp(at.y(), free.top(),
                           std::max(free.top(), free.bottom() - size.height() + 1)));
    }
    panel->move(at);
}

void showPanelBeside(QWidget *panel, const QWidget *owner)
{
    if (!panel)
        return;
    if (!panel->isVisible())
        placePanelBeside(panel, owner);
    panel->show();
    panel->raise();
    panel->activateWindow();
}

} // namespace Zq::RDaveVOView

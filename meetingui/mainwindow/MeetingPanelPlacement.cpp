#include "meetingui/mainwindow/MeetingPanelPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QVariant>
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

// `at` moved so that a frame of `size` there lies inside `free` (its
// top-left corner where it cannot).
QPoint keptInside(QPoint at, const QSize &size, const QRect &free)
{
    if (free.isEmpty())
        return at;
    at.setX(
        std::clamp(at.x(), free.left(), std::max(free.left(), free.right() - size.width() + 1)));
    at.setY(
        std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() - size.height() + 1)));
    return at;
}

// The global rectangle of the owner's shown child `name`, empty without it.
QRect shownChild(const QWidget *owner, const char *name)
{
    const auto *child = owner->findChild<const QWidget *>(QLatin1String(name));
    if (!child || !child->isVisible() || child->window() != owner)
        return QRect();
    return QRect(child->mapToGlobal(QPoint(0, 0)), child->size());
}

// The box's own reference to its keeper.
constexpr const char *kKeeperProperty = "meetingBoxKeeper";

// Brings the box forward again whenever its owner comes forward while the
// box is shown. A child of the box: it goes with it. The box holds it by
// reference (a property only the keeper writes), so neither a child of the
// box's own nor a second keeper can be taken for it.
class BoxKeeper : public QObject
{
public:
    BoxKeeper(QWidget *box, QWidget *owner)
        : QObject(box)
        , m_box(box)
        , m_owner(owner)
    {
        box->setProperty(kKeeperProperty, QVariant::fromValue(static_cast<QObject *>(this)));
        owner->installEventFilter(this);
    }

    ~BoxKeeper() override
    {
        // A box going away takes its properties with it (the pointer is
        // already cleared then).
        if (m_box && of(m_box) == this)
            m_box->setProperty(kKeeperProperty, QVariant());
    }

    static BoxKeeper *of(const QWidget *box)
    {
        return static_cast<BoxKeeper *>(box->property(kKeeperProperty).value<QObject *>());
    }

    QWidget *owner() const { return m_owner; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_owner && m_box && m_box->isVisible()) {
            switch (event->type()) {
            case QEvent::WindowActivate:
            case QEvent::Show:
            case QEvent::ZOrderChange:
                m_box->raise();
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    QPointer<QWidget> m_box;
    QPointer<QWidget> m_owner;
};

} // namespace

void placePanelBeside(QWidget *panel, const QWidget *owner)
{
    if (!panel)
        return;
    const QRect free = freeAreaOf(owner);
    QSize size = panel->frameGeometry().size().expandedTo(panel->size());
    QPoint at;
    if (owner && owner->isVisible()) {
        const QRect frame = owner->frameGeometry();
        at = QPoint(frame.right() + 1 + kPanelGap, frame.top());
        if (!free.isEmpty() && at.x() + size.width() - 1 > free.right()) {
            // No room beside it: inside, between the title bar and the
            // control bar, so neither's buttons are covered.
            at.setX(frame.right() - size.width() - kPanelGap);
            const QRect title = shownChild(owner, "titleBarWidget");
            if (!title.isEmpty())
                at.setY(title.bottom() + 1);
            const QRect bar = shownChild(owner, "RMainControlBarWidget");
            const int bottom = bar.isEmpty() ? frame.bottom() : bar.top() - 1;
            const int room = bottom - at.y() + 1;
            if (room > 0 && size.height() > room) {
                const int extra = size.height() - panel->height();
                const int height = std::max(panel->minimumHeight(), room - extra);
                panel->resize(panel->width(), height);
                size.setHeight(height + extra);
            }
        }
    } else if (!free.isEmpty()) {
        at = free.center() - QPoint(size.width() / 2, size.height() / 2);
    }
    panel->move(keptInside(at, size, free));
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

void centreBoxOver(QWidget *box, const QWidget *owner)
{
    if (!box)
        return;
    box->ensurePolished();
    if (box->layout() && !box->testAttribute(Qt::WA_Resized))
        box->adjustSize();
    const QRect free = freeAreaOf(owner);
    const QSize size = box->frameGeometry().size().expandedTo(box->size());
    const QPoint centre =
        owner && owner->isVisible() ? owner->frameGeometry().center() : free.center();
    box->move(keptInside(centre - QPoint(size.width() / 2, size.height() / 2), size, free));
}

void showBoxOver(QWidget *box, QWidget *owner)
{
    if (!box)
        return;
    if (owner)
        owner = owner->window();
    if (owner && owner != box) {
        if (!box->parentWidget())
            box->setParent(owner, box->windowFlags() | Qt::Window);
        BoxKeeper *keeper = BoxKeeper::of(box);
        if (!keeper || keeper->owner() != owner) {
            delete keeper;
            new BoxKeeper(box, owner);
        }
    }
    centreBoxOver(box, owner);
    box->show();
    box->raise();
    box->activateWindow();
}

} // namespace Zq::RDaveVOView

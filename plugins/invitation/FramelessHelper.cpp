/*
 * Gives frameless windows the mouse behaviour of a window frame by filtering their events.
 * registerWidget() stores one State per widget and installs the filter; from then on a press
 * records the borders and title strip it hit, moves act on that record, and the release clears it.
 * Without a pressed button, moves and hovers only choose the cursor. With a rubber band in use,
 * the drag changes the outline and release() copies its geometry to the window. The border width
 * is shared by all helpers, while the other settings belong to one helper.
 */
#include "plugins/invitation/FramelessHelper.h"

#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWidget>

namespace {

// GUI thread only, like every helper.
int s_borderWidth = 5;

} // namespace

FramelessHelper::FramelessHelper(QObject *parent)
    : QObject(parent)
{}

FramelessHelper::~FramelessHelper()
{
    // Widgets may outlive the helper, so each gets its flags back and loses the filter, tracking
    // and hover set at registration.
    for (State &state : m_states)
        restore(state);
}

void FramelessHelper::restore(State &state)
{
    if (QWidget *w = state.widget.data()) {
        w->removeEventFilter(this);
        w->setMouseTracking(false);
        // setWindowFlags() hides a visible window, so it is called only when the flags really
        // differ.
        if (w->windowFlags() != state.previousFlags)
            w->setWindowFlags(state.previousFlags);
        w->setAttribute(Qt::WA_Hover, false);
    }
    delete state.rubberBand;
    state.rubberBand = nullptr;
}

void FramelessHelper::registerWidget(QWidget *widget)
{
    // A second registration would overwrite the saved flags and lose the band held in the first
    // State.
    if (!widget || m_states.contains(widget))
        return;
    State state;
    state.widget = widget;
    state.previousFlags = widget->windowFlags();
    widget->setMouseTracking(true);
    widget->setAttribute(Qt::WA_Hover);
    // Done before the insert, because the hash keeps a copy of state: a band made afterwards would
    // be missing from it.
    updateRubberBand(state);
    m_states.insert(widget, state);
    widget->installEventFilter(this);
    // The widget serves only as a lookup key here, as it is already being destroyed. The band has
    // no Qt parent, so it must be deleted by hand; having this as context ends the connection with
    // the helper.
    connect(widget, &QObject::destroyed, this, [this, widget] {
        auto it = m_states.find(widget);
        if (it == m_states.end())
            return;
        delete it->rubberBand;
        m_states.erase(it);
    });
}

void FramelessHelper::setRubberBandOnMove(bool on)
{
    m_rubberBandOnMove = on;
    for (State &state : m_states)
        updateRubberBand(state);
}

void FramelessHelper::setRubberBandOnResize(bool on)
{
    m_rubberBandOnResize = on;
    for (State &state : m_states)
        updateRubberBand(state);
}

void FramelessHelper::updateRubberBand(State &state)
{
    // One band serves both moving and resizing: it is made when either is switched on and deleted
    // only when both are off.
    if ((m_rubberBandOnMove || m_rubberBandOnResize) && !state.rubberBand) {
        state.rubberBand = new QRubberBand(QRubberBand::Rectangle);
    } else if (!m_rubberBandOnMove && !m_rubberBandOnResize) {
        delete state.rubberBand;
        state.rubberBand = nullptr;
    }
}

void FramelessHelper::setBorderWidth(int width)
{
    if (width != 0)
        s_borderWidth = width;
}

int FramelessHelper::borderWidth()
{
    return s_borderWidth;
}

// With a width of 5 and a frame at (100,100) of 400x300, Left covers x 100 to 105 and Right 495 to
// 500. The point (102,103) gives Left | Top, which is 5. Only the distance to each side's line is
// tested, so the point is expected to lie on the frame.
int FramelessHelper::edgesAt(const QPoint &global, const QRect &frame)
{
    const int b = s_borderWidth;
    const int x = global.x();
    const int y = global.y();
    const int rx = frame.x();
    const int ry = frame.y();
    const int w = frame.width();
    const int h = frame.height();
    int edges = None;
    if (rx <= x && x <= rx + b)
        edges |= Left;
    if (rx + w - b <= x && x <= rx + w)
        edges |= Right;
    if (ry <= y && y <= ry + b)
        edges |= Top;
    if (ry + h - b <= y && y <= ry + h)
        edges |= Bottom;
    return edges;
}

QRect FramelessHelper::resized(const QRect &current, int edges, const QPoint &global,
                               const QSize &minimum)
{
    int left = current.left();
    int top = current.top();
    int right = current.right();
    int bottom = current.bottom();
    const int x = global.x();
    const int y = global.y();
    // First match wins: a corner moves two sides, a border one.
    if ((edges & (Top | Left)) == (Top | Left)) {
        left = x;
        top = y;
    } else if ((edges & (Bottom | Left)) == (Bottom | Left)) {
        left = x;
        bottom = y;
    } else if ((edges & (Top | Right)) == (Top | Right)) {
        right = x;
        top = y;
    } else if ((edges & (Bottom | Right)) == (Bottom | Right)) {
        right = x;
        bottom = y;
    } else if (edges & Left) {
        left = x;
    } else if (edges & Right) {
        right = x;
    } else if (edges & Top) {
        top = y;
    } else if (edges & Bottom) {
        bottom = y;
    }
    QRect r(QPoint(left, top), QPoint(right, bottom));
    // QRect corners are inclusive: with left at 100, a right side dragged to 99 gives width 0,
    // which is invalid. The caller then skips the step.
    if (!r.isValid())
        return QRect();
    // The side that moved is put back. With x from 100 to 499 and a minimum width of 200, dragging
    // the right side to 250 gives width 151, so right returns to 499.
    if (r.width() < minimum.width()) {
        if (r.left() == current.left())
            r.setRight(current.right());
        else
            r.setLeft(current.left());
    }
    if (r.height() < minimum.height()) {
        if (r.top() == current.top())
            r.setBottom(current.bottom());
        else
            r.setTop(current.top());
    }
    return r;
}

void FramelessHelper::updateCursor(State &state, const QPoint &global)
{
    QWidget *w = state.widget.data();
    if (!w)
        return;
    if (w->isFullScreen() || w->isMaximized()) {
        if (state.cursorChanged)
            w->unsetCursor();
        return;
    }
    state.hoverEdges = edgesAt(global, w->frameGeometry());
    const int e = state.hoverEdges;
    // True only if both borders are hit. Corners are tested before single sides, which would
    // otherwise match them first and show a straight cursor.
    const auto both = [e](int a, int b) { return (e & (a | b)) == (a | b); };
    if (both(Top, Left) || both(Bottom, Right)) {
        w->setCursor(Qt::SizeFDiagCursor);
        state.cursorChanged = true;
    } else if (both(Top, Right) || both(Bottom, Left)) {
        w->setCursor(Qt::SizeBDiagCursor);
        state.cursorChanged = true;
    } else if (e & (Left | Right)) {
        w->setCursor(Qt::SizeHorCursor);
        state.cursorChanged = true;
    } else if (e & (Top | Bottom)) {
        w->setCursor(Qt::SizeVerCursor);
        // Remembers that the cursor was set here, so that leaving the border unsets it once and
        // not on every move.
        state.cursorChanged = true;
    } else if (state.cursorChanged) {
        w->unsetCursor();
        state.cursorChanged = false;
    }
}

void FramelessHelper::release(State &state)
{
    state.leftPressed = false;
    state.pressedInTitle = false;
    state.pressedEdges = None;
    // A visible band means the drag only moved the outline, so the window takes its geometry now.
    if (state.rubberBand && state.rubberBand->isVisible()) {
        state.rubberBand->hide();
        if (QWidget *w = state.widget.data())
            w->setGeometry(state.rubberBand->geometry());
    }
}

bool FramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // Events of unregistered objects go to the base class untouched.
    auto it = widget ? m_states.find(widget) : m_states.end();
    if (it == m_states.end())
        return QObject::eventFilter(watched, event);
    State &state = it.value();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton) {
            state.leftPressed = true;
            state.pressedInTitle = e->pos().y() < kTitleHeight;
            const QRect frame = widget->frameGeometry();
            state.pressedEdges = edgesAt(e->globalPos(), frame);
            // The grip point within the frame: a press at (340,215) on a frame at (300,200) gives
            // (40,15), and a move to (400,260) then puts the frame at (360,245).
            state.dragOffset = e->globalPos() - frame.topLeft();
            if (state.rubberBand) {
                const bool onEdge = state.pressedEdges != None;
                if ((onEdge && m_rubberBandOnResize) || (!onEdge && m_rubberBandOnMove)) {
                    state.rubberBand->setGeometry(frame);
                    state.rubberBand->show();
                }
            }
        }
        // Returning true consumes the event, so the widget's own mouse handlers do not see it.
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            release(state);
        return true;
    }
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (state.leftPressed) {
            // Resizing is tried before moving, so a top corner resizes although it lies in the
            // title strip. The top border alone has neither Left nor Right and falls through to
            // the move.
            if (m_resizable && (state.pressedEdges & (Left | Right))) {
                const bool band = m_rubberBandOnResize && state.rubberBand;
                // With a band, each step starts from the outline, since the window keeps its old
                // geometry until the release.
                const QRect current =
                    band ? state.rubberBand->frameGeometry() : widget->frameGeometry();
                const QRect r =
                    resized(current, state.pressedEdges, e->globalPos(), widget->minimumSize());
                if (r.isValid()) {
                    if (band)
                        state.rubberBand->setGeometry(r);
                    else
                        widget->setGeometry(r);
                }
            } else if (m_movable && state.pressedInTitle) {
                const QPoint target = e->globalPos() - state.dragOffset;
                if (m_rubberBandOnMove && state.rubberBand)
                    state.rubberBand->move(target);
                else
                    widget->move(target);
            }
        } else if (m_resizable) {
            updateCursor(state, e->globalPos());
        }
        return true;
    }
    case QEvent::HoverMove: {
        // Hover positions are relative to the widget, while edgesAt() compares global ones.
        if (m_resizable)
            updateCursor(state, widget->mapToGlobal(static_cast<QHoverEvent *>(event)->pos()));
        return true;
    }
    case QEvent::Leave:
        // During a drag the pointer may leave the window, and the resize cursor has to stay.
        if (!state.leftPressed)
            widget->unsetCursor();
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

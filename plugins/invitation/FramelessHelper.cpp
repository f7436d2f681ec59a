#include "plugins/invitation/FramelessHelper.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

FramelessHelper::FramelessHelper(QObject *parent)
    : QObject(parent)
{}

FramelessHelper::~FramelessHelper() = default;

void FramelessHelper::attachWidget(QWidget *widget)
{
    if (!widget || m_states.contains(widget))
        return;
    m_states.insert(widget, State());
    widget->setMouseTracking(true);
    widget->setAttribute(Qt::WA_Hover);
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, [this, widget] { m_states.remove(widget); });
}

void FramelessHelper::setEdgeWidth(int width)
{
    if (width > 0)
        m_edge = width;
}

int FramelessHelper::edgesAt(const QWidget *widget, const QPoint &pos) const
{
    if (!widget)
        return None;
    int edges = None;
    if (pos.x() >= 0 && pos.x() < m_edge)
        edges |= Left;
    else if (pos.x() <= widget->width() && pos.x() > widget->width() - m_edge)
        edges |= Right;
    if (pos.y() >= 0 && pos.y() < m_edge)
        edges |= Top;
    else if (pos.y() <= widget->height() && pos.y() > widget->height() - m_edge)
        edges |= Bottom;
    return edges;
}

QRect FramelessHelper::resized(const QRect &start, int edges, const QPoint &delta,
                               const QSize &minimum)
{
    QRect r = start;
    if (edges & Left)
        r.setLeft(qMin(start.left() + delta.x(), start.right() - minimum.width() + 1));
    if (edges & Right)
        r.setRight(qMax(start.right() + delta.x(), start.left() + minimum.width() - 1));
    if (edges & Top)
        r.setTop(qMin(start.top() + delta.y(), start.bottom() - minimum.height() + 1));
    if (edges & Bottom)
        r.setBottom(qMax(start.bottom() + delta.y(), start.top() + minimum.height() - 1));
    return r;
}

bool FramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    auto it = widget ? m_states.find(widget) : m_states.end();
    if (it == m_states.end())
        return QObject::eventFilter(watched, event);
    State &state = it.value();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() != Qt::LeftButton)
            break;
        state.edges = m_resize ? edgesAt(widget, e->pos()) : None;
        state.moving = state.edges == None && m_move && e->pos().y() < m_titleHeight;
        state.pressGlobal = e->globalPos();
        state.startGeometry = widget->geometry();
        if (state.edges != None || state.moving)
            return true;
        break;
    }
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->buttons() & Qt::LeftButton) {
            const QPoint delta = e->globalPos() - state.pressGlobal;
            if (state.edges != None) {
                widget->setGeometry(
                    resized(state.startGeometry, state.edges, delta, widget->minimumSize()));
                return true;
            }
            if (state.moving) {
                widget->move(state.startGeometry.topLeft() + delta);
                return true;
            }
        } else if (m_resize) {
            const int edges = edgesAt(widget, e->pos());
            if ((edges & (Left | Top)) == (Left | Top) ||
                (edges & (Right | Bottom)) == (Right | Bottom))
                widget->setCursor(Qt::SizeFDiagCursor);
            else if ((edges & (Right | Top)) == (Right | Top) ||
                     (edges & (Left | Bottom)) == (Left | Bottom))
                widget->setCursor(Qt::SizeBDiagCursor);
            else if (edges & (Left | Right))
                widget->setCursor(Qt::SizeHorCursor);
            else if (edges & (Top | Bottom))
                widget->setCursor(Qt::SizeVerCursor);
            else
                widget->unsetCursor();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        state.edges = None;
        state.moving = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

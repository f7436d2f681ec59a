#include "meetingui/mainwindow/FramelessHelper.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWidget>

namespace {
int g_edgeWidth = 5;
int g_dragAreaHeight = 30;
} // namespace

FramelessHelper::FramelessHelper(QWidget *widget)
    : QObject(widget)
    , m_widget(widget)
    , m_savedFlags(widget->windowFlags())
{
    m_widget->setMouseTracking(true);
    m_widget->setAttribute(Qt::WA_Hover, true);
    updateRubberBand();
}

FramelessHelper::~FramelessHelper()
{
    m_widget->setMouseTracking(false);
    // Flags are put back only when they changed: setWindowFlags hides a
    // shown window.
    if (m_widget->windowFlags() != m_savedFlags)
        m_widget->setWindowFlags(m_savedFlags);
    m_widget->setAttribute(Qt::WA_Hover, false);
    delete m_rubberBand;
}

void FramelessHelper::setMoveWithRubberBand(bool enabled)
{
    m_moveWithRubberBand = enabled;
    updateRubberBand();
}

void FramelessHelper::setEdgeWidth(unsigned int width)
{
    if (width > 0)
        g_edgeWidth = static_cast<int>(width);
}

void FramelessHelper::setDragAreaHeight(unsigned int height)
{
    if (height > 0)
        g_dragAreaHeight = static_cast<int>(height);
}

int FramelessHelper::edgeWidth()
{
    return g_edgeWidth;
}

int FramelessHelper::dragAreaHeight()
{
    return g_dragAreaHeight;
}

void FramelessHelper::updateRubberBand()
{
    if ((m_moveWithRubberBand || m_resizeWithRubberBand) && !m_rubberBand) {
        m_rubberBand = new QRubberBand(QRubberBand::Rectangle);
    } else if (!m_moveWithRubberBand && !m_resizeWithRubberBand) {
        delete m_rubberBand;
        m_rubberBand = nullptr;
    }
}

FramelessHelper::EdgeHitState FramelessHelper::hitTest(const QPoint &global, const QRect &frame,
                                                       int edge)
{
    const int x = global.x(), y = global.y();
    const int fx = frame.x(), fy = frame.y(), fw = frame.width(), fh = frame.height();
    EdgeHitState s;
    s.left = x >= fx && x <= fx + edge;
    s.right = x >= fx + fw - edge && x <= fx + fw;
    s.top = y >= fy && y <= fy + edge;
    s.bottom = y >= fy + fh - edge && y <= fy + fh;
    s.topLeft = s.top && s.left;
    s.bottomLeft = s.bottom && s.left;
    s.topRight = s.top && s.right;
    s.bottomRight = s.bottom && s.right;
    s.onEdges = s.left || s.right || s.top || s.bottom;
    return s;
}

void FramelessHelper::updateCursor(const QPoint &global)
{
    if (m_widget->isFullScreen() || m_widget->isMaximized()) {
        if (m_cursorSet)
            m_widget->unsetCursor();
        return;
    }
    m_hoverHit = hitTest(global, m_widget->frameGeometry(), g_edgeWidth);
    const EdgeHitState &h = m_hoverHit;
    if (h.topLeft || h.bottomRight) {
        m_widget->setCursor(Qt::SizeFDiagCursor);
        m_cursorSet = true;
    } else if (h.topRight || h.bottomLeft) {
        m_widget->setCursor(Qt::SizeBDiagCursor);
        m_cursorSet = true;
    } else if (h.left || h.right) {
        m_widget->setCursor(Qt::SizeHorCursor);
        m_cursorSet = true;
    } else if (h.top || h.bottom) {
        m_widget->setCursor(Qt::SizeVerCursor);
        m_cursorSet = true;
    } else if (m_cursorSet) {
        m_widget->unsetCursor();
        m_cursorSet = false;
    }
}

void FramelessHelper::onMousePress(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_buttonHeld = true;
    m_pressInDragArea = event->pos().y() < g_dragAreaHeight;
    const QRect frame = m_widget->frameGeometry();
    m_pressedHit = hitTest(event->globalPos(), frame, g_edgeWidth);
    m_dragOffset = event->globalPos() - frame.topLeft();
    if (m_rubberBand && ((m_pressedHit.onEdges && m_resizeWithRubberBand) ||
                         (!m_pressedHit.onEdges && m_moveWithRubberBand))) {
        m_rubberBand->setGeometry(frame);
        m_rubberBand->show();
    }
}

void FramelessHelper::onMouseMove(QMouseEvent *event)
{
    if (m_buttonHeld) {
        if (m_resizeEnabled && m_pressedHit.onEdges)
            resizeTo(event->globalPos());
        else if (m_moveEnabled && m_pressInDragArea)
            moveTo(event->globalPos());
    } else if (m_resizeEnabled) {
        updateCursor(event->globalPos());
    }
}

void FramelessHelper::onMouseRelease(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_buttonHeld = false;
    m_pressInDragArea = false;
    m_pressedHit = EdgeHitState();
    if (m_rubberBand && m_rubberBand->isVisible()) {
        m_rubberBand->hide();
        m_widget->setGeometry(m_rubberBand->geometry());
    }
}

void FramelessHelper::onHoverMove(QHoverEvent *event)
{
    if (m_resizeEnabled)
        updateCursor(m_widget->mapToGlobal(event->pos()));
}

void FramelessHelper::onLeave(QEvent *)
{
    if (!m_buttonHeld)
        m_widget->unsetCursor();
}

void FramelessHelper::moveTo(const QPoint &global)
{
    const QPoint target = global - m_dragOffset;
    if (m_moveWithRubberBand && m_rubberBand)
        m_rubberBand->move(target);
    else
        m_widget->move(target);
}

void FramelessHelper::resizeTo(const QPoint &global)
{
    const QRect start = m_resizeWithRubberBand && m_rubberBand ? m_rubberBand->frameGeometry()
                                                               : m_widget->frameGeometry();
    int left = start.left(), top = start.top(), right = start.right(), bottom = start.bottom();
    const int minW = m_widget->minimumWidth();
    const int minH = m_widget->minimumHeight();
    const int x = global.x(), y = global.y();
    const EdgeHitState &h = m_pressedHit;
    if (h.topLeft) {
        left = x - 2;
        top = y - 2;
    } else if (h.bottomLeft) {
        left = x - 2;
        bottom = y + 2;
    } else if (h.topRight) {
        right = x + 2;
        top = y - 2;
    } else if (h.bottomRight) {
        right = x + 2;
        bottom = y + 2;
    } else if (h.left) {
        left = x - 2;
    } else if (h.right) {
        right = x + 2;
    } else if (h.top) {
        top = y - 2;
    } else if (h.bottom) {
        bottom = y + 2;
    }
    QRect rect(QPoint(left, top), QPoint(right, bottom));
    if (!rect.isValid())
        return;
    if (rect.width() < minW) {
        if (left == start.left())
            rect.setRight(start.right());
        else
            rect.setLeft(start.left());
    }
    if (rect.height() < minH) {
        if (top == start.top())
            rect.setBottom(start.bottom());
        else
            rect.setTop(start.top());
    }
    if (m_resizeWithRubberBand && m_rubberBand)
        m_rubberBand->setGeometry(rect);
    else
        m_widget->setGeometry(rect);
}

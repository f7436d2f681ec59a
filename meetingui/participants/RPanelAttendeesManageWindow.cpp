// The panel's own window handling: moving by a drag and resizing by its top
// and bottom edges, by geometry the panel sets itself (there may be no
// window manager to do either).
#include "meetingui/participants/RPanelAttendeesManage.h"

#include <QMouseEvent>

namespace Zq::RDaveVOView {

RPanelAttendeesManage::eResizeEdge RPanelAttendeesManage::resizeEdgeAt(int y, int height)
{
    if (y >= 0 && y <= kResizeBorder)
        return Edge_Top;
    if (y >= height - kResizeBorder && y <= height)
        return Edge_Bottom;
    return Edge_None;
}

void RPanelAttendeesManage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_resizeEdge = resizeEdgeAt(event->pos().y(), height());
    m_dragging = m_resizeEdge == Edge_None;
    m_dragOffset = pos() - event->globalPos();
    m_pressPoint = event->globalPos();
    m_pressGeometry = geometry();
    event->accept();
}

void RPanelAttendeesManage::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || (!m_dragging && m_resizeEdge == Edge_None)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (m_dragging) {
        move(event->globalPos() + m_dragOffset);
    } else {
        // The opposite edge stays where it is; the panel keeps at least its
        // minimum height and room for both edges.
        const int least = qMax(minimumHeight(), 2 * kResizeBorder + 2);
        const int dy = event->globalPos().y() - m_pressPoint.y();
        QRect g = m_pressGeometry;
        if (m_resizeEdge == Edge_Top)
            g.setTop(qMin(g.top() + dy, g.bottom() - least + 1));
        else
            g.setBottom(qMax(g.bottom() + dy, g.top() + least - 1));
        setGeometry(g);
    }
    event->accept();
}

void RPanelAttendeesManage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        m_resizeEdge = Edge_None;
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace Zq::RDaveVOView

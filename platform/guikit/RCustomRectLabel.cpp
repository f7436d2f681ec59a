#include "platform/guikit/RCustomRectLabel.h"

#include <QPainter>
#include <QRegion>

RCustomRectLabel::RCustomRectLabel(QWidget *parent, bool solid)
    : QWidget(parent)
    , m_solid(solid)
{
    setObjectName(QStringLiteral("RCustomRectLabel"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                   Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

RCustomRectLabel::~RCustomRectLabel() = default;

void RCustomRectLabel::setRectColor(const QColor &colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void RCustomRectLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The border ring only: the inside shows what lies under it.
    const QRect outer = rect();
    QRegion ring(outer);
    if (outer.width() > 2 * m_border && outer.height() > 2 * m_border)
        ring -= QRegion(outer.adjusted(m_border, m_border, -m_border, -m_border));
    setMask(ring);
}

void RCustomRectLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_solid) {
        painter.fillRect(rect(), m_colour);
        return;
    }
    painter.fillRect(rect(), Qt::white);
    QPen pen(m_colour, m_border * 2, Qt::DashLine);
    painter.setPen(pen);
    painter.drawRect(rect());
}

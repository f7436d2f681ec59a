/*
 * Paints a bubble with a pointer below it around one label and hides it by a timer. The lengths
 * taken from the display ratio in the constructor serve both the layout's margins and
 * paintEvent(), which keeps the text inside the body and off the pointer.
 */
#include "meetingui/settings/RTriangleTipWidget.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTimer>

namespace Zq::RDaveVOView {

RTriangleTipWidget::RTriangleTipWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RTriangleTipWidget"));
    resize(207, 42);
    setWindowTitle(QStringLiteral("Form"));
    auto *layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("label"));
    // The owners' texts are their own, never markup.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setStyleSheet(QStringLiteral("color: #303133;"));
    m_text->setText(QCoreApplication::translate("RTriangleTipWidget", "点击此处连接音频"));
    layout->addWidget(m_text, 0, 0, 1, 1, Qt::AlignCenter);
    setAttribute(Qt::WA_TranslucentBackground);
    // A child of its parent, not a window of its own.
    setWindowFlags(Qt::FramelessWindowHint);
    m_ratio = Wendrill::displayRadio();
    m_triangleHalfWidth = static_cast<int>(8 * m_ratio);
    m_triangleHeight = static_cast<int>(8 * m_ratio);
    // The bottom margin also covers the pointer's height: at a ratio of 1.5 the top gets 12 and
    // the bottom 12 + 12 = 24, so the text is centred in the body alone.
    layout->setContentsMargins(static_cast<int>(10 * m_ratio), static_cast<int>(8 * m_ratio),
                               static_cast<int>(10 * m_ratio),
                               static_cast<int>(m_triangleHeight + 8 * m_ratio));
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // The timer is not single-shot and would fire again each period without this stop.
        m_timer->stop();
        hide();
    });
    // An explicit hide keeps the tip from appearing together with its parent; it waits for
    // showTip().
    hide();
}

RTriangleTipWidget::~RTriangleTipWidget()
{
    if (m_timer->isActive())
        m_timer->stop();
}

// The value is not limited here. The pointer stays under the body while x is at least
// m_triangleHalfWidth from both edges.
void RTriangleTipWidget::setArrowX(int x)
{
    m_arrowX = x;
    update();
}

void RTriangleTipWidget::setText(const QString &text)
{
    m_text->setText(text);
    QFont font = m_text->font();
    font.setPixelSize(static_cast<int>(13 * m_ratio));
    m_text->setFont(font);
    // Measured with the font just set, so the size has to come first. At a ratio of 1.25 that is
    // 16 pixels, cut from 16.25.
    m_text->setFixedWidth(QFontMetrics(font).horizontalAdvance(text));
    adjustSize();
}

QString RTriangleTipWidget::text() const
{
    return m_text->text();
}

void RTriangleTipWidget::showTip(int msec)
{
    if (msec >= 0)
        m_timer->start(msec);
    show();
    activateWindow();
    // As a child widget it shares its parent's stacking order, and this puts it over its siblings.
    raise();
}

void RTriangleTipWidget::hideTip()
{
    // Stopped so that an old period cannot end a tip shown later.
    m_timer->stop();
    hide();
}

bool RTriangleTipWidget::timerActive() const
{
    return m_timer->isActive();
}

void RTriangleTipWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 255));
    const int h = height();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(QRectF(0, 0, width(), h - m_triangleHeight), 10, 10, Qt::AbsoluteSize);
    QPolygonF pointer;
    // With a height of 42, a ratio of 1 and the arrow at 100, the body ends at 34 and the corners
    // are (92, 34), (108, 34) and (100, 42). Without a pen no line shows where the two shapes
    // meet.
    pointer << QPointF(m_arrowX - m_triangleHalfWidth, h - m_triangleHeight)
            << QPointF(m_arrowX + m_triangleHalfWidth, h - m_triangleHeight)
            << QPointF(m_arrowX, h);
    path.addPolygon(pointer);
    path.closeSubpath();
    painter.drawPath(path);
    QWidget::paintEvent(event);
}

} // namespace Zq::RDaveVOView

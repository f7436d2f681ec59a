#include "meetingui/settings/RTriangleTipWidget.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

RTriangleTipWidget::RTriangleTipWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RTriangleTipWidget"));
    setAttribute(Qt::WA_TranslucentBackground);
    const float ratio = Wendrill::displayRadio();
    m_arrowHeight = static_cast<int>(6 * ratio);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(static_cast<int>(10 * ratio), static_cast<int>(6 * ratio),
                               static_cast<int>(10 * ratio),
                               static_cast<int>(6 * ratio) + m_arrowHeight);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("tipLabel"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setStyleSheet(QStringLiteral("color: white;"));
    layout->addWidget(m_text);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &RTriangleTipWidget::hide);
    hide();
}

RTriangleTipWidget::~RTriangleTipWidget() = default;

void RTriangleTipWidget::setArrowX(int x)
{
    m_arrowX = x;
    update();
}

void RTriangleTipWidget::setText(const QString &text)
{
    m_text->setText(text);
    adjustSize();
}

QString RTriangleTipWidget::text() const
{
    return m_text->text();
}

void RTriangleTipWidget::showFor(int milliseconds)
{
    show();
    raise();
    m_timer->start(milliseconds);
}

void RTriangleTipWidget::hideTip()
{
    m_timer->stop();
    hide();
}

bool RTriangleTipWidget::timerActive() const
{
    return m_timer->isActive();
}

void RTriangleTipWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body(0, 0, width(), height() - m_arrowHeight);
    QPainterPath path;
    path.addRoundedRect(body, 4, 4);
    const qreal x = qBound<qreal>(m_arrowHeight, m_arrowX, width() - m_arrowHeight);
    QPainterPath arrow;
    arrow.moveTo(x - m_arrowHeight, body.bottom());
    arrow.lineTo(x, height());
    arrow.lineTo(x + m_arrowHeight, body.bottom());
    arrow.closeSubpath();
    painter.fillPath(path.united(arrow), QColor(0x3a, 0x7b, 0xd5));
}

} // namespace Zq::RDaveVOView

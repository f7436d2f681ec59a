#include "plugins/meetingpage/widgets/JoinMeetingRTipDialog.h"

#include "foundation/ui/UiHelpers.h"

#include <QPainter>
#include <QPainterPath>

namespace Pelmark {

JoinMeetingRTipDialog::JoinMeetingRTipDialog(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("RSystemSettingVideoTipDialog"));
    setAttribute(Qt::WA_TranslucentBackground);
    m_ratio = Lomadex::displayRadio();
    m_titleLabel.setObjectName(QStringLiteral("tip_title"));
    m_contentLabel.setObjectName(QStringLiteral("tip_contents"));
    m_titleLabel.setTextFormat(Qt::PlainText);
    m_contentLabel.setTextFormat(Qt::PlainText);
    m_titleLabel.setStyleSheet(
        QStringLiteral("font-size:%1px;font-weight:bold;color:#2D2F33;").arg(int(14 * m_ratio)));
    m_contentLabel.setStyleSheet(
        QStringLiteral("font-size:%1px;color:#606266;").arg(int(12 * m_ratio)));
    m_layout.addWidget(&m_titleLabel);
    m_layout.addWidget(&m_contentLabel, 1);
    setLayout(&m_layout);
    setArrowLeft(false);
}

void JoinMeetingRTipDialog::setArrowLeft(bool left)
{
    m_arrowLeft = left;
    const int a = int(8 * m_ratio);
    const int m = int(12 * m_ratio);
    if (left)
        m_layout.setContentsMargins(m + a, m, m, m);
    else
        m_layout.setContentsMargins(m, m, m, m + a);
    update();
}

void JoinMeetingRTipDialog::setTipTitle(QString title)
{
    m_titleLabel.setText(title);
}

void JoinMeetingRTipDialog::setTipContent(QString content)
{
    m_contentLabel.setWordWrap(true);
    m_contentLabel.setText(content);
}

void JoinMeetingRTipDialog::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal a = 8 * m_ratio;
    QRectF body = rect();
    QPainterPath path;
    if (m_arrowLeft) {
        body.adjust(a, 0.5, -0.5, -0.5);
        path.addRoundedRect(body, 6, 6);
        QPolygonF arrow;
        const qreal cy = body.center().y();
        arrow << QPointF(body.left(), cy - a) << QPointF(0.5, cy) << QPointF(body.left(), cy + a);
        QPainterPath tip;
        tip.addPolygon(arrow);
        path = path.united(tip);
    } else {
        body.adjust(0.5, 0.5, -0.5, -a);
        path.addRoundedRect(body, 6, 6);
        QPolygonF arrow;
        const qreal cx = body.center().x();
        arrow << QPointF(cx - a, body.bottom()) << QPointF(cx, height() - 0.5)
              << QPointF(cx + a, body.bottom());
        QPainterPath tip;
        tip.addPolygon(arrow);
        path = path.united(tip);
    }
    // Every pixel painted: beside the bubble's corners and arrow the tip is
    // the page's white, so it reads the same where no compositing manager
    // blends translucent windows (there those pixels would come out black).
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(0xE2, 0xE3, 0xE5));
    p.setBrush(Qt::white);
    p.drawPath(path);
}

} // namespace Pelmark

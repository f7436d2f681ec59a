/*
 * Paints a frameless dialog as a white bubble with an arrow and lays a title and a text inside it.
 * The constructor reads the display ratio before it builds the label styles and calls initUI,
 * since both multiply by it. Later, setArrowLeft only stores the side and asks for a repaint;
 * paintEvent then draws what bubblePath computes from the current size.
 */
#include "plugins/meetingpage/widgets/JoinMeetingRTipDialog.h"

#include "foundation/ui/UiHelpers.h"

#include <QPainter>
#include <QSysInfo>

namespace Pelmark {

JoinMeetingRTipDialog::JoinMeetingRTipDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RSystemSettingVideoTipDialog"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::Dialog);
#ifdef Q_OS_WIN
    // The bubble does not fill the widget's rectangle; translucency keeps the corners and the
    // strip beside the arrow clear.
    if (QSysInfo::windowsVersion() != QSysInfo::WV_XP)
        setAttribute(Qt::WA_TranslucentBackground);
#else
    setAttribute(Qt::WA_TranslucentBackground);
#endif
    m_ratio = Lomadex::displayRadio();
    m_titleLabel.setTextFormat(Qt::PlainText);
    m_contentLabel.setTextFormat(Qt::PlainText);
    m_titleLabel.setStyleSheet(
        QStringLiteral("font-size:%1px;font-weight:bold;color:#2D2F33;").arg(int(14 * m_ratio)));
    m_contentLabel.setStyleSheet(
        QStringLiteral("font-size:%1px;color:#606266;").arg(int(12 * m_ratio)));
    initUI();
}

void JoinMeetingRTipDialog::initUI()
{
    m_titleLabel.setObjectName(QStringLiteral("tip_title"));
    m_contentLabel.setObjectName(QStringLiteral("tip_contents"));
    const int margin = int(20 * m_ratio);
    m_layout.setContentsMargins(margin, margin, margin, margin);
    m_layout.addWidget(&m_titleLabel, 0, Qt::AlignVCenter);
    m_layout.addSpacing(int(4 * m_ratio));
    m_layout.addWidget(&m_contentLabel, 0, Qt::AlignVCenter);
    m_layout.addStretch(0);
    // The layout and labels are members, destroyed before the QDialog base, so they have left its
    // child list by the time it deletes its children.
    setLayout(&m_layout);
}

void JoinMeetingRTipDialog::setArrowLeft(bool left)
{
    m_arrowLeft = left;
    update();
}

void JoinMeetingRTipDialog::setTipTitle(QString title)
{
    m_titleLabel.setText(title);
}

void JoinMeetingRTipDialog::setTipContent(QString content)
{
    m_contentLabel.setText(content);
    m_contentLabel.setWordWrap(true);
}

// The arrow stays in unscaled pixels at every display ratio: the page places
// the popup so that the tip at (0, 104) or (w - 104, h) meets the pointer.
QPainterPath JoinMeetingRTipDialog::bubblePath() const
{
    const qreal w = width();
    const qreal h = height();
    QPainterPath path;
    if (m_arrowLeft) {
        // The body starts at x = 12 and leaves that strip to the arrow, whose base runs from y =
        // 96 to 112. The outline needs a height above 124, so that the lower corner begins below
        // the arrow.
        path.moveTo(24, 0);
        path.cubicTo(12, 0, 12, 12, 12, 12);
        path.lineTo(12, 96);
        path.lineTo(0, 104);
        path.lineTo(12, 112);
        path.lineTo(12, h - 12);
        path.cubicTo(12, h, 24, h, 24, h);
        path.lineTo(w - 12, h);
        path.cubicTo(w - 12, h, w - 1, h, w - 1, h - 12);
        path.lineTo(w - 1, 12);
        path.cubicTo(w - 1, 0, w - 13, 0, w - 13, 0);
        path.lineTo(24, 0);
    } else {
        // Here the body ends at h - 12 and the arrow fills the strip under it. With w = 300 and h
        // = 150 the base runs from x = 188 to 204 at y = 138, and the tip is at (196, 150).
        path.moveTo(12, 0);
        path.cubicTo(0, 0, 0, 12, 0, 12);
        path.lineTo(0, h - 24);
        path.cubicTo(0, h - 12, 12, h - 12, 12, h - 12);
        path.lineTo(w - 112, h - 12);
        path.lineTo(w - 104, h);
        path.lineTo(w - 96, h - 12);
        path.lineTo(w - 13, h - 12);
        path.cubicTo(w - 13, h - 12, w - 1, h - 12, w - 1, h - 24);
        path.lineTo(w - 1, 12);
        path.cubicTo(w - 1, 0, w - 13, 0, w - 13, 0);
        path.lineTo(12, 0);
    }
    return path;
}

void JoinMeetingRTipDialog::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0, 0, 0, 25));
    p.setBrush(QColor(255, 255, 255, 255));
    p.drawPath(bubblePath());
}

} // namespace Pelmark

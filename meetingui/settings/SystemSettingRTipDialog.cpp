/*
 * Shows a frameless tip window whose visible shape is a balloon painted behind two labels. The
 * constructor reads the display ratio once, and margins, spacing and outline all scale by it, so a
 * ratio change later does not reach an existing dialog. Callers set the texts and the arrow side,
 * and losing the focus hides the window again.
 */
#include "meetingui/settings/SystemSettingRTipDialog.h"

#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QLabel>
#include <QPainter>

namespace Zq::RDaveVOView {

SystemSettingRTipDialog::SystemSettingRTipDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SystemSettingRTipDialog"));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));
    setObjectName(QStringLiteral("RSystemSettingVideoTipDialog"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    if (Wendrill::getSystemVersion() != 1)
        RWindow::setTranslucentWhenComposited(this);
    m_ratio = Wendrill::displayRadio();
    // The margin exceeds the arrow's depth of 12 units, so the labels clear the outline with the
    // arrow on either side. At a ratio of 1.25 the margin is 25 pixels.
    const int margin = static_cast<int>(20 * m_ratio);
    m_layout.setContentsMargins(margin, margin, margin, margin);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("tip_title"));
    m_contents = new QLabel(this);
    m_contents->setObjectName(QStringLiteral("tip_contents"));
    m_contents->setWordWrap(true);
    m_layout.addWidget(m_title, 0, Qt::AlignVCenter);
    m_layout.addSpacing(static_cast<int>(4 * m_ratio));
    m_layout.addWidget(m_contents, 0, Qt::AlignVCenter);
    m_layout.addStretch();
    setLayout(&m_layout);
    // The dialog itself must be able to hold the focus, since focusOutEvent() is what hides it.
    setFocusPolicy(Qt::StrongFocus);
}

// The member layout detaches itself from the dialog when it is destroyed,
// before the dialog's own destructor would delete it.
SystemSettingRTipDialog::~SystemSettingRTipDialog() = default;

void SystemSettingRTipDialog::setTipTitle(const QString &title)
{
    m_title->setText(title);
}

void SystemSettingRTipDialog::setTipContents(const QString &contents)
{
    m_contents->setText(contents);
}

void SystemSettingRTipDialog::setArrowLeft(bool left)
{
    m_arrowLeft = left;
    update();
}

// Traces the outline from the top left, down the left side, along the bottom and up the right. The
// body gives up 12 * r on the arrow's side. For 400 x 300 at r = 1, the bottom arrow runs (288,
// 288), (296, 300), (304, 288), and the left one (12, 96), (0, 104), (12, 112). A width under 124
// * r with the bottom arrow, or such a height with the left one, makes the edge double back.
QPainterPath SystemSettingRTipDialog::balloon(qreal w, qreal h, qreal r, bool arrowLeft)
{
    QPainterPath p;
    if (!arrowLeft) {
        p.moveTo(12 * r, 0);
        p.cubicTo(0, 0, 0, 12 * r, 0, 12 * r);
        p.lineTo(0, h - 24 * r);
        p.cubicTo(0, h - 12 * r, 12 * r, h - 12 * r, 12 * r, h - 12 * r);
        p.lineTo(w - 112 * r, h - 12 * r);
        p.lineTo(w - 104 * r, h);
        p.lineTo(w - 96 * r, h - 12 * r);
        p.lineTo(w - 13 * r, h - 12 * r);
        p.cubicTo(w - 13 * r, h - 12 * r, w - r, h - 12 * r, w - r, h - 24 * r);
        p.lineTo(w - r, 12 * r);
        p.cubicTo(w - r, 0, w - 13 * r, 0, w - 13 * r, 0);
        p.lineTo(12 * r, 0);
    } else {
        p.moveTo(24 * r, 0);
        p.cubicTo(12 * r, 0, 12 * r, 12 * r, 12 * r, 12 * r);
        p.lineTo(12 * r, 96 * r);
        p.lineTo(0, 104 * r);
        p.lineTo(12 * r, 112 * r);
        p.lineTo(12 * r, h - 12 * r);
        p.cubicTo(12 * r, h, 24 * r, h, 24 * r, h);
        p.lineTo(w - 12 * r, h);
        p.cubicTo(w - 12 * r, h, w - r, h, w - r, h - 12 * r);
        p.lineTo(w - 1, 12 * r);
        p.cubicTo(w - r, 0, w - 13 * r, 0, w - 13 * r, 0);
        p.lineTo(24 * r, 0);
    }
    p.closeSubpath();
    return p;
}

void SystemSettingRTipDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0, 0, 0, 25));
    painter.setBrush(Qt::white);
    painter.drawPath(balloon(width(), height(), m_ratio, m_arrowLeft));
}

void SystemSettingRTipDialog::mousePressEvent(QMouseEvent *) {}

void SystemSettingRTipDialog::focusInEvent(QFocusEvent *event)
{
    QDialog::focusInEvent(event);
}

// Hiding neither destroys the dialog nor emits finished(), so the same object can be shown again
// with its texts and arrow side intact.
void SystemSettingRTipDialog::focusOutEvent(QFocusEvent *event)
{
    hide();
    QDialog::focusOutEvent(event);
}

} // namespace Zq::RDaveVOView

/*
 * Builds a row with a text and a chevron that works as an open/close switch. A mouse release sends
 * the wanted state out as a signal, flips the stored state and then redraws the chevron to match
 * what was sent. The widget opens nothing itself and leaves that to the receiver of the signal.
 * Its pixel sizes scale by a display ratio read once, at construction.
 */
#include "plugins/meetingpage/schedulemeetingwgt/scheduleMeetingClickedWgt.h"

#include "foundation/ui/UiHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QVariant>

namespace Pelmark {

namespace {

// A small chevron: down while closed (style 0), up while open (style 1).
QPixmap chevron(int style, float ratio)
{
    // The cast cuts the fraction: ratio 1.5 gives 18 pixels, and 1.3 gives 15 from 15.6.
    const int side = int(12 * ratio);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x3b, 0x7c, 0xff), 1.5 * double(ratio)));
    const double a = side * 0.2;
    const double b = side * 0.8;
    const double top = side * 0.35;
    const double bottom = side * 0.65;
    QPainterPath path;
    if (style == 0) {
        path.moveTo(a, top);
        path.lineTo(side / 2.0, bottom);
        path.lineTo(b, top);
    } else {
        path.moveTo(a, bottom);
        path.lineTo(side / 2.0, top);
        path.lineTo(b, bottom);
    }
    painter.drawPath(path);
    return pixmap;
}

} // namespace

scheduleMeetingClickedWgt::scheduleMeetingClickedWgt(QWidget *parent)
    : QWidget(parent)
    , m_ratio(Lomadex::displayRadio())
{
    setObjectName(QStringLiteral("clikedWgt"));
    setWindowTitle(tr("Form"));
    setCursor(Qt::PointingHandCursor);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(int(4 * m_ratio));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("label_text"));
    m_text->setTextFormat(Qt::PlainText);
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("label_icon"));
    row->addWidget(m_text);
    row->addWidget(m_icon);
    row->addStretch(1);
    outer->addLayout(row);
    // The closed icon pairs with m_expand starting as true, so the first release asks for opening.
    showIconState(0);
}

void scheduleMeetingClickedWgt::setText(const QString &text)
{
    m_text->setText(text);
    QFont font = m_text->font();
    font.setPixelSize(int(14 * m_ratio));
    m_text->setFont(font);
    // The width is measured with the font sized just above; measuring before that change would cut
    // or pad the text.
    m_text->setFixedWidth(QFontMetrics(font).horizontalAdvance(text));
}

void scheduleMeetingClickedWgt::mouseReleaseEvent(QMouseEvent *event)
{
    // One copy serves the signal, the flip and the icon, so they agree whatever a connected slot
    // does in between.
    const bool expand = m_expand;
    Q_EMIT signal_clicked(expand);
    m_expand = !expand;
    showIconState(expand ? 1 : 0);
    QWidget::mouseReleaseEvent(event);
}

void scheduleMeetingClickedWgt::showIconState(int style)
{
    m_icon->setProperty("CurStyle", style);
    m_icon->setPixmap(chevron(style, m_ratio));
    // The skin keys the icon's look on the property: polish again.
    m_icon->style()->unpolish(m_icon);
    m_icon->style()->polish(m_icon);
}

} // namespace Pelmark

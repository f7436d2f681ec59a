/*
 * Shows a message beside a painted badge, with one button that accepts the dialog. The display
 * ratio is read once at construction and kept, so the sheet, the margins, the box and each badge
 * painted later by setLevel() use the same scale. The setters write straight into the child
 * widgets, and the text getters read from them.
 */
#include "platform/guikit/RTipDialog.h"

#include "platform/guikit/RScaledLength.h"
#include "platform/system/RDisplayScale.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A round badge in the level's colour, drawn at 20 px grown by `ratio`; no
// image files are needed.
QPixmap levelBadge(int level, float ratio)
{
    // The scale below is taken from the rounded side, not from the ratio, so the circle fills the
    // pixmap exactly: at 1.33 the side is 27 and the scale 1.35. The drawing code can then keep to
    // a 20 by 20 grid.
    const int side = scaledLength(20, ratio);
    QPixmap pixmap(side, side);
    // A new pixmap's content is undefined; without this the corners outside the circle could show
    // garbage.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(qreal(side) / 20, qreal(side) / 20);
    // Any level other than 1 or 2 gets the blue badge.
    const QColor colour = level == 1   ? QColor(0x34, 0xB5, 0x54)
                          : level == 2 ? QColor(0xF5, 0xA6, 0x23)
                                       : QColor(0x60, 0x90, 0xFF);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(0, 0, 20, 20);
    // The pen's width is in grid units too, so strokes thicken with the badge: 3 pixels at ratio
    // 1.5.
    painter.setPen(QPen(Qt::white, 2));
    // Level 1 gets a tick; the others get an exclamation mark, a line with a dot under it.
    if (level == 1) {
        painter.drawLine(5, 10, 9, 14);
        painter.drawLine(9, 14, 15, 6);
    } else {
        painter.drawLine(10, 5, 10, 11);
        painter.drawPoint(10, 15);
    }
    return pixmap;
}

} // namespace

RTipDialog::RTipDialog(QWidget *parent, int type)
    : QDialog(parent)
    , m_ratio(Zq::displayRadio())
{
    // The type has no effect on the dialog; the badge follows setLevel() alone.
    Q_UNUSED(type);
    // Lengths are written for ratio 1.0 and grown by the screen's ratio (the
    // tip kept its 1.0 size and 14 px text on a wider screen).
    const auto s = [this](int pixels) { return scaledLength(pixels, m_ratio); };
    setObjectName(QStringLiteral("RTipDialog"));
    // At ratio 1.5 the 14px text becomes 21px and the 28px button height 42px, while the 1px
    // border stays as it is.
    setStyleSheet(scaledStyleSheet(
        QStringLiteral(
            "QDialog#RTipDialog{background:#FFFFFF;border:1px solid #E5E6E8;}"
            "QLabel#tipText{color:#333333;font-size:14px;}"
            "QPushButton#tipOk{background:#6090FF;color:#FFFFFF;border:0;border-radius:4px;"
            "min-width:80px;min-height:28px;font-size:12px;}"),
        m_ratio));
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("tipIcon"));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("tipText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("tipOk"));
    auto *row = new QHBoxLayout;
    row->setSpacing(s(10));
    row->addWidget(m_icon);
    row->addWidget(m_text, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(s(20), s(24), s(20), s(20));
    layout->setSpacing(s(18));
    layout->addLayout(row);
    layout->addLayout(buttons);
    setFixedSize(s(360), s(140));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // Paints the first badge, so it has to come after m_icon is created.
    setLevel(0);
}

RTipDialog::~RTipDialog() = default;

void RTipDialog::setLevel(const int &level)
{
    m_level = level;
    m_icon->setPixmap(levelBadge(level, m_ratio));
}

void RTipDialog::setTipMessage(const QString &text)
{
    m_text->setText(text);
}

void RTipDialog::setButtonText(const QString &text)
{
    m_ok->setText(text);
}

QString RTipDialog::buttonText() const
{
    return m_ok->text();
}

int RTipDialog::level() const
{
    return m_level;
}

QString RTipDialog::tipMessage() const
{
    return m_text->text();
}

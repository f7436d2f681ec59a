/*
 * Lays out an arrow picture beside a caption and turns a left press that reaches the header into
 * signal_return(). The constructor draws its arrow through the static backArrow(), which needs no
 * header object and so can serve other buttons too. What going back means is left to whoever
 * connects to the signal.
 */
#include "meetingui/settings/BackWgt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

BackWgt::BackWgt(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BackWgt"));
    resize(134, 25);
    setWindowTitle(tr("BackWgt"));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(11);
    m_icon = new QPushButton(this);
    m_icon->setObjectName(QStringLiteral("BtnIcon"));
    // The icon is the back arrow a user aims at: its presses are the
    // header's, not a button's of its own that would swallow them.
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_icon->setFocusPolicy(Qt::NoFocus);
    // Without the skin's picture: a flat button showing the arrow.
    m_icon->setFlat(true);
    m_icon->setFixedSize(16, 20);
    m_icon->setIcon(backArrow(QSize(8, 14), QColor(88, 88, 88)));
    m_icon->setIconSize(QSize(8, 14));
    row->addWidget(m_icon);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("labeldisplay"));
    row->addWidget(m_caption);
    outer->addLayout(row);
}

BackWgt::~BackWgt() = default;

QPixmap BackWgt::backArrow(const QSize &size, const QColor &colour)
{
    // A null or tiny size is raised to 4 by 4, since a painter cannot begin on a null pixmap.
    QPixmap picture(size.expandedTo(QSize(4, 4)));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A quarter of the width, but at least 1.5: an 8 by 14 picture gets a pen of 2.0 and an arrow
    // from (6.4, 1.4) over its tip (1.6, 7) to (6.4, 12.6).
    QPen pen(colour, std::max(1.5, picture.width() / 4.0));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    const qreal w = picture.width();
    const qreal h = picture.height();
    const QPointF arrow[] = {{w * 0.8, h * 0.1}, {w * 0.2, h * 0.5}, {w * 0.8, h * 0.9}};
    painter.drawPolyline(arrow, 3);
    return picture;
}

void BackWgt::setFormLabelText(const QString &text)
{
    m_caption->setText(text);
}

void BackWgt::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT signal_return();
    // This still runs after the signal, so a directly connected slot must not delete the header at
    // once; deleteLater() fits.
    QWidget::mousePressEvent(event);
}

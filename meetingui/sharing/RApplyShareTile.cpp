/*
 * Draws one selectable tile and turns a left click into a selection and a signal. The tile only
 * ever checks itself on a click; clearing the other tiles is left to whoever receives the signal.
 * The checked state reaches the style sheet through the CurStyle property.
 */
#include "meetingui/sharing/RApplyShareTile.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

RApplyShareTile::RApplyShareTile(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("widget"));
    setAttribute(Qt::WA_StyledBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("labelImage"));
    m_picture->setAlignment(Qt::AlignCenter);
    // An explicit minimum lets the layout shrink the label below the size of its pixmap.
    m_picture->setMinimumSize(1, 1);
    column->addWidget(m_picture, 1);
    auto *row = new QHBoxLayout;
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("labelIcon"));
    m_icon->setFixedSize(16, 16);
    m_icon->setScaledContents(true);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("labelText"));
    // Window titles are other programs' text.
    m_text->setTextFormat(Qt::PlainText);
    row->addWidget(m_icon);
    row->addWidget(m_text, 1);
    column->addLayout(row);
    applyStyle();
}

RApplyShareTile::~RApplyShareTile() = default;

void RApplyShareTile::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    applyStyle();
}

void RApplyShareTile::setText(const QString &text)
{
    m_text->setText(text);
    // Tool tips detect rich text by themselves, so markup in a title is escaped to show as plain
    // characters.
    setToolTip(text.toHtmlEscaped());
}

QString RApplyShareTile::text() const
{
    return m_text->text();
}

void RApplyShareTile::setIcon(const QPixmap &icon)
{
    m_icon->setPixmap(icon);
}

void RApplyShareTile::setLabelImage(const QPixmap &picture)
{
    m_shown = picture;
    m_showsIcon = false;
    m_picture->setPixmap(picture);
}

void RApplyShareTile::setLabelIconImage(const QPixmap &icon)
{
    m_shown = icon;
    m_showsIcon = true;
    m_picture->setPixmap(icon);
}

void RApplyShareTile::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // A press that is dragged off the tile before the release selects nothing.
    if (event->button() != Qt::LeftButton || !rect().contains(event->pos()))
        return;
    // Checked before the signal, so receivers already see the new state; a tile that is checked
    // already reports the click again.
    setChecked(true);
    Q_EMIT signal_clicked(m_type, m_window);
}

void RApplyShareTile::applyStyle()
{
    setProperty("CurStyle", m_checked ? "selected" : "Normal");
    // Setting the style again makes the sheet's CurStyle rules apply to the new value.
    setStyle(QApplication::style());
}

} // namespace Zq::RDaveVOView

/*
 * Builds a tile with a picture, a badge lying over it and a caption row below, and turns a
 * complete left click into signal_clicked. The press handler notes whether the left button went
 * down; the release handler uses up that note, checks the tile and then emits. setChecked() itself
 * emits nothing, so setting the state from code raises no signal.
 */
#include "platform/guikit/RRadioWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>

RRadioWidget::RRadioWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RRadioWidget"));
    setAttribute(Qt::WA_StyledBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("imageLabel"));
    m_image->setAlignment(Qt::AlignCenter);
    m_image->setScaledContents(true);
    // A child of the picture label and in no layout, so it lies over the picture;
    // setLabelIconImage() has to size it itself.
    m_labelIcon = new QLabel(m_image);
    m_labelIcon->setObjectName(QStringLiteral("labelIcon"));
    m_labelIcon->hide();
    column->addWidget(m_image, 1);
    auto *caption = new QHBoxLayout;
    caption->setSpacing(4);
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("iconLabel"));
    m_icon->hide();
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("textLabel"));
    // Captions are window titles and names from elsewhere.
    m_text->setTextFormat(Qt::PlainText);
    caption->addWidget(m_icon);
    caption->addWidget(m_text, 1);
    column->addLayout(caption);
    setChecked(false);
}

RRadioWidget::~RRadioWidget() = default;

void RRadioWidget::setChecked(bool checked)
{
    m_checked = checked;
    setProperty("CurStyle", checked ? 1 : 0);
    // A style sheet rule that selects on a dynamic property is not evaluated again when the
    // property changes; polishing anew applies it.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void RRadioWidget::setText(const QString &text)
{
    m_text->setText(text);
}

QString RRadioWidget::text() const
{
    return m_text->text();
}

void RRadioWidget::setLabelImage(const QPixmap &picture)
{
    m_image->setPixmap(picture);
}

void RRadioWidget::setLabelIconImage(const QPixmap &icon)
{
    m_labelIcon->setPixmap(icon);
    m_labelIcon->adjustSize();
    m_labelIcon->setVisible(!icon.isNull());
}

void RRadioWidget::setIcon(const QPixmap &icon)
{
    m_icon->setPixmap(icon);
    m_icon->setVisible(!icon.isNull());
}

void RRadioWidget::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void RRadioWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // The pressed widget also gets a release that happens outside it, so dragging off the tile
    // before letting go cancels the click.
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->pos());
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
    if (!click)
        return;
    // Sets rather than toggles: a click on a checked tile leaves it checked and signals again.
    setChecked(true);
    emit signal_clicked(m_type, m_window);
}

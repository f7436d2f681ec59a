#include "platform/guikit/RGraphicButton.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

RGraphicButton::RGraphicButton(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    m_layout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("iconLabel"));
    m_icon->setAlignment(Qt::AlignCenter);
    m_icon->setMinimumSize(24, 24);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("textLabel"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setTextFormat(Qt::PlainText);
    m_layout->addWidget(m_icon, 0, Qt::AlignHCenter);
    m_layout->addWidget(m_text, 0, Qt::AlignHCenter);
    setProperty("MouseState", 0);
}

RGraphicButton::~RGraphicButton() = default;

void RGraphicButton::setOrientation(Qt::Orientation orientation)
{
    m_layout->setDirection(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight
                                                         : QBoxLayout::TopToBottom);
}

void RGraphicButton::setStretchList(const QList<int> &stretches)
{
    for (int i = 0; i < stretches.size() && i < m_layout->count(); ++i)
        m_layout->setStretch(i, stretches.at(i));
}

void RGraphicButton::setLayoutMargins(const QMargins &margins)
{
    m_layout->setContentsMargins(margins);
}

void RGraphicButton::setMainLayoutMargins(const QMargins &margins)
{
    setContentsMargins(margins);
}

void RGraphicButton::setText(const QString &text)
{
    m_text->setText(text);
}

void RGraphicButton::setTextAndAutoResize(const QString &text)
{
    m_text->setText(text);
    m_text->adjustSize();
    adjustSize();
}

void RGraphicButton::setTextVisible(bool visible)
{
    m_text->setVisible(visible);
}

void RGraphicButton::setIconVisible(bool visible)
{
    m_icon->setVisible(visible);
}

void RGraphicButton::setMouseState(int state)
{
    m_mouseState = state;
    setProperty("MouseState", state);
    restyle();
}

QString RGraphicButton::text() const
{
    return m_text->text();
}

void RGraphicButton::restyle()
{
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void RGraphicButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void RGraphicButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
    if (wasPressed && isEnabled() && event->button() == Qt::LeftButton &&
        rect().contains(event->pos()))
        Q_EMIT signal_clicked();
}

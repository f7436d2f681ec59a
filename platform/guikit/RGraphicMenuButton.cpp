#include "platform/guikit/RGraphicMenuButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

RGraphicMenuButton::RGraphicMenuButton(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("textLabel"));
    m_text->setTextFormat(Qt::PlainText);
    m_second = new QLabel(this);
    m_second->setObjectName(QStringLiteral("secondTextLabel"));
    m_second->setTextFormat(Qt::PlainText);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_second, 0);
    setProperty("CurStyle", 0);
}

RGraphicMenuButton::~RGraphicMenuButton() = default;

void RGraphicMenuButton::setText(const int state, const QString &text, const QString &secondText)
{
    m_state = state;
    m_text->setText(text);
    m_second->setText(secondText);
    m_second->setVisible(!secondText.isEmpty());
    setProperty("CurStyle", state);
    style()->unpolish(this);
    style()->polish(this);
    update();
}

QString RGraphicMenuButton::text() const
{
    return m_text->text();
}

QString RGraphicMenuButton::secondText() const
{
    return m_second->text();
}

void RGraphicMenuButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void RGraphicMenuButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
    if (wasPressed && isEnabled() && m_state != 3 && event->button() == Qt::LeftButton &&
        rect().contains(event->pos()))
        Q_EMIT signal_clicked();
}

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
    auto *outer = new QBoxLayout(QBoxLayout::TopToBottom, this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QWidget(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(m_frame);
    m_layout = new QBoxLayout(QBoxLayout::TopToBottom, m_frame);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
    m_icon = new QLabel(m_frame);
    m_icon->setObjectName(QStringLiteral("picLabel"));
    m_icon->setAlignment(Qt::AlignCenter);
    m_icon->setMinimumSize(24, 24);
    m_text = new QLabel(m_frame);
    m_text->setObjectName(QStringLiteral("textLabel"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setTextFormat(Qt::PlainText);
    m_layout->addWidget(m_icon, 0, Qt::AlignHCenter);
    m_layout->addWidget(m_text, 0, Qt::AlignHCenter);
    setProperty("MouseState", 0);
    setPartsState("Normal");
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
    setPartsState(state == 3 ? "Disable" : "Normal");
    restyle();
}

void RGraphicButton::setPartsState(const char *state)
{
    for (QWidget *part :
         {m_frame, static_cast<QWidget *>(m_icon), static_cast<QWidget *>(m_text)}) {
        part->setProperty("MouseState", QLatin1String(state));
        part->style()->unpolish(part);
        part->style()->polish(part);
    }
}

void RGraphicButton::enterEvent(QEvent *event)
{
    if (m_mouseState != 3)
        setPartsState("Hover");
    QWidget::enterEvent(event);
    Q_EMIT signal_enter();
}

void RGraphicButton::leaveEvent(QEvent *event)
{
    if (m_mouseState != 3)
        setPartsState("Normal");
    QWidget::leaveEvent(event);
    Q_EMIT signal_leave();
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
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        if (m_mouseState != 3)
            setPartsState("Select");
    }
    QWidget::mousePressEvent(event);
}

void RGraphicButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (m_mouseState != 3)
        setPartsState(rect().contains(event->pos()) ? "Hover" : "Normal");
    QWidget::mouseReleaseEvent(event);
    if (wasPressed && isEnabled() && event->button() == Qt::LeftButton &&
        rect().contains(event->pos()))
        Q_EMIT signal_clicked();
}

void RGraphicButton::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    Q_EMIT signal_hideEvent();
}

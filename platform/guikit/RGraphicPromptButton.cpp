#include "platform/guikit/RGraphicPromptButton.h"

#include <QFont>
#include <QLabel>
#include <QResizeEvent>

RGraphicPromptButton::RGraphicPromptButton(QWidget *parent)
    : RGraphicButton(parent)
{
    m_prompt = new QLabel(this);
    m_prompt->setObjectName(QStringLiteral("promptLabel"));
    m_prompt->setTextFormat(Qt::PlainText);
    m_prompt->setAlignment(Qt::AlignCenter);
    m_prompt->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_prompt->hide();
}

RGraphicPromptButton::~RGraphicPromptButton() = default;

void RGraphicPromptButton::setPromptText(const QString &text)
{
    m_prompt->setText(text);
    m_prompt->adjustSize();
    m_prompt->setVisible(!text.isEmpty());
    placePrompt();
}

QString RGraphicPromptButton::promptText() const
{
    return m_prompt->text();
}

void RGraphicPromptButton::setPromptPixelSize(int pixels)
{
    if (pixels <= 0)
        return;
    QFont font = m_prompt->font();
    font.setPixelSize(pixels);
    m_prompt->setFont(font);
    m_prompt->adjustSize();
    placePrompt();
}

void RGraphicPromptButton::setPromptCorner(Qt::Corner corner)
{
    m_corner = corner;
    placePrompt();
}

void RGraphicPromptButton::resizeEvent(QResizeEvent *event)
{
    RGraphicButton::resizeEvent(event);
    placePrompt();
}

void RGraphicPromptButton::placePrompt()
{
    const QSize badge = m_prompt->sizeHint();
    const bool right = m_corner == Qt::TopRightCorner || m_corner == Qt::BottomRightCorner;
    const bool bottom = m_corner == Qt::BottomLeftCorner || m_corner == Qt::BottomRightCorner;
    const int x = right ? qMax(0, width() - badge.width()) : 0;
    const int y = bottom ? qMax(0, height() - badge.height()) : 0;
    m_prompt->setGeometry(QRect(QPoint(x, y), badge));
    m_prompt->raise();
}

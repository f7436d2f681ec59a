#include "platform/guikit/RIconButton.h"

RIconButton::RIconButton(QWidget *parent)
    : QPushButton(parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::clicked, this, &RIconButton::signal_icon_btn_pressed);
}

RIconButton::~RIconButton() = default;

void RIconButton::setRIconButtonText(const QString &text)
{
    setText(text);
}

void RIconButton::setIconAndTextSpace(const int &space)
{
    m_space = space < 0 ? 0 : space;
    applyPadding();
}

void RIconButton::setButtonMargins(const QMargins &margins)
{
    m_margins = margins;
    applyPadding();
}

void RIconButton::applyPadding()
{
    // The icon sits left of the text; the space is kept as extra left padding
    // so the text never runs into it.
    setContentsMargins(m_margins.left() + m_space, m_margins.top(), m_margins.right(),
                       m_margins.bottom());
    updateGeometry();
}

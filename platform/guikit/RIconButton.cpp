#include "platform/guikit/RIconButton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

RIconButton::RIconButton(QWidget *parent)
    : QPushButton(parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    // Clicks go to the button, not to its inner pieces.
    m_frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *inner = new QHBoxLayout(m_frame);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    m_icon = new QLabel(m_frame);
    m_icon->setObjectName(QStringLiteral("iconLabel"));
    m_text = new QLabel(m_frame);
    m_text->setObjectName(QStringLiteral("textLabel"));
    m_text->setTextFormat(Qt::PlainText);
    inner->addWidget(m_icon);
    inner->addWidget(m_text);
    outer->addWidget(m_frame);
    connect(this, &QPushButton::clicked, this, &RIconButton::signal_icon_btn_pressed);
}

RIconButton::~RIconButton() = default;

void RIconButton::setRIconButtonText(const QString &text)
{
    m_text->setText(text);
    updateGeometry();
}

QString RIconButton::iconButtonText() const
{
    return m_text->text();
}

QSize RIconButton::sizeHint() const
{
    return m_frame->sizeHint().expandedTo(QPushButton::sizeHint()) +
           QSize(m_margins.left() + m_margins.right() + m_space,
                 m_margins.top() + m_margins.bottom());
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
    // The icon sits left of the text; the space is kept between them so the
    // text never runs into it.
    layout()->setContentsMargins(m_margins);
    m_frame->layout()->setSpacing(m_space);
    updateGeometry();
}

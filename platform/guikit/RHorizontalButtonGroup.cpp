#include "platform/guikit/RHorizontalButtonGroup.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

RHorizontalButtonGroup::RHorizontalButtonGroup(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RHorizontalButtonGroup"));
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addStretch();
}

RHorizontalButtonGroup::~RHorizontalButtonGroup() = default;

void RHorizontalButtonGroup::setButtonCount(int count)
{
    while (m_buttons.size() > count)
        delete m_buttons.takeLast();
    while (m_buttons.size() < count) {
        const int index = m_buttons.size();
        auto *b = new QPushButton(this);
        b->setObjectName(QStringLiteral("groupButton%1").arg(index));
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setProperty("CurStyle", 0);
        connect(b, &QPushButton::clicked, this, [this, index] {
            setCurentIndex(index);
            emit signal_buttonClicked(index);
        });
        m_layout->insertWidget(index, b);
        m_buttons << b;
    }
    if (m_current >= count)
        m_current = -1;
}

QPushButton *RHorizontalButtonGroup::button(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

void RHorizontalButtonGroup::setButtonText(int index, const QString &text)
{
    if (QPushButton *b = button(index))
        b->setText(text);
}

QString RHorizontalButtonGroup::buttonText(int index) const
{
    QPushButton *b = button(index);
    return b ? b->text() : QString();
}

void RHorizontalButtonGroup::setButtonSize(const QSize &size)
{
    for (QPushButton *b : qAsConst(m_buttons))
        b->setFixedSize(size);
}

void RHorizontalButtonGroup::setButtonVisible(int index, bool visible)
{
    if (QPushButton *b = button(index))
        b->setVisible(visible);
}

bool RHorizontalButtonGroup::isButtonVisible(int index) const
{
    QPushButton *b = button(index);
    return b && !b->isHidden();
}

void RHorizontalButtonGroup::setSpace(int pixels)
{
    m_layout->setSpacing(pixels);
}

void RHorizontalButtonGroup::setButtonState(int index, int state)
{
    if (QPushButton *b = button(index)) {
        b->setProperty("CurStyle", state);
        updateButtonStyle(index);
    }
}

void RHorizontalButtonGroup::updateButtonStyle(int index)
{
    if (QPushButton *b = button(index))
        b->setStyle(QApplication::style());
}

void RHorizontalButtonGroup::setCurentIndex(int index)
{
    if (!button(index))
        return;
    m_current = index;
    for (int i = 0; i < m_buttons.size(); ++i)
        setButtonState(i, i == index ? 1 : 0);
}

#include "meetingui/settings/BackWgt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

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
    row->addWidget(m_icon);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("labeldisplay"));
    row->addWidget(m_caption);
    outer->addLayout(row);
}

BackWgt::~BackWgt() = default;

void BackWgt::setFormLabelText(const QString &text)
{
    m_caption->setText(text);
}

void BackWgt::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT signal_return();
    QWidget::mousePressEvent(event);
}

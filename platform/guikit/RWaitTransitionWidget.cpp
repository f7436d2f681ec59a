/*
 * Stacks a tip, a meeting code and a cancel button in the middle of a page. The setters and
 * getters go straight to the widgets, which hold the only copy of the texts. A click on the button
 * is passed on as signal_cancel, and the page stays as it is until its owner acts.
 */
#include "platform/guikit/RWaitTransitionWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RWaitTransitionWidget::RWaitTransitionWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RWaitTransitionWidget"));
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    m_tip = new QLabel(this);
    m_tip->setObjectName(QStringLiteral("tipLabel"));
    m_confId = new QLabel(this);
    m_confId->setObjectName(QStringLiteral("confIdLabel"));
    for (QLabel *label : {m_tip, m_confId}) {
        // Without this, QLabel guesses the format and would render text that looks like HTML as
        // markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
    }
    // Stands until setTipInfo replaces it; the code and the button start without text.
    m_tip->setText(tr("Please wait, the host will let you in soon"));
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    // Equal stretches above and below keep the group centred vertically.
    layout->addStretch(1);
    layout->addWidget(m_tip);
    layout->addWidget(m_confId);
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    connect(m_cancel, &QPushButton::clicked, this, &RWaitTransitionWidget::signal_cancel);
}

RWaitTransitionWidget::~RWaitTransitionWidget() = default;

void RWaitTransitionWidget::setButtonText(const QString &text)
{
    m_cancel->setText(text);
}

void RWaitTransitionWidget::setConfId(const QString &id)
{
    m_confId->setText(id);
}

void RWaitTransitionWidget::setTipInfo(const QString &text)
{
    m_tip->setText(text);
}

QString RWaitTransitionWidget::buttonText() const
{
    return m_cancel->text();
}

QString RWaitTransitionWidget::tipInfo() const
{
    return m_tip->text();
}

QString RWaitTransitionWidget::confId() const
{
    return m_confId->text();
}

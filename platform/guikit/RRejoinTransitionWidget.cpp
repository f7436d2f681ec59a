/*
 * Stacks a title, a tip and a cancel button, centred vertically by equal stretches above and
 * below, and passes the button's click on as signal_cancel. All three texts are blank until
 * retransltorUi() sets them, and the getters read them back from the widgets. Cancelling does not
 * hide or close the page here.
 */
#include "platform/guikit/RRejoinTransitionWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RRejoinTransitionWidget::RRejoinTransitionWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RRejoinTransitionWidget"));
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_tip = new QLabel(this);
    m_tip->setObjectName(QStringLiteral("tipLabel"));
    for (QLabel *label : {m_title, m_tip}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
    }
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    layout->addStretch(1);
    layout->addWidget(m_title);
    layout->addWidget(m_tip);
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    connect(m_cancel, &QPushButton::clicked, this, &RRejoinTransitionWidget::signal_cancel);
}

RRejoinTransitionWidget::~RRejoinTransitionWidget() = default;

// The tip comes first although the title stands above it on the page; all parameters are QString,
// so swapped arguments would still compile.
void RRejoinTransitionWidget::retransltorUi(const QString &tip, const QString &title,
                                            const QString &cancel)
{
    m_tip->setText(tip);
    m_title->setText(title);
    m_cancel->setText(cancel);
}

QString RRejoinTransitionWidget::tipText() const
{
    return m_tip->text();
}

QString RRejoinTransitionWidget::titleText() const
{
    return m_title->text();
}

QString RRejoinTransitionWidget::cancelText() const
{
    return m_cancel->text();
}

#include "platform/guikit/RConfirmBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RConfirmBox::RConfirmBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RConfirmBox"));
    setModal(false);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("confirmBoxTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("confirmBoxMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("confirmBoxOk"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("confirmBoxCancel"));

    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_message, 1);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, [this] {
        hide();
        emit okButtonClicked();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        hide();
        emit cancleButtonClicked();
    });
}

RConfirmBox::~RConfirmBox() = default;

void RConfirmBox::setTitleText(const QString &text)
{
    m_title->setText(text);
    setWindowTitle(text);
}

void RConfirmBox::setMessageText(const QString &text)
{
    m_message->setText(text);
}

void RConfirmBox::setOkButtonText(const QString &text)
{
    m_ok->setText(text);
}

void RConfirmBox::setCancleButtonText(const QString &text)
{
    m_cancel->setText(text);
}

void RConfirmBox::setCancleButtonVisible(bool visible)
{
    m_cancel->setVisible(visible);
}

QString RConfirmBox::titleText() const
{
    return m_title->text();
}

QString RConfirmBox::messageText() const
{
    return m_message->text();
}

void RConfirmBox::reject()
{
    // Closing the window and Escape both end here.
    hide();
    emit closeButtonClicked();
}

#include "platform/guikit/RConfirmBox.h"

#include "platform/guikit/RBoxLook.h"
#include "platform/guikit/RScaledLength.h"
#include "platform/system/RDisplayScale.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RConfirmBox::RConfirmBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_ratio(Zq::displayRadio())
{
    setObjectName(QStringLiteral("RConfirmBox"));
    setModal(false);
    const float r = m_ratio;

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("confirmBoxFrame"));
    RBoxLook::setRole(frame, RBoxLook::Role::Box);
    frame->setStyleSheet(RBoxLook::styleSheet(r));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    m_title = new QLabel(frame);
    m_title->setObjectName(QStringLiteral("confirmBoxTitle"));
    m_title->setTextFormat(Qt::PlainText);
    RBoxLook::setRole(m_title, RBoxLook::Role::Caption);
    m_close = RBoxLook::makeCross(frame, QStringLiteral("confirmBoxClose"), r);
    m_message = new QLabel(frame);
    m_message->setObjectName(QStringLiteral("confirmBoxMessage"));
    RBoxLook::setRole(m_message, RBoxLook::Role::Text);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_ok = new QPushButton(tr("OK"), frame);
    m_ok->setObjectName(QStringLiteral("confirmBoxOk"));
    RBoxLook::setRole(m_ok, RBoxLook::Role::Filled);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), frame);
    m_cancel->setObjectName(QStringLiteral("confirmBoxCancel"));
    RBoxLook::setRole(m_cancel, RBoxLook::Role::Outlined);
    m_cancel->setAutoDefault(false);

    auto *head = new QHBoxLayout;
    head->setContentsMargins(scaledLength(20, r), scaledLength(6, r), scaledLength(6, r), 0);
    head->addWidget(m_title, 1, Qt::AlignBottom);
    head->addWidget(m_close, 0, Qt::AlignTop);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(scaledLength(20, r));
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(scaledLength(20, r), 0, scaledLength(21, r), scaledLength(23, r));
    body->setSpacing(scaledLength(20, r));
    body->addWidget(m_message, 1);
    body->addLayout(buttons);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(scaledLength(16, r));
    layout->addLayout(head);
    layout->addLayout(body, 1);

    setFixedWidth(scaledLength(400, r));
    setMinimumHeight(scaledLength(180, r));

    connect(m_close, &QPushButton::clicked, this, &RConfirmBox::reject);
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
    RBoxLook::fitHeight(this);
}

void RConfirmBox::setMessageText(const QString &text)
{
    m_message->setText(text);
    RBoxLook::fitHeight(this);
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
    // The close cross, closing the window and Escape all end here.
    hide();
    emit closeButtonClicked();
}

void RConfirmBox::showEvent(QShowEvent *event)
{
    RBoxLook::fitHeight(this);
    QDialog::showEvent(event);
}
